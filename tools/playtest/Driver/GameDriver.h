// Runs the whole game on the virtual platform, frame by frame, and tells where it stands.
#pragma once

#include "App/App.h"
#include "Driver/Visit.h"
#include "Engine/Platform/VirtualPlatform.h"

namespace Quillmoor {
class DialogueBoxUI;
class MapBootstrap;
} // namespace Quillmoor

namespace Quillmoor::Playtest {

enum class Place { Starting, Menu, Map, Stage };

// Watches without acting.
class IObserver {
public:
    virtual ~IObserver() = default;

    // After the frame in which the scene was loaded.
    virtual void OnSceneEntered() {}
    virtual void OnFrameEnded() {}
    // Just before the pointer goes down.
    virtual void OnPressing() {}
    virtual void OnMove(const MoveRecord&) {}
};

class GameDriver {
public:
    // Without a data folder it has a temporary one.
    explicit GameDriver(VirtualPlatformOptions device = {}, Folders folders = FindFolders());
    ~GameDriver();

    // The observer must stay for as long as frames are run.
    void AddObserver(IObserver& observer) { _observers.push_back(&observer); }

    // A game that quits is started again.
    void Step(int frames = 1);
    void Wait(float seconds);
    // Drops the game as if its process were killed, and starts it again on what it had stored.
    void Restart();
    // The time played, pauses and restarts included.
    double Seconds() const { return static_cast<double>(_frames) * _device.step; }

    // A finger on a phone, and otherwise the mouse.
    void MovePointer(Vec2 position);
    void Press(PointerButton button = PointerButton::Main);
    void Release(PointerButton button = PointerButton::Main);
    void Scroll(float notches);
    bool IsPhone() const { return _device.isPhone; }
    Vec2 ScreenSize() const { return {_device.width, _device.height}; }

    App& Game() const { return *_app; }
    // A service of the current scene or of the application.
    template <class T>
    T& Service() const
    {
        return _app->GetWorld().ActiveScene().Services().Resolve<T>();
    }
    Place CurrentPlace() const { return _place; }
    // Whether the map is shown and a press on a point would choose it.
    bool AwaitsPoint() const;
    bool AwaitsMove() const { return _visit && _visit->AwaitsMove(); }
    // None outside a stage or shop.
    Visit* CurrentVisit() const { return _visit.get(); }
    // The speech box, while it is shown.
    const DialogueBoxUI* Speech() const;
    // The class of the current stage's or map's script, if there is one.
    const std::type_info* ScriptType() const;
    int Chapter() const;

private:
    void EnterScene();

    VirtualPlatformOptions _device;
    Folders _folders;
    std::optional<VirtualPlatform> _folderKeeper; // Its temporary folder outlives every restart.
    std::unique_ptr<VirtualPlatform> _platform;
    std::unique_ptr<App> _app;
    std::vector<IObserver*> _observers;
    std::int64_t _frames = 0;

    std::shared_ptr<Scope> _scene;
    Place _place = Place::Starting;
    Ref<MapBootstrap> _map;
    Ref<DialogueBoxUI> _speechBox;
    std::unique_ptr<Visit> _visit;
};

} // namespace Quillmoor::Playtest
