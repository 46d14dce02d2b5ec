// The base of images and texts.
#include "Engine/UI/Graphic.h"

#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

// A graphic has two ways to be painted that exclude each other: Draw serves the camera and skips
// any graphic below a canvas, while DrawOnCanvas applies the object's transform and the group's
// alpha, and both leave out fully transparent ones before they reach Paint.
void Graphic::Draw(QuadBatch& batch, const Camera&)
{
    if (!IsOnCanvas() && Alpha() > 0) {
        Paint(batch, GetMaterial().Tint());
    }
}

void Graphic::DrawOnCanvas(QuadBatch& batch, float groupAlpha)
{
    if (Alpha() > 0) {
        batch.SetTransform(Object().LocalToWorld());
        Paint(batch, GetColor().WithAlpha(Alpha() * groupAlpha));
    }
}

bool Graphic::IsOnCanvas() const
{
    // Looked up on the first call and kept, so moving the object to another parent later does not
    // change the answer.
    if (!_isOnCanvas) {
        _isOnCanvas = Object().GetComponentInParent<Canvas>() != nullptr;
    }
    return *_isOnCanvas;
}

void Graphic::ContentChanged() const
{
    // Other rectangles keep their size whatever they show, so they need no new layout.
    if (RectTransform* rect = GetRectTransform(); rect && rect->FitsContent()) {
        rect->MarkLayoutDirty();
    }
}

Tween Tweens::Alpha(Graphic& graphic, float from, float to, const TweenSettings& settings)
{
    return Custom(graphic, from, to, settings, [&graphic](float alpha) { graphic.SetAlpha(alpha); });
}

Tween Tweens::Alpha(Graphic& graphic, float to, const TweenSettings& settings)
{
    return Alpha(graphic, graphic.Alpha(), to, settings);
}

} // namespace Engine
