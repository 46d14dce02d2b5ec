// A fixture whose world plays into the loopback device, and ways to measure what it hears.
#pragma once

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundFile.h"
#include "Support/WorldTest.h"

#include <span>

// Left and right interleaved.
using Samples = std::vector<float>;

inline Samples Decode(const std::filesystem::path& path)
{
    Engine::SoundFile file(path);
    std::vector<std::int16_t> decoded;
    file.Read(file.Frames(), decoded);
    Samples samples;
    samples.reserve(decoded.size());
    for (const std::int16_t sample : decoded) {
        samples.push_back(static_cast<float>(sample) / 32768);
    }
    return samples;
}

inline std::size_t SampleAt(double seconds)
{
    return 2 * static_cast<std::size_t>(std::lround(seconds * Engine::LoopbackDevice::RATE));
}

// The mean power, in decibels below full scale.
inline double Level(std::span<const float> samples)
{
    double sum = 1e-20;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

// How much of `clip`, from its sample `offset` on, there is in `mix`: 1 at full volume, and about 0 if it is absent.
inline double Share(const Samples& mix, const Samples& clip, std::size_t offset = 0)
{
    double product = 0;
    double power = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float sample = clip[(offset + i) % clip.size()];
        product += mix[i] * sample;
        power += sample * sample;
    }
    return product / power;
}

class ListeningTest : public WorldTest {
protected:
    static constexpr double SILENCE = -90;

    explicit ListeningTest(bool isHeard = true)
        : WorldTest(isHeard)
    {
    }

    static const Engine::AudioClip* Clip(const std::string& name)
    {
        return Engine::AudioSystem::Current().FindClip(name);
    }

    // What is heard while no frame runs. The silent device gives nothing.
    static Samples Stall(double seconds)
    {
        auto* loopback = dynamic_cast<Engine::LoopbackDevice*>(&Engine::AudioSystem::Current().Device());
        return loopback ? loopback->Render(static_cast<int>(SampleAt(seconds) / 2)) : Samples();
    }

    // What is heard while the frames run.
    Samples Hear(double seconds)
    {
        Samples heard;
        for (long frame = std::lround(seconds / STEP); frame > 0; --frame) {
            Step();
            const Samples more = Stall(STEP);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }
};
