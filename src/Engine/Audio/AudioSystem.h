// A world's sound: its clips, its mixer and its device.
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Engine {

class AudioSystem {
public:
    // The one among the current world's services.
    static AudioSystem& Current();

    AudioSystem(std::filesystem::path clipFolder, std::unique_ptr<AudioDevice> device);

    // None when no such clip was baked.
    const AudioClip* FindClip(const std::string& name);
    AudioMixer& Mixer() { return _mixer; }
    AudioDevice& Device() const { return *_device; }

private:
    std::filesystem::path _clipFolder;
    std::map<std::string, AudioClip> _clips;
    AudioMixer _mixer;
    std::unique_ptr<AudioDevice> _device;
};

} // namespace Engine
