// The root of an interface that is drawn over the scene, and the switches that work on a whole branch of it.
#pragma once

#include "Engine/Graphics/IColored.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

// Covers the screen, with its origin in the middle: the world position of an object below it is a screen position.
// A canvas within a canvas only lifts its branch out of the drawing order and out of any scroll area's clipping.
class Canvas : public Component {
public:
    // The area that is always in view; the canvas grows beyond it on the longer side.
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    void DeclareFields(Fields& fields) override;

    // Higher orders lie on top, whichever scene they are in.
    int SortOrder() const { return _sortOrder; }
    bool IsRoot() const;
    // The screen, in canvas units.
    Rect Area() const;
    void CoverScreen() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int _sortOrder = 0;
};

// Fades everything below it on a canvas.
class CanvasGroup : public Component, public IColored {
public:
    void DeclareFields(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Only the alpha counts.
    Color GetColor() const override { return Color::Grey(1, _alpha); }
    void SetColor(Color color) override { _alpha = color.a; }

private:
    float _alpha = 1;
};

// While it is disabled, the widgets below it do not answer the pointer. They still hide what lies beneath from it.
class GraphicRaycaster : public Component {
public:
    void DeclareFields(Fields& fields) override;
};

namespace Tweens {
Tween Alpha(CanvasGroup& group, float from, float to, const TweenSettings& settings);
// From the alpha that it has now.
Tween Alpha(CanvasGroup& group, float to, const TweenSettings& settings);
} // namespace Tweens

} // namespace Engine
