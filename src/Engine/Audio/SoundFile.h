// Decodes a sound file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct sf_private_tag;

namespace Engine {

class SoundFile {
public:
    // Raises std::runtime_error for anything but a mono or stereo sound.
    explicit SoundFile(const std::filesystem::path& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Rate() const { return _rate; }
    int Channels() const { return _channels; }
    std::int64_t Frames() const { return _frames; }

    // Replaces `samples` with the next frames, interleaved: fewer near the end of the file, and none after it.
    void Read(std::int64_t frames, std::vector<std::int16_t>& samples);
    void Rewind();

private:
    sf_private_tag* _file;
    int _rate;
    int _channels;
    std::int64_t _frames;
};

} // namespace Engine
