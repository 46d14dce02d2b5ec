// The baked form of one SVG: the measures of its sprites, then their pixels at several sizes.
#pragma once

#include "Engine/Graphics/Bitmap.h"

#include <string>

namespace Engine {

// In art units, from the sprite's bottom left corner.
struct SpriteMeasures {
    float width = 0;
    float height = 0;
    float pivotX = 0;
    float pivotY = 0;
    // The fixed margins of a nine-sliced sprite.
    float borderLeft = 0;
    float borderTop = 0;
    float borderRight = 0;
    float borderBottom = 0;
    // What the pixels cover: clear space is trimmed away, but for a margin that keeps slanted edges smooth.
    float inkLeft = 0;
    float inkBottom = 0;
    float inkWidth = 0;
    float inkHeight = 0;
    // Pixels for each art unit in the first level. Each further level has half of the one before.
    float density = 0;
};

struct SpriteLevel {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t offset = 0;
    std::uint32_t bytes = 0;
};

struct SpriteRecord {
    // The group's id in a sheet; empty where the whole file is the sprite.
    std::string part;
    SpriteMeasures measures;
    bool isOpaque = false;
    std::vector<SpriteLevel> levels;
};

struct BakedSprite {
    std::string part;
    SpriteMeasures measures;
    std::vector<Bitmap> levels;
};

// All of these throw, naming the file, if it is missing or damaged.
namespace SpriteFile {

inline constexpr const char* EXTENSION = ".sprites";

void Write(const std::filesystem::path& file, const std::vector<BakedSprite>& sprites);
std::vector<SpriteRecord> ReadRecords(const std::filesystem::path& file);
Bitmap ReadLevel(const std::filesystem::path& file, const SpriteLevel& level);

} // namespace SpriteFile

} // namespace Engine
