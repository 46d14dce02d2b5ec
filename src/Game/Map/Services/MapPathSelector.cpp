// Keeps the points that can be chosen, and highlights the one under the pointer with the path to it.
#include "Game/Map/Services/MapPathSelector.h"

#include "Game/Core/SessionService.h"
#include "Game/Map/Services/MapService.h"

namespace Quillmoor {

// Tracks the player's choice of the next point. Init collects the choices from the session's
// current point, so it needs a built map and must run before SetTargetPoint, which accepts only
// points from that list. SetTargetPoint can be called repeatedly as the pointer moves, each change
// undoing the previous highlight first.
MapPathSelector::MapPathSelector(SessionService& session, MapService& map)
    : _session(session)
    , _map(map)
{
}

void MapPathSelector::Init()
{
    _availablePoints = _map.GetAvailablePointsForMove(_session.SessionNavigator().PointIndex());
    for (const Ref<MapPoint>& point : _availablePoints) {
        point->Mark();
    }
}

void MapPathSelector::SetTargetPoint(MapPoint* point)
{
    // Staying on the same point costs no new path search and does not switch its highlight off and
    // on.
    if (_targetPoint.Get() == point) {
        return;
    }
    if (_targetPoint) {
        _targetPoint->SetHighlight(false);
    }
    // Dropped before the new point is checked, so moving to a point that cannot be chosen leaves
    // no path lit.
    DropPath();

    const bool isAvailable = std::ranges::count(_availablePoints, point, &Ref<MapPoint>::Get) > 0;
    _targetPoint = isAvailable ? point : nullptr;
    if (!_targetPoint) {
        return;
    }
    _targetPoint->SetHighlight(true);
    _pathSpline = _map.GetPath(_session.SessionNavigator().PointIndex(), *_targetPoint);
    // GetPath may find none; the point is then highlighted alone.
    if (_pathSpline) {
        _pathSpline->Sethighlight(true);
    }
}

void MapPathSelector::ConfirmTargetPoint()
{
    for (const Ref<MapPoint>& point : _availablePoints) {
        point->Unmark();
    }
    DropPath();
}

int MapPathSelector::TargetPointIndex() const
{
    return _map.GetPointIndex(_targetPoint.Get());
}

void MapPathSelector::DropPath()
{
    if (_pathSpline) {
        _pathSpline->Sethighlight(false);
    }
    // Cleared so that a later call does not touch a path that is no longer the chosen one.
    _pathSpline = nullptr;
}

} // namespace Quillmoor
