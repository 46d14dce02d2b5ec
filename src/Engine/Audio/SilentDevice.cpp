// The audio device that only keeps time.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Time.h"

#include <cmath>

namespace Engine {

namespace {

// Plays nothing, but works out from the real clock whether a sound would still be playing. A voice
// keeps the clip position it had at one moment and adds the real time since, times the pitch, so
// it needs no update per frame. Pausing or changing pitch or loop settles that position first.
class SilentVoice final : public Voice {
public:
    void Start(const AudioClip& clip) override
    {
        _length = clip.Length();
        _position = 0;
        Resume();
    }

    void Pause() override
    {
        CatchUp();
        _isRunning = false;
    }

    void Resume() override
    {
        _since = Time::RealNow();
        _isRunning = true;
    }

    void Stop() override { _isRunning = false; }
    bool IsPlaying() const override { return _isRunning && (_loop || Position() < _length); }

    void SetGain(float) override {}

    void SetPitch(float pitch) override
    {
        // At pitch 1 for 2 s, then pitch 2 for 1 s, the position is 4 s; unsettled, the new pitch
        // would cover all 3 s and give 6.
        CatchUp();
        _pitch = pitch;
    }

    void SetLoop(bool loop) override
    {
        // A one-shot that has run out is marked stopped here, so looping cannot revive it.
        CatchUp();
        _loop = loop;
    }

private:
    double Position() const { return _position + (Time::RealNow() - _since) * _pitch; }

    // Settles the time played so far, before the terms change.
    void CatchUp()
    {
        _isRunning = IsPlaying();
        if (_isRunning) {
            // A loop 7 s into a 3 s clip folds to 1 s.
            _position = std::fmod(Position(), _length);
            _since = Time::RealNow();
        }
    }

    double _length = 0;
    double _position = 0; // At the time _since.
    double _since = 0;
    float _pitch = 1;
    bool _loop = false;
    bool _isRunning = false;
};

class SilentDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<SilentVoice>(); }
};

} // namespace

std::unique_ptr<AudioDevice> OpenSilentDevice()
{
    return std::make_unique<SilentDevice>();
}

} // namespace Engine
