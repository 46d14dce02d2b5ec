// A fixture with the application's services and the map scene. No flow runs, so reaching a point leaves the map loaded.
#pragma once

#include "App/SceneTable.h"
#include "Engine/Graphics/Camera.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/Core/MapInstaller.h"
#include "Game/Map/Services/MapService.h"
#include "Support/Gestures.h"
#include "Support/WorldTest.h"

namespace Quillmoor {

// Starts a new game and puts a test straight on a chosen point of the map. Open writes the
// position into the session's navigator and only then loads the scene. Map and State look into
// that scene, so they need an Open before them, while Session, Position and Layout already work
// after construction. OnScreen turns a point's resting place into the pixels that the gestures aim
// at.
class MapTest : public WorldTest {
protected:
    enum Chapter { EDGE, BRAMBLES, MARSH, LAB, DEEPWOOD };
    static constexpr int ENTRY = -1;
    static constexpr float DROP_IN = 6;

    MapTest()
    {
        content.Define("first", "template: scenes/map");
        content.Define("second", "children: []");
        world.LoadApplication(APPLICATION_CONTENT);
        Session().StartNewGame();
    }

    SessionService& Session() { return runtime.Resolve<SessionService>(); }
    const MapData& Position() { return Session().SessionNavigator().Data(); }
    MapService& Map() { return world.ActiveScene().Services().Resolve<MapService>(); }
    MapState State() { return world.FindComponent<MapBootstrap>()->CurrentState(); }

    const LocationMap& Layout(int chapter, int variant)
    {
        return runtime.Resolve<LocationStorageConfig>().GetLocationVariants(chapter).GetLocation(variant).Prototype();
    }

    // Loads the scene and runs its first frame. Every point holds its last alternative.
    void Open(int chapter, int pointIndex, int variant = 0)
    {
        MapData data{chapter, variant, pointIndex, {}, 0};
        // One entry for each point, in the layout's own order. The size becomes an int before the
        // subtraction, so three configs give 2 and a point with none gives -1, not a huge unsigned
        // number.
        for (const Ref<MapPoint>& point : Layout(chapter, variant).PointsContainer->Points) {
            data.PointsVariants.push_back(static_cast<int>(point->Configs.size()) - 1);
        }
        Session().SessionNavigator().SetupData(data);
        world.LoadScene("First").Forget();
        Step(2);
    }

    static Vec2 OnScreen(Vec3 place) { return Camera::Main().WorldToScreenPoint(place); }
    Vec2 OnScreen(int pointIndex) { return OnScreen(Map().GetPoint(pointIndex).RestingPosition()); }

    Gestures player{platform, runtime};
};

} // namespace Quillmoor
