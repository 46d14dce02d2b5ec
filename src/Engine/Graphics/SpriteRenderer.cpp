// Sprites, shadows, backdrops and the tint.
#include "Engine/Graphics/SpriteRenderer.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/Sprite.h"

#include <cmath>

namespace Engine {
namespace {

// Draws a sprite in its object's plane, flattened as a shadow or spread over the whole view, and
// tints the screen. LocalBounds gives the area that the sprite kinds start from. They rely on the
// transform already set in the batch, except the shadow, which sets its own; the tint replaces the
// view and then puts the camera's back.
constexpr float WORLD_BORDER_SCALE = 1 / Sprite::UNITS_PER_WORLD_UNIT;
// Both only matter when the horizon is in view.
constexpr float MAX_SIGHT = 500;
// Holds for each axis, so a backdrop draws at most 64 by 64 tiles.
constexpr float MAX_TILES_ACROSS = 64;

} // namespace

void SpriteRenderer::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Optional("sprite", _sprite);
    fields("size", _size);
    fields("flipX", _flipX);
    fields("flipY", _flipY);
    fields("additive", _additive);
}

Rect SpriteRenderer::LocalBounds() const
{
    if (_sprite == nullptr) {
        return {};
    }
    const Rect area = _size ? _sprite->AreaOfSize(*_size) : _sprite->WorldArea();
    const Vec2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    // Mirrors about the pivot, which lies on the origin: -0.5 to 1.5 becomes 0.5 to -1.5, so min
    // may exceed max.
    return {area.min * flip, area.max * flip};
}

void SpriteRenderer::Draw(QuadBatch& batch, const Camera&)
{
    if (_sprite != nullptr) {
        batch.SetAdditive(_additive);
        batch.Draw(*_sprite, LocalBounds(), GetMaterial().Tint(), WORLD_BORDER_SCALE);
    }
}

void DropShadow::DeclareFields(Fields& fields)
{
    SpriteRenderer::DeclareFields(fields);
    fields("tableHeight", _tableHeight);
    fields("offset", _offset);
    fields("offsetPerHeight", _offsetPerHeight);
    fields("fadePerHeight", _fadePerHeight);
}

void DropShadow::Draw(QuadBatch& batch, const Camera&)
{
    if (GetSprite() == nullptr) {
        return;
    }
    // Together with the matrix, this moves a point by _offset plus _offsetPerHeight for each unit
    // above the table. With the table at 1, no _offset and 0.5 per height, a point at height 3
    // shifts by 1.5 - 0.5 = 1.
    const Vec2 shift = _offset - _offsetPerHeight * _tableHeight;
    Mat4 flatten(1);
    flatten[1] = {_offsetPerHeight.x, 0, _offsetPerHeight.y, 0};
    flatten[3] = {shift.x, _tableHeight, shift.y, 1};
    batch.SetTransform(flatten * Object().LocalToWorld());

    const Color color = GetMaterial().Tint();
    // Measured at the object's origin, so the whole shadow fades evenly: 2 units up at 0.25 per
    // unit leaves half.
    const float strength = Clamp01(1 - (Object().Position().y - _tableHeight) * _fadePerHeight);
    batch.Draw(*GetSprite(), LocalBounds(), color.WithAlpha(color.a * strength), WORLD_BORDER_SCALE);
}

void Backdrop::DeclareFields(Fields& fields)
{
    SpriteRenderer::DeclareFields(fields);
    fields("tiled", _tiled);
}

void Backdrop::Draw(QuadBatch& batch, const Camera& camera)
{
    const Rect area = LocalBounds();
    // The divisions below need a size other than zero.
    if (area.Size().x == 0 || area.Size().y == 0) {
        return;
    }
    // In widths and heights of the sprite, from its centre.
    const Rect seen = SeenArea(camera);
    // A flipped axis has a negative size, so a may exceed b; hence the abs, min and max further
    // down.
    const Vec2 a = (seen.min - area.Center()) / area.Size();
    const Vec2 b = (seen.max - area.Center()) / area.Size();

    if (!_tiled) {
        const Vec2 reach = glm::max(glm::abs(a), glm::abs(b));
        // One factor for both axes keeps the proportions. If the view reaches 1.5 widths and 0.6
        // heights from the centre, a 4 by 2 sprite gets a half size of 6 by 3.
        const Vec2 half = area.Size() * std::max({0.5f, reach.x, reach.y});
        batch.Draw(*GetSprite(), {area.Center() - half, area.Center() + half}, GetMaterial().Tint(),
                   WORLD_BORDER_SCALE);
        return;
    }
    // Tile n reaches from n - 0.5 to n + 0.5, so rounding finds the tile under a point. A view
    // from -1.2 to 0.7 needs tiles -1 to 1, which makes 3.
    const Vec2 first = glm::round(glm::min(a, b));
    const Vec2Int count = glm::min(glm::round(glm::max(a, b)) - first + 1.0f, MAX_TILES_ACROSS);
    // Neighbours compute their shared corner from the same numbers, so no gap opens between them.
    const auto corner = [&](int x, int y) { return area.min + (first + Vec2(x, y)) * area.Size(); };
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            batch.Draw(*GetSprite(), {corner(x, y), corner(x + 1, y + 1)}, GetMaterial().Tint(), WORLD_BORDER_SCALE);
        }
    }
}

// The bounds of where the screen's corners fall on the object's plane.
Rect Backdrop::SeenArea(const Camera& camera) const
{
    const Vec3 normal = Object().Rotation() * FORWARD;
    // Starts inside out, so that the first point sets both bounds.
    Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : CornersOf({Vec2(-1), camera.ScreenSize() + 1.0f})) {
        const Ray ray = camera.ScreenPointToRay(corner);
        const float distance = glm::dot(Object().Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
        // A ray that meets the plane behind the camera, or not at all, is followed to MAX_SIGHT
        // instead, which keeps the bounds finite.
        const Vec2 point =
            Object().InverseTransformPoint(ray.PointAt(distance > 0 ? std::min(distance, MAX_SIGHT) : MAX_SIGHT));
        seen = {glm::min(seen.min, point), glm::max(seen.max, point)};
    }
    return seen;
}

void ScreenTint::Draw(QuadBatch& batch, const Camera& camera)
{
    batch.SetScreenView();
    batch.Fill({Vec2(0), camera.ScreenSize()}, GetMaterial().Tint());
    // Whatever is drawn next expects the camera's view again.
    batch.SetView(camera.ViewProjection());
}

} // namespace Engine
