// The root of a chapter's map template, with its points and the paths between them.
#pragma once

#include "Game/Common.h"
#include "Game/Map/World/MapPoint.h"

#include <vector>

namespace Quillmoor {

class BaseMapScenarioConfig;
class MapPointsConnectionSpline;
struct MapData;

class LocationMapPointsContainer : public Component {
public:
    // A point's place in this list is its index everywhere. The last one ends the chapter.
    std::vector<Ref<MapPoint>> Points;

    void DeclareFields(Fields& fields) override;
    void Setup(const MapData& data);
};

// Its children are the map's paths, which it lays when the map wakes.
class LocationMapPointsConnectionsContainer : public Component {
public:
    void DeclareFields(Fields& fields) override;

    std::vector<MapPointsConnectionSpline*> GetAllPaths() const;
    void BuildConnections();
    void ClearConnections() { Object().DestroyChildren(); }

private:
    void Awake() override { BuildConnections(); }
    void BuildPathSpline(Vec3 from, Vec3 to, MapPoint* startPoint, MapPoint* destinationPoint);

    Template<MapPointsConnectionSpline> _splineTemplate;
};

class LocationMap : public Component {
public:
    Ref<SceneObject> EnterPlace;
    std::vector<Ref<MapPoint>> EnterPlaceConnections; // Empty: only the first point.
    Ref<SceneObject> ExitPlace;
    Ref<LocationMapPointsContainer> PointsContainer;
    Ref<LocationMapPointsConnectionsContainer> PathsContainer;
    const BaseMapScenarioConfig* ScenarioConfig = nullptr;

    void DeclareFields(Fields& fields) override;
    void Setup(const MapData& data) { PointsContainer->Setup(data); }

    // The points that can be chosen from a point, or from the entry (below 0).
    std::vector<Ref<MapPoint>> PointsOfferedFrom(int pointIndex) const;

    // Drops the points and dots onto the ground, in a wave from the far end of the map.
    Sequence PlaySpawnSequence();
};

} // namespace Quillmoor
