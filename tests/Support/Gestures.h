// Works the widgets of a canvas through the virtual pointer, as a player would.
#pragma once

#include "Engine/Platform/VirtualPlatform.h"
#include "Engine/Runtime.h"
#include "Engine/UI/RectTransform.h"

// Turns names and paths into points on the screen and feeds moves, presses and releases to the
// platform's pointer, running a frame after each so that the game meets them one at a time. Click
// and Drag are built from these steps. The pointer and the runtime are borrowed and must outlive
// this object.
class Gestures {
public:
    Gestures(Engine::VirtualPlatform& platform, Engine::Runtime& runtime)
        : _pointer(platform.GetPointer())
        , _runtime(runtime)
    {
    }

    // By name or path, in the active scene.
    Engine::SceneObject& Find(std::string_view path) const
    {
        if (Engine::SceneObject* found = _runtime.GetWorld().ActiveScene().Root().Find(path)) {
            return *found;
        }
        throw std::logic_error("There is no object " + std::string(path));
    }

    template <class T>
    T& Get(std::string_view path) const
    {
        return *Engine::Ref<T>(Find(path).GetComponent<T>());
    }

    static Engine::Rect AreaOf(const Engine::SceneObject& object)
    {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    Engine::Rect AreaOf(std::string_view path) const { return AreaOf(Find(path)); }

    void MoveTo(Engine::Vec2 point) const
    {
        _pointer.MoveTo(point, isTouch);
        _runtime.Step();
    }

    void Press(Engine::Vec2 point) const
    {
        // Arriving and pressing share one frame, so a press on a new spot has no hovering frame
        // before it.
        _pointer.MoveTo(point, isTouch);
        _pointer.Press();
        _runtime.Step();
    }

    void Release() const
    {
        _pointer.Release();
        _runtime.Step();
    }

    void Drag(Engine::Vec2 from, Engine::Vec2 to) const
    {
        // Three frames: down at `from`, a single jump to `to`, then up.
        Press(from);
        MoveTo(to);
        Release();
    }

    void Click(Engine::Vec2 point) const
    {
        Press(point);
        Release();
    }

    void Click(std::string_view path) const { Click(AreaOf(path).Center()); }

    // Opens a dropdown and clicks an entry that is in view.
    void Choose(const std::string& dropdown, int index) const
    {
        Click(dropdown);
        // The entry is looked up after the first click has run its two frames.
        Click(AreaOf(Find(dropdown + "/Items").Child(index)).Center());
    }

    // Read at each move and press, so it may change between gestures.
    bool isTouch = false;

private:
    Engine::PointerFeed& _pointer;
    Engine::Runtime& _runtime;
};
