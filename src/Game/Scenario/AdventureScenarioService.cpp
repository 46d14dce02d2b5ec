// Holds the current deck's script.
#include "Game/Scenario/AdventureScenarioService.h"

namespace Quillmoor {

// Builds the current deck's script and forwards the stage's hooks to it; without a script a hook
// completes at once.
AdventureScenarioService::AdventureScenarioService(Container& container)
    : _container(container)
{
}

void AdventureScenarioService::ConstructScenario(const BaseAdventureScenarioConfig* scenarioConfig)
{
    // Earlier scripts stay in _builtScenarios, so building a new one does not destroy a script
    // whose hook is still running.
    _scenario =
        scenarioConfig ? _builtScenarios.emplace_back(scenarioConfig->BuildScenario(_container)).get() : nullptr;
}

Task<> AdventureScenarioService::Call(Task<> (IAdventureScenario::*hook)())
{
    _lastHook = _scenario ? (_scenario->*hook)() : CompletedTask();
    return _lastHook;
}

} // namespace Quillmoor
