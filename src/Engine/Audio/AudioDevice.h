// Where sound goes: to the speakers, to a test that listens, or nowhere.
#pragma once

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

// Plays one clip at a time. It must not outlive its device.
class Voice {
public:
    virtual ~Voice() = default;

    // From the clip's beginning.
    virtual void Start(const AudioClip& clip) = 0;
    // Only while it plays.
    virtual void Pause() = 0;
    // Only while it is paused.
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual std::unique_ptr<Voice> CreateVoice() = 0;
    // Once a frame.
    virtual void Update() {}
};

// Mixes only when it is asked to, and hands over what would have been heard.
class LoopbackDevice : public AudioDevice {
public:
    static constexpr int RATE = 44100;

    // The next frames, left and right interleaved.
    virtual std::vector<float> Render(int frames) = 0;
};

// The system's default device; where there is none, a warning and the silent device.
std::unique_ptr<AudioDevice> OpenSpeakers();
std::unique_ptr<LoopbackDevice> OpenLoopbackDevice();
// Decodes nothing. A voice counts as playing for its clip's length, by the real clock.
std::unique_ptr<AudioDevice> OpenSilentDevice();

} // namespace Engine
