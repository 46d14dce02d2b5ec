// Takes the real game straight to the scenes that are measured.
#pragma once

#include "App/App.h"

#include <functional>
#include <string>

namespace Quillmoor::Bench {

class Tour {
public:
    static constexpr int CHAPTERS = 5;

    // Starts the game and shows its menu.
    explicit Tour(Engine::Platform& platform);

    App& Game() { return _app; }

    // Each of these returns when the first frame of the new scene has been drawn.
    void StartRun(int chapter);
    void EnterPoint(const std::string& point);
    void ReturnToMap(int chapter);
    void ReturnToMenu();

    // From a map to a stage with every cell of the desk face up and a full hand, at rest.
    void EnterFullStage();
    // From a map to a stage and the shop of the chapter and back to its map, calling `stay` in each scene.
    void VisitChapter(int chapter, const std::function<void()>& stay);

    // One whole frame, on any platform.
    void ShowFrame();
    // Lets the scene's opening play out. Off screen only so many of its frames are drawn.
    void Settle(int glimpses = 6);

private:
    void AwaitScene(const std::string& name);
    void Pass(float seconds);
    void SetChapter(int chapter);

    Engine::Platform& _platform;
    App _app;
};

} // namespace Quillmoor::Bench
