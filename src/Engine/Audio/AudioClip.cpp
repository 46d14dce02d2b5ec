// A baked sound.
#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundFile.h"

namespace Engine {

// Ties a clip's name to its file, opens that file only when the length is first asked for, and
// lets content fields find a clip by name through the current audio system.
AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : _name(std::move(name))
    , _file(std::move(file))
{
}

bool AudioClip::IsStreamed() const
{
    return _file.extension() != ".wav";
}

double AudioClip::Length() const
{
    if (!_length) {
        const SoundFile file(_file);
        // The cast keeps the fraction: 66150 frames at a rate of 44100 give 1.5 seconds.
        _length = static_cast<double>(file.Frames()) / file.Rate();
    }
    return *_length;
}

void ReadField(const FieldValue& value, const AudioClip*& field)
{
    field = AudioSystem::Current().FindClip(value.Text());
    if (!field) {
        value.Fail("there is no clip named " + value.Text());
    }
}

} // namespace Engine
