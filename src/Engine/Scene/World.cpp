// The frame loop's game side, and scene changes.
#include "Engine/Scene/World.h"

#include "Engine/Assets/Content.h"
#include "Engine/Assets/ObjectBuilder.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/TweenState.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Runs one world, which other code reaches through World::Current. Step takes a frame through a
// fixed order of stages, then frees what was destroyed and changes scenes. Loading only queues a
// request: ChangeScenes builds the scene at the end of the frame, and the next Step completes its
// task. Fatal errors kept during a frame come out at its end, or earlier if a scene cannot be
// built.
World* currentWorld = nullptr;

FatalError CouldNotBuild(const Scene& scene, const std::exception_ptr& error)
{
    return FatalError(fmt::format("The scene {} could not be built: {}", scene.Name(), DescribeError(error)));
}

} // namespace

const Stream<>& EveryUpdate()
{
    return World::Current().Updates();
}

World::World(const TypeRegistry& types, std::filesystem::path contentFolder, SceneTable scenes)
    : _sceneTable(std::move(scenes))
    , _content(std::make_unique<Content>(types, std::move(contentFolder)))
    , _tweens(std::make_unique<TweenList>())
{
    // Throwing here leaves the existing world current, as the destructor of an unfinished world
    // does not run.
    if (currentWorld) {
        throw std::logic_error("There is a world already");
    }
    currentWorld = this;
    Time::Reset();
    _services.BindInstance<World>(*this);
    _services.BindInstance<Content>(*_content);
    // Kept out of _scenes, so FindComponent and UnloadScenes pass it by.
    _prototypes = std::make_unique<Scene>("Prototypes", nullptr, false);
    // Has to be the first entry: ApplicationScene reads the front, and UnloadScenes(1) spares it.
    _scenes.push_back(std::make_unique<Scene>("Application", &_services));
    _inApplication.emplace(ApplicationScene().Lifetime());
}

World::~World()
{
    TakeDown();
    _prototypes.reset();
    _tweens.reset();
    _content.reset();
    // Cleared last, because destroying objects asks for the current world.
    currentWorld = nullptr;
}

void World::Close()
{
    TakeDown();
    RethrowFatalError();
}

void World::TakeDown()
{
    // Every scene's scope closes before the first scene's hooks run below. After an earlier Close
    // the list is empty and this does nothing.
    for (const auto& scene : _scenes) {
        scene->Lifetime()->Close();
    }
    _requests.clear();
    UnloadScenes(0);
    _inApplication.reset();
}

World& World::Current()
{
    if (!currentWorld) {
        throw std::logic_error("There is no world");
    }
    return *currentWorld;
}

void World::LoadApplication(std::string_view contentName)
{
    BuildScene(contentName, ApplicationScene());
    RethrowFatalError();
}

void World::BuildScene(std::string_view contentName, Scene& scene)
{
    try {
        ObjectBuilder::BuildScene(_content->Node(contentName), scene);
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        // An error that is fatal already keeps its own text; any other is wrapped with the scene's
        // name.
        if (!IsFatal(error)) {
            error = std::make_exception_ptr(CouldNotBuild(scene, error));
        }
        // The frame ends here. A fatal error raised earlier in it still comes out first, and this one is logged.
        ReportError(error);
        RethrowFatalError();
        // It came out before, through another road, and still no half-built scene may run.
        throw CouldNotBuild(scene, error);
    }
}

Task<> World::LoadScene(std::string name)
{
    return Request(std::move(name), false);
}

Task<> World::LoadSceneAdditive(std::string name)
{
    return Request(std::move(name), true);
}

Task<> World::Request(std::string name, bool isAdditive)
{
    // Thrown from the call itself, not through a task.
    if (!_sceneTable.contains(name)) {
        throw std::invalid_argument("There is no scene named " + name);
    }
    if (!isAdditive) {
        // Earlier requests go, additive ones too. An additive request made after this one stays
        // and is built after it.
        _requests.clear();
        // Starts at 1 to spare the application. Only the scopes close now; the objects stay until
        // ChangeScenes.
        for (std::size_t i = 1; i < _scenes.size(); ++i) {
            _scenes[i]->Lifetime()->Close();
        }
    }
    return _requests.emplace_back(std::move(name), isAdditive).loaded.GetTask();
}

void World::Step(float realDelta)
{
    Time::Advance(realDelta);
    // The list is emptied first, so whatever is added meanwhile waits for the next frame.
    for (const TaskSource& loaded : std::exchange(_loaded, {})) {
        loaded.Complete();
    }

    _updates.Fire();
    _components.Start();
    _components.Update();
    _tweens->Update();
    _components.Animate();
    _waits.Update();
    // Runs after the tweens and waits, so it sees what they changed in this frame.
    _components.LateUpdate();
    ReleaseDestroyed();
    ChangeScenes();

    // What was made in this frame is drawn in its starting state.
    _components.Start();
    _tweens->ShowNew();
    RethrowFatalError();
}

void World::ReleaseDestroyed()
{
    // Resumed waiters may destroy more, or fail.
    while (!_destroyed.empty() || !_closed.empty() || !_ended.empty()) {
        // Each list is swapped for an empty one before it is walked. New entries land in the
        // member and are taken by the next pass.
        for (const std::shared_ptr<Scope>& scope : std::exchange(_closed, {})) {
            scope->ReleaseTasks();
        }
        for (const std::shared_ptr<TaskState>& task : std::exchange(_ended, {})) {
            task->Finish();
        }
        // Held until the end of the pass, so the objects still exist while Prune runs.
        const std::vector<std::unique_ptr<SceneObject>> objects = std::exchange(_destroyed, {});
        for (const auto& object : objects) {
            ReleaseTasks(*object);
        }
        _components.Prune();
    }
}

void World::ChangeScenes()
{
    // A request made while these scenes are built waits for the next frame.
    for (const SceneRequest& request : std::exchange(_requests, {})) {
        if (!request.isAdditive) {
            UnloadScenes(1);
            // A changed time scale does not carry over into the new scene.
            Time::SetScale(1);
        }
        // Listed before it is built, so that code running during the build finds it among the
        // scenes.
        Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(request.name, &ApplicationScene().Services()));
        BuildScene(_sceneTable.at(request.name), scene);
        // Reached only if the build succeeded; otherwise the exception leaves and the task does
        // not complete.
        _loaded.push_back(request.loaded);
    }
}

void World::UnloadScenes(std::size_t kept)
{
    while (_scenes.size() > kept) {
        // A root has no parent, so Destroy does not hand it to ReleaseLater; it goes with its
        // scene at the end of this pass.
        _scenes.back()->Root().Destroy(); // Its hooks still find it among the scenes.
        const std::unique_ptr<Scene> scene = std::move(_scenes.back());
        _scenes.pop_back();
    }
}

} // namespace Engine
