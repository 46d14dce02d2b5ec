// Keeps anything but web addresses away from the system's opener.
#include "Engine/Platform/LinkOpener.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine {

void ILinkOpener::Open(const std::string& url)
{
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (isWeb && std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; })) {
        OpenInBrowser(url);
    } else {
        Log::Warning("Refused to open a link that is no web address: {}", url);
    }
}

} // namespace Engine
