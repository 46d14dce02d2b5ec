// The renderers that draw one sprite in their object's XY plane.
#pragma once

#include "Engine/Graphics/Renderer.h"

#include <optional>

namespace Engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    void DeclareFields(Fields& fields) override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

    // With none, nothing is drawn.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

protected:
    // A flipped axis runs backwards.
    Rect LocalBounds() const override;

private:
    const Sprite* _sprite = nullptr;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
};

// Its sprite falls flat on the table, further off and fainter the higher the object is.
class DropShadow : public SpriteRenderer {
public:
    void DeclareFields(Fields& fields) override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

private:
    float _tableHeight = 0;
    // Along the world's X and Z.
    Vec2 _offset{0};
    Vec2 _offsetPerHeight{0};
    float _fadePerHeight = 0;
};

// A ground or backdrop that leaves no part of the view bare: it repeats, or else it grows as much as it must.
class Backdrop : public SpriteRenderer {
public:
    void DeclareFields(Fields& fields) override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

private:
    Rect SeenArea(const Camera& camera) const;

    bool _tiled = false;
};

// Covers the screen with its colour.
class ScreenTint : public Renderer {
public:
    void Draw(QuadBatch& batch, const Camera& camera) override;
};

} // namespace Engine
