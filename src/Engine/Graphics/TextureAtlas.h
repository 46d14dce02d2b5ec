// The texture page that sprites and glyphs share, so that a frame needs only a few draw calls.
#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

struct Bitmap;

// Where a bitmap lies on the GPU.
struct AtlasRegion {
    unsigned texture = 0;
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
    std::uint32_t generation = 0;
};

// A cache, filled as things are first drawn. Any Add may empty it to make room, so whoever keeps a region asks Holds
// right before drawing with it, and adds the bitmap again if it is gone.
class TextureAtlas {
public:
    // `beforeEmptying` must draw whatever still points into the page.
    explicit TextureAtlas(std::function<void()> beforeEmptying);
    ~TextureAtlas();

    // The bitmap's edge is repeated around it: leave a clear pixel there for an edge that should fade out.
    AtlasRegion Add(const Bitmap& bitmap);
    bool Holds(const AtlasRegion& region) const { return region.generation == _generation; }

    // Plain white, for untextured quads.
    const AtlasRegion& White();

    void BeginFrame();

private:
    struct Page;

    void MakeRoom();

    std::function<void()> _beforeEmptying;
    std::unique_ptr<Page> _page;
    int _maxPageSize;
    std::uint32_t _generation;
    int _framesSinceEmptied = 0;
    AtlasRegion _white;
};

} // namespace Engine
