// Routes, what the camera shows of them, and the map scripts.
#include "Check/Checks.h"
#include "Check/Decks.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Screen.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/Scenario/LastChapterPrologueMapScenario.h"
#include "Game/Map/Scenario/TutorialMapScenarios.h"
#include "Game/Map/World/LocationMap.h"
#include "Game/Map/World/MapCamera.h"

namespace Quillmoor::Playtest {
namespace {

// Walks each chapter's maps in two ways. CheckRoutes follows the connections from the points
// offered at the entry, and CheckOffersAreSeen works out whether each offered point would be on
// screen from where the pawn stands. Both ask the map itself what it offers, with ENTRY standing
// for the place before the first point. The scripts are checked once at the end, apart from the
// maps.
constexpr int ENTRY = -1;
// 4:3, 16:9 and 21:9.
constexpr Vec2Int SCREENS[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

using Points = std::vector<Ref<MapPoint>>;

// Goes depth first, and takes the route by value so that each branch has its own. With A to B to D
// and A to C to D, D is visited twice, by routes A, B and A, C, and neither is a ring; a way from
// D back to A would be.
void CheckRoutes(Findings& findings, const LocationMap& map, const Ref<MapPoint>& point, Points route = {})
{
    const Points& points = map.PointsContainer->Points;
    const SceneObject& object = point->Object();
    const auto require = [&](bool condition, const char* problem) {
        return findings.Require(condition, object, "name", object.Name() + problem);
    };
    // The order matters. The first test also proves that the list is not empty before back() is
    // used, and the second stops the recursion, which would otherwise run round a ring without
    // end. The last point is a proper end, so its connections are not followed.
    if (!require(std::ranges::count(points, point) == 1, " must be among the map's points, once") ||
        !require(std::ranges::count(route, point) == 0, " lies on a route that runs in a ring") ||
        point == points.back()) {
        return;
    }
    require(!point->Connections.empty(), " ends a route, but is not the last point");
    route.push_back(point);
    for (const auto& [next] : point->Connections) {
        CheckRoutes(findings, map, next, route);
    }
}

// The camera only ever slides, so it is as good to slide the point the other way.
bool IsOnScreen(const MapCamera& mapCamera, Vec3 pawn, Vec3 point)
{
    // The factor drops x, so the eye stays at x = 0 however far the pawn has gone: pawn (3, 2, 0)
    // and offset (1, 4, -10) give (0, 6, -10).
    const Vec3 eye = (pawn + Authored<Vec3>(mapCamera, "offset")) * Vec3(0, 1, 1);
    const Camera& camera = *mapCamera.Object().GetComponentInChildren<Camera>(true);
    auto& screen = World::Current().Services().Resolve<Screen>();
    return std::ranges::all_of(SCREENS, [&](Vec2Int size) {
        // The size is set on the shared Screen before projecting and is not put back: the last
        // size tried stays.
        screen.Resize(size.x, size.y);
        // Keeps the point as far from the unmoved camera as it would be from the eye. With the eye
        // at (0, 6, -10) and the camera at (0, 5, -5), point (3, 2, 4) is tested at (3, 1, 9);
        // both lie (3, -4, 14) away.
        const Vec3 seen = camera.WorldToScreenPoint(point - eye + mapCamera.Object().Position());
        return seen.z > 0 && Rect{Vec2(0), screen.Size()}.Contains(seen);
    });
}

void CheckOffersAreSeen(Findings& findings, const LocationMap& map, const MapCamera& camera)
{
    const Points& points = map.PointsContainer->Points;
    // Starts at the entry and leaves out the last point, where the route ends: four points give
    // -1, 0, 1 and 2. The signed size is needed for comparing with -1.
    for (int from = ENTRY; from < std::ssize(points) - 1; ++from) {
        const SceneObject& place = from == ENTRY ? *map.EnterPlace : points[static_cast<std::size_t>(from)]->Object();
        for (const Ref<MapPoint>& offer : map.PointsOfferedFrom(from)) {
            const SceneObject& object = offer->Object();
            findings.Require(IsOnScreen(camera, place.Position(), object.Position()), object, "name",
                             object.Name() + " is off the screen as seen from " + place.Name());
        }
    }
}

void CheckMap(Findings& findings, const LocationMap& map, const std::vector<MapCamera*>& cameras)
{
    const Points firstPoints = map.PointsOfferedFrom(ENTRY);
    for (const Ref<MapPoint>& first : firstPoints) {
        CheckRoutes(findings, map, first);
    }
    for (const MapCamera* camera : cameras) {
        CheckOffersAreSeen(findings, map, *camera);
    }
    if (As<TutorialMapScenarioConfig>(map.ScenarioConfig) ||
        As<TutorialPrologueMapScenarioConfig>(map.ScenarioConfig)) {
        findings.Require(std::ranges::count(firstPoints, map.PointsContainer->Points.front()) > 0, map.Object(),
                         "enterPlaceConnections", "the tutorial points at the first point, which must be offered");
    }
}

void CheckScripts(Findings& findings)
{
    for (const auto* script : findings.Definitions<TutorialMapScenarioConfig>()) {
        findings.Require(script->NarratorClip_01->Length() < 6, *script, "narratorClip01", "must last under 6 s");
    }
    for (const auto* script : findings.Definitions<LastChapterPrologueMapScenarioConfig>()) {
        findings.Require(script->FinishedPrologueMessageBox.Prototype().CanAnswer(PrologueMessageBoxUI::Result::Ok),
                         *script, "finishedPrologueMessageBox", "the box needs an Ok button");
    }
}

} // namespace

void CheckMaps(Findings& findings)
{
    // These come from every scene and template, so each map is tested with each camera found.
    const std::vector<MapCamera*> cameras = findings.Components<MapCamera>();
    for (int chapter = 0; chapter < findings.Definition<LocationStorageConfig>().LocationCount(); ++chapter) {
        for (const LocationMap* map : MapsOf(findings, chapter)) {
            CheckMap(findings, *map, cameras);
        }
    }
    CheckScripts(findings);
}

} // namespace Quillmoor::Playtest
