// Pixels are stored as runs: flat colour packs well that way, and unpacks many times faster than a PNG.
#include "Engine/Graphics/SpriteFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Engine::SpriteFile {
namespace {

// Packs baked sprites into one binary file and reads them back in two stages. ReadRecords follows
// the offset in the head to the records, which tell where each level's runs lie; ReadLevel then
// unpacks just one of them. Values are stored as raw bytes without tags, so Write and ReadRecords
// must handle them in the same order and with the same types. Reader turns a failed check or a
// short read into an exception.
constexpr std::uint32_t MAGIC = 0x31525053; // "SPR1"
// Bounds the counts and the sides of a level, so that a damaged file cannot ask for a huge
// allocation through them.
constexpr std::uint32_t MAX_COUNT = 8192;
// A run opens with a byte: its length less one, plus REPEAT if one pixel stands for all of it.
constexpr std::size_t MAX_RUN = 128;
constexpr std::uint8_t REPEAT = 0x80;

template <class T>
void Put(std::string& out, const T& value)
{
    // Copies the value as it lies in memory, so changing the members of SpriteMeasures or
    // SpriteLevel changes the file format too.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutCount(std::string& out, std::size_t count)
{
    Put(out, static_cast<std::uint32_t>(count));
}

void PutRuns(std::string& out, const std::vector<Pixel>& pixels)
{
    const auto repeats = [&](std::size_t i) { return i + 1 < pixels.size() && pixels[i] == pixels[i + 1]; };
    for (std::size_t start = 0, length = 0; start < pixels.size(); start += length) {
        const bool isRepeat = repeats(start);
        length = 1;
        // A repeat grows while its last pixel equals the next one; a literal run stops before a
        // pixel that opens a repeat. A A A B C C becomes a repeat of 3 (byte 0x82, one pixel), a
        // literal of 1 (0x00, one pixel) and a repeat of 2 (0x81, one pixel).
        while (length < MAX_RUN && start + length < pixels.size() &&
               (isRepeat ? repeats(start + length - 1) : !repeats(start + length))) {
            ++length;
        }
        Put(out, static_cast<std::uint8_t>((length - 1) | (isRepeat ? REPEAT : 0)));
        out.append(reinterpret_cast<const char*>(&pixels[start]), (isRepeat ? 1 : length) * sizeof(Pixel));
    }
}

class Reader {
public:
    explicit Reader(const std::filesystem::path& file)
        : _file(file)
        , _stream(file, std::ios::binary)
    {
        // Leaves the stream just past the magic number, where ReadRecords expects the offset of
        // the records.
        Require(Get<std::uint32_t>() == MAGIC);
    }

    void Require(bool condition) const
    {
        if (!condition) {
            throw std::runtime_error("Missing or damaged art: " + _file.string());
        }
    }

    template <class T>
    T Get()
    {
        T value{};
        // A read that ends exactly at the end of the file still counts as good; one that falls
        // short does not.
        Require(_stream.read(reinterpret_cast<char*>(&value), sizeof value).good());
        return value;
    }

    std::size_t GetCount()
    {
        const auto count = Get<std::uint32_t>();
        Require(count <= MAX_COUNT);
        return count;
    }

    std::string GetBytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        Require(_stream.read(bytes.data(), static_cast<std::streamsize>(count)).good());
        return bytes;
    }

    void Seek(std::uint32_t offset) { _stream.seekg(offset); }

private:
    // Only a reference, so the path must outlive the reader.
    const std::filesystem::path& _file;
    std::ifstream _stream;
};

} // namespace

// The layout: the magic number, the offset of the records, all levels' runs, the records.
void Write(const std::filesystem::path& file, const std::vector<BakedSprite>& sprites)
{
    constexpr std::size_t HEAD_BYTES = 2 * sizeof(std::uint32_t);
    std::string runs;
    std::string records;
    PutCount(records, sprites.size());
    for (const BakedSprite& sprite : sprites) {
        const auto isSolid = [](Pixel pixel) { return pixel.a == 255; };
        PutCount(records, sprite.part.size());
        records += sprite.part;
        Put(records, sprite.measures);
        // The first level decides for the whole sprite, so there must be at least one. The flag is
        // stored as a count of 0 or 1.
        PutCount(records, std::ranges::all_of(sprite.levels.front().pixels, isSolid));
        PutCount(records, sprite.levels.size());
        for (const Bitmap& level : sprite.levels) {
            const std::size_t start = runs.size();
            PutRuns(runs, level.pixels);
            // Offsets count from the start of the file, so ReadLevel can seek straight to them: if
            // the first level packs into 100 bytes, it lies at 8 and the next at 108.
            Put(records, SpriteLevel{.width = static_cast<std::uint32_t>(level.width),
                                     .height = static_cast<std::uint32_t>(level.height),
                                     .offset = static_cast<std::uint32_t>(HEAD_BYTES + start),
                                     .bytes = static_cast<std::uint32_t>(runs.size() - start)});
        }
    }

    std::string head;
    Put(head, MAGIC);
    PutCount(head, HEAD_BYTES + runs.size());
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, an error in writing the buffered bytes would only arise after this check.
    if (!(stream << head << runs << records).flush()) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::vector<SpriteRecord> ReadRecords(const std::filesystem::path& file)
{
    Reader reader(file);
    reader.Seek(reader.Get<std::uint32_t>());
    std::vector<SpriteRecord> records(reader.GetCount());
    for (SpriteRecord& record : records) {
        record.part = reader.GetBytes(reader.GetCount());
        record.measures = reader.Get<SpriteMeasures>();
        record.isOpaque = reader.GetCount() != 0;
        record.levels.resize(reader.GetCount());
        // Sprite::LevelFor answers 0 even for an empty list, so level 0 has to exist.
        reader.Require(!record.levels.empty());
        for (SpriteLevel& level : record.levels) {
            level = reader.Get<SpriteLevel>();
            reader.Require(std::min(level.width, level.height) > 0 && std::max(level.width, level.height) <= MAX_COUNT);
        }
    }
    return records;
}

Bitmap ReadLevel(const std::filesystem::path& file, const SpriteLevel& level)
{
    Reader reader(file);
    reader.Seek(level.offset);
    const std::string runs = reader.GetBytes(level.bytes);

    Bitmap bitmap(static_cast<int>(level.width), static_cast<int>(level.height));
    std::size_t filled = 0;
    for (std::size_t at = 0; at < runs.size();) {
        const auto opening = static_cast<std::uint8_t>(runs[at++]);
        const bool isRepeat = (opening & REPEAT) != 0;
        // The remainder drops the REPEAT bit: 0x82 is 130, which leaves 2 and so a length of 3.
        const std::size_t length = opening % MAX_RUN + 1;
        const std::size_t bytes = (isRepeat ? 1 : length) * sizeof(Pixel);
        // Must come before the copy: it keeps the read within the runs and the write within the
        // bitmap.
        reader.Require(at + bytes <= runs.size() && filled + length <= bitmap.pixels.size());

        Pixel* run = &bitmap.pixels[filled];
        std::memcpy(run, &runs[at], bytes);
        if (isRepeat) {
            // Passes a copy, because the fill writes over the pixel it takes its value from.
            std::fill_n(run, length, Pixel(*run));
        }
        at += bytes;
        filled += length;
    }
    return bitmap;
}

} // namespace Engine::SpriteFile
