// The volumes of the groups that audio sources play in.
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// In the order of MixerGroup.
constexpr std::array PARAMETERS{"SFXVolume", "MusicVolume", "DialoguesVolume", "NarratorVolume"};

std::size_t IndexOf(std::string_view name)
{
    // An unknown name gives the array's size, 4, which both callers reject by comparing it with
    // the size of _decibels. The two arrays must therefore stay equally long.
    return static_cast<std::size_t>(std::ranges::find(PARAMETERS, name) - PARAMETERS.begin());
}

} // namespace

void AudioMixer::SetParameter(std::string_view name, float decibels)
{
    if (const std::size_t index = IndexOf(name); index < _decibels.size()) {
        _decibels[index] = decibels;
        // Fired after the value is stored, so that listeners who ask for the gain get the new one.
        _changed.Fire();
    }
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const std::size_t index = IndexOf(name);
    return index < _decibels.size() ? std::optional(_decibels[index]) : std::nullopt;
}

float AudioMixer::Gain(MixerGroup group) const
{
    // Decibels to a linear factor: 0 gives 1, -20 gives 0.1 and 20 gives 10.
    return std::pow(10.0f, _decibels[static_cast<std::size_t>(group)] / 20);
}

} // namespace Engine
