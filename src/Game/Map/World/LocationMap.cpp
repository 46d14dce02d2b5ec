// The root of a chapter's map template, with its points and the paths between them.
#include "Game/Map/World/LocationMap.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Core/MapData.h"
#include "Game/Map/Scenario/MapScenario.h"
#include "Game/Map/World/MapPointsConnectionSpline.h"

#include <map>

namespace Quillmoor {

namespace {

// Holds a chapter's points and lays the paths between them. The paths container builds its splines
// on waking, from the connections stored in the points and from the map's entry and exit. Setup
// then gives each point its rolled configuration, and PlaySpawnSequence lifts the finished points
// and dots and lets them fall back into place. A point's index in the list ties these steps
// together.
constexpr float DROP_HEIGHT = 3;
constexpr float DROP_INTERVAL = 0.05f;
constexpr float DROP_DURATION = 1;
constexpr float GROW_DURATION = 0.5f;

} // namespace

void LocationMapPointsContainer::DeclareFields(Fields& fields)
{
    fields.Required("points", Points);
    if (Points.empty()) {
        fields.Fail("points", "a map needs a point");
    }
}

void LocationMapPointsContainer::Setup(const MapData& data)
{
    // The variant at place i belongs to the point at place i, so the data needs at least as many
    // variants as there are points.
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Points[i]->SetupConfig(data.PointsVariants.at(i));
    }
}

void LocationMapPointsConnectionsContainer::DeclareFields(Fields& fields)
{
    fields("splineTemplate", _splineTemplate);
}

std::vector<MapPointsConnectionSpline*> LocationMapPointsConnectionsContainer::GetAllPaths() const
{
    return Object().GetComponentsInChildren<MapPointsConnectionSpline>();
}

// Lays one spline for each connection, one from the entry to each point offered there, and one
// from the last point to the exit. Three points with the connections 0 to 1, 0 to 2 and 1 to 2,
// and no entry connections, give 3 + 1 + 1 = 5 splines.
void LocationMapPointsConnectionsContainer::BuildConnections()
{
    const LocationMap* map = Object().GetComponentInParent<LocationMap>();
    if (!map) {
        Log::Error("Can't find points container");
        return;
    }

    // Clearing first keeps a second build from doubling the paths. It comes after the lookup, so a
    // failed lookup leaves the existing ones alone.
    ClearConnections();
    const std::vector<Ref<MapPoint>>& points = map->PointsContainer->Points;
    for (const Ref<MapPoint>& point : points) {
        for (const auto& [next] : point->Connections) {
            BuildPathSpline(point->Object().Position(), next->Object().Position(), point.Get(), next.Get());
        }
    }
    // A null start point marks a path from the entry, and a null destination the path to the exit.
    for (const Ref<MapPoint>& first : map->PointsOfferedFrom(-1)) {
        BuildPathSpline(map->EnterPlace->Position(), first->Object().Position(), nullptr, first.Get());
    }
    BuildPathSpline(points.back()->Object().Position(), map->ExitPlace->Position(), points.back().Get(), nullptr);
}

void LocationMapPointsConnectionsContainer::BuildPathSpline(Vec3 from, Vec3 to, MapPoint* startPoint,
                                                            MapPoint* destinationPoint)
{
    _splineTemplate.Instantiate({.parent = &Object(), .position = Vec3(0), .rotation = NO_ROTATION})
        .Build(from, to, startPoint, destinationPoint);
}

void LocationMap::DeclareFields(Fields& fields)
{
    fields("enterPlace", EnterPlace);
    fields("enterPlaceConnections", EnterPlaceConnections);
    fields("exitPlace", ExitPlace);
    fields("pointsContainer", PointsContainer);
    fields("pathsContainer", PathsContainer);
    fields.Optional("scenarioConfig", ScenarioConfig);
}

std::vector<Ref<MapPoint>> LocationMap::PointsOfferedFrom(int pointIndex) const
{
    const std::vector<Ref<MapPoint>>& points = PointsContainer->Points;
    if (pointIndex < 0) {
        return EnterPlaceConnections.empty() ? std::vector{points.front()} : EnterPlaceConnections;
    }

    std::vector<Ref<MapPoint>> offered;
    // The index must be below the number of points, or at() throws. A point without connections
    // gives an empty list.
    for (const auto& [next] : points.at(static_cast<std::size_t>(pointIndex))->Connections) {
        offered.push_back(next);
    }
    return offered;
}

// Starts a piece every 0.05 seconds, in order of falling z. Two points at z 9 and 4 and a dot at z
// 9 start as point, dot, point at 0, 0.05 and 0.1 seconds, and the last one lands at 1.1.
Sequence LocationMap::PlaySpawnSequence()
{
    // Pieces that are equally far keep the order in which they are added.
    std::multimap<float, SceneObject*, std::greater<>> farthestFirst;
    for (const Ref<MapPoint>& point : PointsContainer->Points) {
        farthestFirst.emplace(point->Object().Position().z, &point->Object());
    }
    for (const MapSplineDot* dot : PathsContainer->Object().GetComponentsInChildren<MapSplineDot>()) {
        farthestFirst.emplace(dot->Object().Position().z, &dot->Object());
    }

    Sequence sequence = Sequence::Create(*this);
    float time = 0;
    for (const auto& [z, piece] : farthestFirst) {
        // The current position is taken as the resting place, so the pieces must be at rest when
        // this is called; one still in the air would settle too high.
        const Vec3 end = piece->Position();
        piece->SetPosition(end + UP * DROP_HEIGHT);
        piece->SetLocalScale(0);
        sequence.Insert(time, Tweens::Position(*piece, end, {DROP_DURATION, Ease::OutBounce}));
        sequence.Insert(time, Tweens::Scale(*piece, 1, {GROW_DURATION, Ease::OutExpo}));
        time += DROP_INTERVAL;
    }
    return sequence;
}

} // namespace Quillmoor
