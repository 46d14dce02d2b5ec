// Choosing one level for each quad does the work of mipmaps for less memory and half the texture reads.
#include "Engine/Graphics/SpriteTextures.h"

#include "Engine/Graphics/Sprite.h"

#include <algorithm>

namespace Engine {
namespace {

// Texels wanted for each pixel. Small art is looked at closely; large art is scenery, and costs memory.
constexpr float SMALL_ART_DETAIL = 1.1f;
constexpr float LARGE_ART_DETAIL = 0.8f;
constexpr float LARGE_ART_PIXELS = 300 * 300;

constexpr int MAX_SHARED_SIDE = 1500;
constexpr int MAX_SHARED_TEXELS = 700 * 700;
constexpr int MAX_IDLE_FRAMES = 30;

} // namespace

SpriteTextures::SpriteTextures(TextureAtlas& atlas)
    : _atlas(atlas)
    , _maxTextureSize(Gl::Texture::MaxSize())
{
}

const SpriteTextures::Texels& SpriteTextures::Get(const Sprite& sprite, float pixelsPerArtUnit)
{
    const SpriteRecord& record = sprite.Record();
    const float pixels = record.measures.inkWidth * record.measures.inkHeight * pixelsPerArtUnit * pixelsPerArtUnit;
    const bool isLarge = pixels > LARGE_ART_PIXELS;
    std::size_t level = sprite.LevelFor(pixelsPerArtUnit * (isLarge ? LARGE_ART_DETAIL : SMALL_ART_DETAIL));
    while (static_cast<int>(std::max(record.levels[level].width, record.levels[level].height)) > _maxTextureSize) {
        ++level;
    }

    Entry& entry = _entries[&record.levels[level]];
    if (!entry.ownTexture && !_atlas.Holds(entry.texels.region)) {
        entry = Load(sprite, level);
        if (entry.ownTexture) {
            _withOwnTexture.push_back(&entry);
        }
    }
    entry.idleFrames = 0;
    entry.texels.isOpaque = isLarge && record.isOpaque;
    return entry.texels;
}

SpriteTextures::Entry SpriteTextures::Load(const Sprite& sprite, std::size_t level)
{
    const Bitmap bitmap = sprite.ReadLevel(level);
    Entry entry;
    AtlasRegion& region = entry.texels.region;
    if (std::max(bitmap.width, bitmap.height) > MAX_SHARED_SIDE || bitmap.width * bitmap.height > MAX_SHARED_TEXELS) {
        entry.ownTexture = std::make_unique<Gl::Texture>(bitmap.width, bitmap.height);
        entry.ownTexture->Upload(bitmap, 0, 0);
        region = {.texture = entry.ownTexture->Id(), .uvBottomLeft = {0, 1}, .uvTopRight = {1, 0}};
    } else {
        region = _atlas.Add(bitmap);
    }

    // A level's size is rounded up, so the ink may end within its last column and row.
    const SpriteMeasures& measures = sprite.Record().measures;
    const Vec2 used =
        Vec2(measures.inkWidth, measures.inkHeight) * sprite.DensityOf(level) / Vec2(bitmap.width, bitmap.height);
    region.uvTopRight.x = glm::mix(region.uvBottomLeft.x, region.uvTopRight.x, used.x);
    region.uvBottomLeft.y = glm::mix(region.uvTopRight.y, region.uvBottomLeft.y, used.y);
    return entry;
}

void SpriteTextures::BeginFrame()
{
    for (Entry* entry : _withOwnTexture) {
        if (++entry->idleFrames > MAX_IDLE_FRAMES) {
            *entry = {};
        }
    }
    std::erase_if(_withOwnTexture, [](const Entry* entry) { return !entry->ownTexture; });
}

} // namespace Engine
