// A place on the map that the hero can walk to, and its marker.
#include "Game/Map/World/MapPoint.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Map/Configs/PointConfigs.h"

namespace Quillmoor {

// Keeps a point's possible configurations, its outgoing connections and the ring that marks it.
// MapPoint passes marking and highlighting on to its view, where one tween handle drives the
// pulse.
void MapPointView::DeclareFields(Fields& fields)
{
    fields("stroke", _stroke);
    fields("availableColor", _availableColor);
    fields("availableScale", _availableScale);
    fields("selectedStartScale", _selectedStartScale);
    fields("selectedEndScale", _selectedEndScale);
    fields.Required("selectedAnimationDuration", _selectedAnimationDuration);
    fields("selectedAnimationEase", _selectedAnimationEase);
}

void MapPointView::MarkAvailable()
{
    _stroke->Object().SetActive(true);
    _stroke->SetColor(_availableColor);
    _stroke->Object().SetLocalScale(_availableScale);
}

void MapPointView::Unmark()
{
    // Stopping can leave the ring at any size within its pulse; MarkAvailable sets the scale
    // again.
    _tween.Stop();
    _stroke->Object().SetActive(false);
}

void MapPointView::SetHighlight(bool isHighlighted)
{
    // The pulse is endless, so the old one has to be stopped before its handle is replaced, or two
    // tweens would drive the same scale.
    _tween.Stop();
    if (isHighlighted) {
        _tween = Tweens::Scale(*_stroke, _selectedStartScale, _selectedEndScale,
                               {_selectedAnimationDuration, _selectedAnimationEase, ENDLESS, CycleMode::Yoyo});
    } else {
        _stroke->Object().SetLocalScale(_availableScale);
    }
}

void MapPoint::MapPointConnection::DeclareFields(Fields& fields)
{
    fields("point", Point);
}

void MapPoint::DeclareFields(Fields& fields)
{
    fields.Required("configs", Configs);
    fields("connections", Connections);
    fields("view", _view);
    if (Configs.empty()) {
        fields.Fail("configs", "a point needs a configuration");
    }
}

const BaseLocationPointConfig& MapPoint::CurrentConfig() const
{
    // The index must lie within Configs. A negative one becomes a huge unsigned number in the
    // cast, so at() throws for it as well.
    return *Configs.at(static_cast<std::size_t>(_currentConfigIndex));
}

} // namespace Quillmoor
