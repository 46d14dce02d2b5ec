// A sprite or a plain colour that fills its object's rectangle.
#include "Engine/UI/Image.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/Sprite.h"

namespace Engine {

// Fills or draws over an area that comes from the object's rectangle if it has one, and otherwise
// from the sprite's own size and pivot.
void Image::DeclareFields(Fields& fields)
{
    Graphic::DeclareFields(fields);
    fields.Optional("sprite", _sprite);
    fields("preserveAspect", _preserveAspect);
}

void Image::SetSprite(const Sprite* sprite)
{
    // Setting the same sprite again costs no layout.
    if (std::exchange(_sprite, sprite) != sprite) {
        ContentChanged();
    }
}

void Image::Paint(QuadBatch& batch, Color color)
{
    if (_sprite) {
        batch.Draw(*_sprite, Area(), color, UnitsPerArtUnit());
    } else {
        batch.Fill(Area(), color);
    }
}

Rect Image::Area() const
{
    if (!GetRectTransform()) {
        // Puts the sprite's pivot on the object's origin. On a canvas, a sprite of 100 by 50 with
        // its pivot at (50, 0) spans (-50, 0) to (50, 50).
        const Vec2 corner = _sprite ? -_sprite->Pivot() * UnitsPerArtUnit() : Vec2(0);
        return {corner, corner + NaturalSize()};
    }
    const Rect area = GetRectTransform()->LocalRect();
    if (!_sprite || !_preserveAspect) {
        return area;
    }
    // The tighter axis sets the scale. A 50 by 50 sprite in 200 by 100 has room (4, 2), so it is
    // drawn at 100 by 100 in the centre.
    const Vec2 room = area.Size() / _sprite->Size();
    const Vec2 half = _sprite->Size() * std::min(room.x, room.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

float Image::UnitsPerArtUnit() const
{
    return IsOnCanvas() ? 1 : 1 / Sprite::UNITS_PER_WORLD_UNIT;
}

Vec2 Image::NaturalSize() const
{
    return _sprite ? _sprite->Size() * UnitsPerArtUnit() : Vec2(0);
}

} // namespace Engine
