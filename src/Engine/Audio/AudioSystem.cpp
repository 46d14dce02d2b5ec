// A world's sound.
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Scene/World.h"

namespace Engine {

// Finds clips by name in one folder and remembers them, next to the mixer and the device that the
// current world's audio sources share.
AudioSystem& AudioSystem::Current()
{
    return World::Current().Services().Resolve<AudioSystem>();
}

AudioSystem::AudioSystem(std::filesystem::path clipFolder, std::unique_ptr<AudioDevice> device)
    : _clipFolder(std::move(clipFolder))
    , _device(std::move(device))
{
}

const AudioClip* AudioSystem::FindClip(const std::string& name)
{
    if (const auto known = _clips.find(name); known != _clips.end()) {
        return &known->second;
    }
    for (const char* extension : {".wav", ".ogg"}) {
        if (const std::filesystem::path file = _clipFolder / (name + extension); is_regular_file(file)) {
            // A map's elements never move, so pointers handed out earlier stay valid as clips are
            // added. With both files present, the .wav wins.
            return &_clips.try_emplace(name, name, file).first->second;
        }
    }
    return nullptr;
}

} // namespace Engine
