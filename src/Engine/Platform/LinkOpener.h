// Opens web pages in the system's browser.
#pragma once

#include <string>

namespace Engine {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    // Anything but a plain http or https address is refused with a warning.
    void Open(const std::string& url);

private:
    virtual void OpenInBrowser(const std::string& url) = 0;
};

} // namespace Engine
