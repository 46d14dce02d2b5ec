// What the application may ask of the device it runs on.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual bool IsPhone() const = 0;
    // A code such as "de"; empty if the system names none.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string Version() const = 0;
    // Where the player's data is kept. It need not exist yet.
    virtual const std::filesystem::path& DataFolder() const = 0;
    // Ends the application after this frame.
    virtual void Quit() = 0;
};

} // namespace Engine
