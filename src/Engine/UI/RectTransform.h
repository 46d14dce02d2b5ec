// A rectangle around an object, placed within the rectangle of its parent.
//
// The object's local position stays the truth: layout shifts it when the anchors move, and whatever else moves it
// changes the anchored position. In content, the node's `position` is the anchored position.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// A component that knows how much room it wants: a text, an image or a layout group.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
};

class RectTransform : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // In local units, around the pivot.
    Rect LocalRect() const { return {-_pivot * _actualSize, (1.0f - _pivot) * _actualSize}; }
    Vec2 Size() const { return _actualSize; }
    // As in content: what is added to the distance between the anchors, or the least size of a fitted side.
    void SetSizeDelta(Vec2 size);
    // The widest that a fitted width may grow; 0 is no limit.
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width);

    Vec2 Pivot() const { return _pivot; }
    // The object stays where it is, and the rectangle shifts around it.
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);

    // On a canvas, where the world is the screen.
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return Object().InverseTransformPoint({screenPoint, 0}); }
    Rect ScreenRect() const;
    // Moves the object by as little as it takes for the rectangle to lie on the screen, `margin` canvas units in.
    void KeepOnScreen(float margin = 0);

    // Lays out this rectangle, all below it and the groups around it now, rather than at the end of the frame.
    void RebuildLayout();

    // For the engine's own use.
    static void LayOut(SceneObject& object);
    void MarkLayoutDirty();
    bool FitsContent() const { return _fitWidth || _fitHeight || _hasNaturalSize; }
    bool IsFlexible() const { return _isFlexible || (_size.x == 0 && !_fitWidth && !_hasNaturalSize); }
    bool IgnoresLayout() const { return _ignoresLayout; }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // A layout group gives the rectangle its place, in the parent's local units.
    void Drive(const Rect& area);

private:
    friend class UserInterface;

    static void LayOut(SceneObject& object, Rect area);

    void Awake() override;
    void OnEnable() override { MarkGroupDirty(); }
    void OnDisable() override { MarkGroupDirty(); }
    void MarkGroupDirty();
    void Place(const Rect& parentArea);
    void MoveAnchorPoint(Vec2 point);
    RectTransform& LayoutRoot();
    RectTransform* ArrangingParent() const;
    ILayoutContent* Content() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _size{0};
    float _maxWidth = 0;
    bool _fitWidth = false;
    bool _fitHeight = false;
    bool _hasNaturalSize = true;
    bool _isFlexible = false;
    bool _ignoresLayout = false;

    Vec2 _actualSize{0};
    Vec2 _anchorPoint{0}; // In the parent's local units; already part of the object's position.
    bool _isLaidOut = false;
    bool _isQueued = false;
};

} // namespace Engine
