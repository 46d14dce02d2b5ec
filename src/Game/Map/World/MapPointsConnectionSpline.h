// The dotted paths between the places of a map. They are only for the eye: the pawn does not follow them.
#pragma once

#include "Game/Common.h"

namespace Engine {
class SpriteRenderer;
}

namespace Quillmoor {

class MapPoint;

class MapSplineDot : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // The glow swells for `duration` and shrinks for as long.
    Sequence GetHighlightAnimation(float duration);
    void Disable();

private:
    Ref<SpriteRenderer> _stroke;
    Vec3 _startScale{1};
    Vec3 _endScale{1};
};

class MapPointsConnectionSpline : public Component {
public:
    Ref<MapPoint> StartPoint;       // None: the entry.
    Ref<MapPoint> DestinationPoint; // None: the exit.

    void DeclareFields(Fields& fields) override;

    // Runs a wave of glows along the path, again and again.
    void Sethighlight(bool isHighlight);

    // Lays the dots between two world positions.
    void Build(Vec3 from, Vec3 to, MapPoint* startPoint, MapPoint* destinationPoint);
    void Rebuild();

private:
    Template<MapSplineDot> _splineElement;
    Vec3 _from{0};
    Vec3 _to{0};
    float _offset = 0;
    float _space = 0;
    Sequence _sequence;
};

} // namespace Quillmoor
