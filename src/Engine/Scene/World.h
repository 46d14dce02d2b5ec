// Everything that runs: the scenes, the clocks, the waits and the tweens. There is one world at a time.
#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Core/Errors.h"
#include "Engine/Events/Stream.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Content;
class TweenList;
class TypeRegistry;

// From a scene's name to the content that describes it.
using SceneTable = std::map<std::string, std::string, std::less<>>;

class World {
public:
    // `types` must outlive the world.
    World(const TypeRegistry& types, std::filesystem::path contentFolder, SceneTable scenes = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // Takes every scene down, the application's too, and then raises a fatal error that their hooks raised. Nothing
    // may run in the world after it. Done by the destructor if not before, which logs such an error instead.
    void Close();

    // The engine's own services (the world and its content among them): the parent of the application's container.
    // They outlive every scene and every definition.
    Container& Services() { return _services; }
    Content& GetContent() const { return *_content; }

    // Fills the application's scene, which lasts as long as the world and whose container is every scene's parent.
    void LoadApplication(std::string_view contentName);
    // Stops the loaded scenes at once and replaces them at the end of the frame. The task completes as the next
    // frame begins; a later request in the same frame takes its place, and it then never completes. A scene that
    // cannot be built is a fault of the game: the error, of whatever kind, ends the frame as a FatalError, which comes
    // out unless another did before it in that frame, and is then logged.
    Task<> LoadScene(std::string name);
    Task<> LoadSceneAdditive(std::string name);

    // One frame, without its input and drawing. Raises only a FatalError.
    void Step(float realDelta);
    // Raises a fatal error that was kept in this frame, for the parts of the frame outside Step.
    void RethrowFatalError() { _fatalErrors.Rethrow(); }
    // Lets what matters only to the eye catch up, for a frame that is about to be drawn.
    void PrepareToDraw() const { _drawing.Fire(); }
    const Stream<>& Drawing() const { return _drawing; }

    Scene& ApplicationScene() const { return *_scenes.front(); }
    // Where objects without a parent go: the scene loaded last in place of the others, or else the application's.
    Scene& ActiveScene() const { return *_scenes[_scenes.size() > 1 ? 1 : 0]; }
    // The application's first.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // The first component of the type in any scene, active or not. For tests and tools.
    template <class T>
    T* FindComponent() const
    {
        for (const auto& scene : _scenes) {
            if (T* found = scene->Root().GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    // For the engine's own use.
    const Stream<>& Updates() const { return _updates; }
    WaitList& Waits() { return _waits; }
    TweenList& Tweens() const { return *_tweens; }
    ComponentLoop& Components() { return _components; }
    Scene& PrototypeScene() const { return *_prototypes; }
    void ReleaseLater(std::unique_ptr<SceneObject> destroyed) { _destroyed.push_back(std::move(destroyed)); }
    // For a closed scope whose tasks may still be running.
    void ReleaseTasksLater(std::shared_ptr<Scope> closed) { _closed.push_back(std::move(closed)); }
    // For a task that must end, and may be running now.
    void FinishLater(std::shared_ptr<TaskState> task) { _ended.push_back(std::move(task)); }
    void ReleaseDestroyed();

private:
    struct SceneRequest {
        std::string name;
        bool isAdditive = false;
        TaskSource loaded;
    };

    Task<> Request(std::string name, bool isAdditive);
    void ChangeScenes();
    void BuildScene(std::string_view name, Scene& scene);
    void UnloadScenes(std::size_t kept);
    void TakeDown();

    FatalErrorSlot _fatalErrors; // First, so that the rest may raise into it while they are taken down.
    SceneTable _sceneTable;
    Subject<> _updates;
    Subject<> _drawing;
    WaitList _waits;
    ComponentLoop _components;
    Container _services;
    std::unique_ptr<Content> _content;
    std::unique_ptr<TweenList> _tweens;
    std::unique_ptr<Scene> _prototypes;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<SceneObject>> _destroyed;
    std::vector<std::shared_ptr<Scope>> _closed;
    std::vector<std::shared_ptr<TaskState>> _ended;
    std::vector<SceneRequest> _requests;
    std::vector<TaskSource> _loaded;
    std::optional<InScope> _inApplication;
};

} // namespace Engine
