// The audio devices that OpenAL mixes for: the speakers and the loopback.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/SoundFile.h"
#include "Engine/Core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

// A stream keeps ten seconds queued, so that the music plays through a frame that stalls. It builds that lead over
// several frames, to spread the decoding.
constexpr int CHUNKS_PER_SECOND = 4;
// 40 chunks of a quarter of a second each.
constexpr int QUEUED_CHUNKS = 10 * CHUNKS_PER_SECOND;
constexpr int FIRST_CHUNKS = 6;
// From the first 6 chunks to the full 40 takes at least 17 updates at this pace.
constexpr int CHUNKS_PER_FRAME = 2;

// Nothing is sent to an effect, and OpenAL sets aside room in each of its voices for every send allowed.
constexpr ALCint EFFECT_SENDS = 0;

// OpenAL copies the samples, so the caller may reuse its vector at once. The caller must delete
// the buffer returned.
ALuint CreateBuffer(const SoundFile& file, const std::vector<std::int16_t>& samples)
{
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.Rate());
    return buffer;
}

class OpenAlVoice;

// An open device, with its voices and the clips that it holds whole.
class OpenAlContext {
public:
    // Takes over `device`, which may be none if it would not open.
    OpenAlContext(ALCdevice* device, const ALCint* attributes)
        : _device(device, &alcCloseDevice)
        , _context(device ? alcCreateContext(device, attributes) : nullptr)
    {
        // Throwing here still closes a device that did open, because _device is already
        // constructed.
        if (!_context) {
            throw std::runtime_error("No sound device could be opened");
        }
        // The al calls below name no context and act on the current one, so this must come before
        // any voice or buffer is made.
        alcMakeContextCurrent(_context);
    }

