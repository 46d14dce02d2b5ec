// The base of images and texts: drawn by the canvas above them, or else by the camera like any other renderer.
#pragma once

#include "Engine/Graphics/Renderer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"

#include <optional>

namespace Engine {

class Graphic : public Renderer {
public:
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // None if its object has no rectangle.
    RectTransform* GetRectTransform() const { return Object().GetComponent<RectTransform>(); }

    void Draw(QuadBatch& batch, const Camera& camera) final;
    void DrawOnCanvas(QuadBatch& batch, float groupAlpha);

protected:
    bool IsOnCanvas() const;
    // Has a rectangle that follows its content laid out again.
    void ContentChanged() const;

private:
    virtual void Paint(QuadBatch& batch, Color color) = 0;

    mutable std::optional<bool> _isOnCanvas;
};

// One without a start value takes the value that the graphic has now.
namespace Tweens {
Tween Alpha(Graphic& graphic, float from, float to, const TweenSettings& settings);
Tween Alpha(Graphic& graphic, float to, const TweenSettings& settings);
} // namespace Tweens

} // namespace Engine
