// The dotted paths between the places of a map.
#include "Game/Map/World/MapPointsConnectionSpline.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Map/World/MapPoint.h"

namespace Quillmoor {

namespace {

// Lays a row of dots between two map positions and runs an endless wave of glows along them. Build
// replaces the child dots and remembers its arguments, so that Rebuild can lay the same path
// again. Sethighlight collects the dots present at the time of the call, so a wave covers just
// those.
constexpr float GLOW_DURATION = 0.4f;
constexpr float GLOW_INTERVAL = 0.1f;
constexpr float WAVE_PAUSE = 0.2f;

} // namespace

void MapSplineDot::DeclareFields(Fields& fields)
{
    fields("stroke", _stroke);
    fields("startScale", _startScale);
    fields("endScale", _endScale);
}

Sequence MapSplineDot::GetHighlightAnimation(float duration)
{
    // Takes effect while the sequence is still being built, so each stroke shows at its start
    // scale before its own turn comes.
    _stroke->Object().SetActive(true);
    // An earlier wave may have been stopped halfway through a swell.
    _stroke->Object().SetLocalScale(_startScale);
    return Sequence::Create(*this)
        .Chain(Tweens::Scale(*_stroke, _startScale, _endScale, {duration, Ease::InOutSine}))
        .Chain(Tweens::Scale(*_stroke, _endScale, _startScale, {duration, Ease::InOutSine}));
}

void MapSplineDot::Disable()
{
    _stroke->Object().SetActive(false);
}

void MapPointsConnectionSpline::DeclareFields(Fields& fields)
{
    fields("splineElement", _splineElement);
    fields.Required("offset", _offset);
    fields.Required("space", _space);
    // Laying the dots would never end.
    if (_offset < 0) {
        fields.Fail("offset", "must not be negative");
    }
    if (_space <= 0) {
        fields.Fail("space", "must be positive");
    }
}

void MapPointsConnectionSpline::Sethighlight(bool isHighlight)
{
    // Stopped for both values of the flag, or the endless wave would go on scaling strokes that
    // are being hidden or started afresh.
    _sequence.Stop();
    const std::vector<MapSplineDot*> dots = Object().GetComponentsInChildren<MapSplineDot>();
    if (!isHighlight) {
        for (MapSplineDot* dot : dots) {
            dot->Disable();
        }
        return;
    }

    _sequence = Sequence::Create(*this, {.cycles = ENDLESS});
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Glows overlap: each lasts 0.8 s, out and back, while the next dot starts 0.1 s later.
        _sequence.Insert(static_cast<float>(i) * GLOW_INTERVAL, dots[i]->GetHighlightAnimation(GLOW_DURATION));
    }
    // With five dots the last glow runs from 0.4 s to 1.2 s, so the next wave starts at 1.4 s.
    _sequence.ChainDelay(WAVE_PAUSE);
}

void MapPointsConnectionSpline::Build(Vec3 from, Vec3 to, MapPoint* startPoint, MapPoint* destinationPoint)
{
    Object().DestroyChildren();
    _from = from;
    _to = to;
    StartPoint = startPoint;
    DestinationPoint = destinationPoint;

    Vec3 current = MoveTowards(_from, _to, _offset);
    // Half the offset is the tolerance at the far end. For a path from 0 to 10 with offset 1 and
    // space 2, dots land at 1, 3, 5, 7 and 9; the next step reaches 10 and ends the loop.
    while (glm::distance(current, _to) > _offset * 0.5f) {
        _splineElement.Instantiate({.parent = &Object(), .position = current, .rotation = NO_ROTATION});
        current = MoveTowards(current, _to, _space);
    }
}

void MapPointsConnectionSpline::Rebuild()
{
    // Before the first Build both positions are zero, so no dot is laid.
    Build(_from, _to, StartPoint.Get(), DestinationPoint.Get());
}

} // namespace Quillmoor
