// The volumes of the groups that audio sources play in.
#pragma once

#include "Engine/Events/Stream.h"

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

enum class MixerGroup { SFX, Music, Dialogues, Narrator };

// Each group has one parameter, named like "MusicVolume", in decibels and 0 at first.
class AudioMixer {
public:
    // An unknown name is ignored.
    void SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    float Gain(MixerGroup group) const;
    const Stream<>& Changed() const { return _changed; }

private:
    std::array<float, 4> _decibels{};
    Subject<> _changed;
};

} // namespace Engine
