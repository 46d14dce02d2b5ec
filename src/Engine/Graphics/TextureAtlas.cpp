// Packs bitmaps into one texture as they arrive. A full page is used again, since a new one is slow to get.
#include "Engine/Graphics/TextureAtlas.h"

#include "Engine/Graphics/Gl.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int FIRST_PAGE_SIZE = 2048;
constexpr int MAX_PAGE_SIZE = 8192;
// A page that overflows so soon after it was emptied is too small for one scene, rather than full of old ones.
constexpr int CROWDED_FRAMES = 4;

// Unique across atlases, so that no atlas mistakes another's region for its own.
std::uint32_t NextGeneration()
{
    static std::uint32_t last = 0;
    return ++last;
}

Bitmap WithRepeatedEdge(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height && !bitmap.pixels.empty(); ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        std::copy_n(row, bitmap.width, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

} // namespace

struct TextureAtlas::Page {
    Page(int width, int height)
        : texture(width, height)
        , nodes(static_cast<std::size_t>(width))
    {
        Empty();
    }

    void Empty() { stbrp_init_target(&packer, texture.Width(), texture.Height(), nodes.data(), texture.Width()); }
    bool Place(stbrp_rect& rect) { return stbrp_pack_rects(&packer, &rect, 1) != 0; }

    Gl::Texture texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

TextureAtlas::TextureAtlas(std::function<void()> beforeEmptying)
    : _beforeEmptying(std::move(beforeEmptying))
    , _page(std::make_unique<Page>(FIRST_PAGE_SIZE, FIRST_PAGE_SIZE))
    , _maxPageSize(std::min(Gl::Texture::MaxSize(), MAX_PAGE_SIZE))
    , _generation(NextGeneration())
{
}

TextureAtlas::~TextureAtlas() = default;

AtlasRegion TextureAtlas::Add(const Bitmap& bitmap)
{
    const Bitmap padded = WithRepeatedEdge(bitmap);
    stbrp_rect rect{};
    rect.w = padded.width;
    rect.h = padded.height;
    if (!_page->Place(rect)) {
        MakeRoom();
        if (!_page->Place(rect)) {
            throw std::length_error("The bitmap is too large for the texture atlas");
        }
    }

    Gl::Texture& texture = _page->texture;
    texture.Upload(padded, rect.x, rect.y);
    const Vec2 pageSize(texture.Width(), texture.Height());
    return {.texture = texture.Id(),
            .uvBottomLeft = Vec2(rect.x + 1, rect.y + 1 + bitmap.height) / pageSize,
            .uvTopRight = Vec2(rect.x + 1 + bitmap.width, rect.y + 1) / pageSize,
            .generation = _generation};
}

const AtlasRegion& TextureAtlas::White()
{
    if (!Holds(_white)) {
        _white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    }
    return _white;
}

void TextureAtlas::BeginFrame()
{
    _framesSinceEmptied = std::min(_framesSinceEmptied + 1, CROWDED_FRAMES);
}

void TextureAtlas::MakeRoom()
{
    _beforeEmptying();
    Vec2Int size(_page->texture.Width(), _page->texture.Height());
    if (_framesSinceEmptied < CROWDED_FRAMES && size.y < _maxPageSize) {
        (size.x > size.y ? size.y : size.x) *= 2;
        _page.reset(); // The two are never held at once.
        _page = std::make_unique<Page>(size.x, size.y);
    } else {
        _page->Empty();
    }
    _generation = NextGeneration();
    _framesSinceEmptied = 0;
}

} // namespace Engine
