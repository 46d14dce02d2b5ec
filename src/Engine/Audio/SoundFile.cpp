// Decodes a sound file with libsndfile.
#include "Engine/Audio/SoundFile.h"

#include <sndfile.h>

#include <cstdio>
#include <stdexcept>

namespace Engine {

// Holds one libsndfile handle from construction to destruction and hands out 16-bit samples from a
// position that Read advances and Rewind resets.
SoundFile::SoundFile(const std::filesystem::path& path)
{
    SF_INFO info{};
    _file = sf_open(path.c_str(), SFM_READ, &info);
    if (!_file) {
        throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
    }
    if (info.channels > 2) {
        // The destructor does not run when the constructor throws.
        sf_close(_file);
        throw std::runtime_error(path.string() + ": more than two channels");
    }
    _rate = info.samplerate;
    _channels = info.channels;
    _frames = info.frames;
}

SoundFile::~SoundFile()
{
    sf_close(_file);
}

void SoundFile::Read(std::int64_t frames, std::vector<std::int16_t>& samples)
{
    samples.resize(static_cast<std::size_t>(frames * _channels));
    // The call returns the frames it got: 100 stereo frames out of 256 cut the buffer from 512
    // samples to 200.
    samples.resize(static_cast<std::size_t>(sf_readf_short(_file, samples.data(), frames) * _channels));
}

void SoundFile::Rewind()
{
    sf_seek(_file, 0, SEEK_SET);
}

} // namespace Engine
