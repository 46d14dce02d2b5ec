// Map scripts: the two moments at which a layout may hold up the map, and the service that runs them.
#pragma once

#include "Game/Common.h"

#include <memory>

namespace Quillmoor {

class IMapScenario {
public:
    virtual ~IMapScenario() = default;

    // The map is built; the player may not choose yet.
    virtual Task<> MapInitialized() = 0;
    // A point is chosen; the pawn has not set off yet.
    virtual Task<> PathNodeSelected() = 0;
};

class BaseMapScenario : public IMapScenario {
public:
    Task<> MapInitialized() override { return CompletedTask(); }
    Task<> PathNodeSelected() override { return CompletedTask(); }
};

class BaseMapScenarioConfig : public Asset {
public:
    virtual std::unique_ptr<IMapScenario> BuildScenario(Container& container) const = 0;
};

class MapScenarioExecuteService {
public:
    explicit MapScenarioExecuteService(Container& container)
        : _container(container)
    {
    }

    // Replaces the script; no configuration means none.
    void ConstructScenario(const BaseMapScenarioConfig* config)
    {
        _scenario = config ? config->BuildScenario(_container) : nullptr;
    }

    const IMapScenario* Scenario() const { return _scenario.get(); }

    Task<> MapInitializedHandler() { return _scenario ? _scenario->MapInitialized() : CompletedTask(); }
    Task<> PathNodeSelected() { return _scenario ? _scenario->PathNodeSelected() : CompletedTask(); }

private:
    Container& _container;
    std::unique_ptr<IMapScenario> _scenario;
};

} // namespace Quillmoor
