// Brings sprites onto the GPU when they are drawn, at the size at which they are seen.
#pragma once

#include "Engine/Graphics/Gl.h"
#include "Engine/Graphics/TextureAtlas.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class Sprite;
struct SpriteLevel;

class SpriteTextures {
public:
    struct Texels {
        // Covers exactly the sprite's ink.
        AtlasRegion region;
        // Set only where drawing without blending is worth a call of its own.
        bool isOpaque = false;
    };

    explicit SpriteTextures(TextureAtlas& atlas);

    const Texels& Get(const Sprite& sprite, float pixelsPerArtUnit);
    void BeginFrame();

private:
    struct Entry {
        Texels texels;
        // Backdrops would crowd the atlas, so each has a texture to itself while it is in view.
        std::unique_ptr<Gl::Texture> ownTexture;
        int idleFrames = 0;
    };

    Entry Load(const Sprite& sprite, std::size_t level);

    TextureAtlas& _atlas;
    int _maxTextureSize;
    std::unordered_map<const SpriteLevel*, Entry> _entries;
    std::vector<Entry*> _withOwnTexture;
};

} // namespace Engine
