// A sprite or a plain colour that fills its object's rectangle. Without one, the sprite lies around its own pivot.
#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

class Sprite;

class Image : public Graphic, public ILayoutContent {
public:
    void DeclareFields(Fields& fields) override;

    // None: the plain colour.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);

    float PreferredWidth() override { return NaturalSize().x; }
    float PreferredHeight(float) override { return NaturalSize().y; }

private:
    void Paint(QuadBatch& batch, Color color) override;
    Rect Area() const;
    float UnitsPerArtUnit() const;
    Vec2 NaturalSize() const;

    const Sprite* _sprite = nullptr;
    bool _preserveAspect = false;
};

} // namespace Engine
