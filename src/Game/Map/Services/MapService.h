// Builds the chapter's map and answers questions about it. A point index below 0 is the entry.
#pragma once

#include "Game/Common.h"
#include "Game/Map/World/LocationMap.h"

#include <vector>

namespace Quillmoor {

class LocationStorageConfig;
class MapFoxPawn;

class MapService {
public:
    MapService(const LocationStorageConfig& locationStorage, MapFoxPawn& foxPawn);

    // None before the first build.
    const Ref<LocationMap>& Map() const { return _map; }
    void BuildMap(const MapData& data);

    void SpawnFoxPawn(int pointIndex);
    // An index past the last point is the exit.
    Task<> MoveFox(int pointIndex);

    std::vector<Ref<MapPoint>> GetAvailablePointsForMove(int pointIndex) const;
    MapPointsConnectionSpline* GetPath(int startPointIndex, const MapPoint& destination) const;

    int PointsCount() const { return static_cast<int>(Points().size()); }
    MapPoint& GetPoint(int index) const { return *Points().at(static_cast<std::size_t>(index)); }
    // -1 for none, or for a point of another map.
    int GetPointIndex(const MapPoint* point) const;
    bool IsLastPoint(int index) const { return index >= PointsCount() - 1; }
    bool IsEnterPoint(int index) const { return index < 0; }

private:
    const std::vector<Ref<MapPoint>>& Points() const { return _map->PointsContainer->Points; }
    Vec3 PlaceOf(int pointIndex) const;

    const LocationStorageConfig& _locationSrotage;
    MapFoxPawn& _foxPawn;
    Ref<LocationMap> _map;
};

} // namespace Quillmoor
