// Keeps the points that can be chosen, and highlights the one under the pointer with the path to it.
#pragma once

#include "Game/Map/World/MapPoint.h"
#include "Game/Map/World/MapPointsConnectionSpline.h"

#include <vector>

namespace Quillmoor {

class MapService;
class SessionService;

class MapPathSelector {
public:
    MapPathSelector(SessionService& session, MapService& map);

    void Init();
    // A point that cannot be chosen counts as none.
    void SetTargetPoint(MapPoint* point);
    // Takes the marks away; the target stays.
    void ConfirmTargetPoint();

    bool HasTargetPoint() const { return static_cast<bool>(_targetPoint); }
    int TargetPointIndex() const;

private:
    void DropPath();

    SessionService& _session;
    MapService& _map;
    std::vector<Ref<MapPoint>> _availablePoints;
    Ref<MapPoint> _targetPoint;
    Ref<MapPointsConnectionSpline> _pathSpline;
};

} // namespace Quillmoor