    ~OpenAlContext()
    {
        // Buffers go while their context is still current, and after the voices, since OpenAL
        // refuses to delete a buffer that a source still uses. The device closes last, as _device
        // is destroyed after this body.
        for (const auto& [clip, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }

    ALCdevice* Device() const { return _device.get(); }
    std::vector<OpenAlVoice*>& Voices() { return _voices; }

    ALuint BufferOf(const AudioClip& clip)
    {
        // Decoded once for each clip and then shared by the voices that play it. The key is the
        // clip's address, so a clip must stay where it is while the context lives.
        if (!_buffers.contains(&clip)) {
            SoundFile file(clip.File());
            std::vector<std::int16_t> samples;
            file.Read(file.Frames(), samples);
            _buffers[&clip] = CreateBuffer(file, samples);
        }
        return _buffers[&clip];
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    ALCcontext* _context;
    std::map<const AudioClip*, ALuint> _buffers;
    // Not owned: each voice adds itself when made and removes itself when destroyed.
    std::vector<OpenAlVoice*> _voices;
};

// Plays a clip in one of two ways. A whole clip is a single buffer borrowed from the context; a
// streamed one is a queue of short buffers that the voice creates and deletes itself. _stream is
// set only in the second case, and the methods branch on it.
class OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(OpenAlContext& context)
        : _context(context)
    {
        alGenSources(1, &_source);
        // The clips are mixed for two speakers already.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        _context.Voices().push_back(this);
    }

    ~OpenAlVoice() override
    {
        // Frees the chunks still queued, which deleting the source alone would not do.
        Stop();
        alDeleteSources(1, &_source);
        std::erase(_context.Voices(), this);
    }

    void Start(const AudioClip& clip) override
    {
        // Lets go of the previous clip first: OpenAL does not accept a new buffer on a playing
        // source, and a leftover _stream would make a whole clip be treated as streamed.
        Stop();
        if (clip.IsStreamed()) {
            _stream.emplace(clip.File());
            Queue(FIRST_CHUNKS);
        } else {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(_context.BufferOf(clip)));
        }
        // Applied again because the looping flag depends on whether this clip is streamed.
        SetLoop(_loop);
        alSourcePlay(_source);
    }

    void Pause() override
    {
        Feed(); // A source that has run dry cannot be paused.
        alSourcePause(_source);
    }

    void Resume() override { alSourcePlay(_source); }

    void Stop() override
    {
        alSourceStop(_source);
        if (_stream) {
            // Once the source is stopped, all its queued chunks count as processed, so this
            // removes every one.
            DropPlayedChunks();
            _stream.reset();
        }
        alSourcei(_source, AL_BUFFER, 0);
    }

    bool IsPlaying() const override
    {
        const ALint state = Get(AL_SOURCE_STATE);
        // A stream that ran dry before its end still counts as playing, because the next Feed
        // restarts it.
        return state == AL_PLAYING || (state == AL_STOPPED && _stream && !_isDecoded);
    }

    void SetGain(float gain) override { alSourcef(_source, AL_GAIN, gain); }
    void SetPitch(float pitch) override { alSourcef(_source, AL_PITCH, pitch); }

    void SetLoop(bool loop) override
    {
        _loop = loop;
        // A looping stream is rewound in Queue instead. With OpenAL's own flag set, the source
        // would repeat the queued chunks and never report them as processed.
        alSourcei(_source, AL_LOOPING, loop && !_stream);
    }

    // Tops a stream up, and sets it going again if it has run dry.
    void Feed()
    {
        if (!_stream) {
            return;
        }
        DropPlayedChunks();
        if (Get(AL_SOURCE_STATE) != AL_STOPPED) {
            Queue(CHUNKS_PER_FRAME);
            return;
        }
        // Playing a stopped source starts at the head of its queue, so chunks left there would be
        // heard again.
        DropPlayedChunks(); // It may have stopped only just now.
        Queue(FIRST_CHUNKS);
        if (Get(AL_BUFFERS_QUEUED) > 0) {
            alSourcePlay(_source);
        } else {
            // Nothing was left to queue, so the clip has ended. This also resets _stream, and
            // later calls return at once.
            Stop();
        }
    }

private:
    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Queue(int chunks)
    {
        // A quarter of a second: 11025 frames at a rate of 44100.
        const int frames = _stream->Rate() / CHUNKS_PER_SECOND;
        for (int i = 0; i < chunks && Get(AL_BUFFERS_QUEUED) < QUEUED_CHUNKS; ++i) {
            _stream->Read(frames, _samples);
            // An empty read marks the end of the file. A looping stream rewinds and reads once
            // more; if that is empty too, the file holds no sound, and it counts as decoded
            // instead of being retried forever.
            if (_samples.empty() && _loop) {
                _stream->Rewind();
                _stream->Read(frames, _samples);
            }
            _isDecoded = _samples.empty();
            if (_isDecoded) {
                return;
            }
            const ALuint buffer = CreateBuffer(*_stream, _samples);
            alSourceQueueBuffers(_source, 1, &buffer);
        }
    }

    void DropPlayedChunks()
    {
        for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    OpenAlContext& _context;
    ALuint _source = 0;
    std::optional<SoundFile> _stream;
    std::vector<std::int16_t> _samples;
    bool _loop = false;
    bool _isDecoded = false;
};

// Built on the interface it is given, so that the speakers and the loopback share their voices and
// feeding.
template <class Interface>
class OpenAlDevice : public Interface {
public:
    OpenAlDevice(ALCdevice* device, const ALCint* attributes)
        : _context(device, attributes)
    {
    }

    std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<OpenAlVoice>(_context); }

    void Update() override
    {
        // Feed may stop a voice but does not add or remove one, so the list holds still during the
        // loop.
        for (OpenAlVoice* voice : _context.Voices()) {
            voice->Feed();
        }
    }

protected:
    OpenAlContext _context;
};

class OpenAlLoopback final : public OpenAlDevice<LoopbackDevice> {
public:
    using OpenAlDevice::OpenAlDevice;

    std::vector<float> Render(int frames) override
    {
        // Two floats for each frame, left and right: 512 frames need 1024. This must match the
        // stereo float format that the loopback is opened with.
        std::vector<float> samples(2 * static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(_context.Device(), samples.data(), frames);
        return samples;
    }
};

} // namespace

std::unique_ptr<AudioDevice> OpenSpeakers()
{
    constexpr ALCint ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, EFFECT_SENDS, 0};
    try {
        // A device that does not open comes back as null, which the context turns into the error
        // caught below.
        return std::make_unique<OpenAlDevice<AudioDevice>>(alcOpenDevice(nullptr), ATTRIBUTES);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; the game will be silent", error.what());
        return OpenSilentDevice();
    }
}

std::unique_ptr<LoopbackDevice> OpenLoopbackDevice()
{
    constexpr ALCint ATTRIBUTES[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackDevice::RATE,
        ALC_MAX_AUXILIARY_SENDS,  EFFECT_SENDS,    0,
    };
    // There is no silent fallback here: a failure to open reaches the caller as an exception.
    return std::make_unique<OpenAlLoopback>(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES);
}

} // namespace Engine
