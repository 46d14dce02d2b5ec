// Holds the current deck's script and passes the stage's hooks on to it.
#pragma once

#include "Game/Scenario/AdventureScenario.h"

#include <memory>
#include <vector>

namespace Quillmoor {

class AdventureScenarioService {
public:
    explicit AdventureScenarioService(Container& container);

    // With no definition there is no script, and every hook completes at once.
    void ConstructScenario(const BaseAdventureScenarioConfig* scenarioConfig);
    const IAdventureScenario* Scenario() const { return _scenario; }
    // The states await their hooks themselves; this is for watching the stage from outside, as the playtester does.
    bool IsHookPending() const { return !_lastHook.IsDone(); }

    Task<> PlayerTurnStarted() { return Call(&IAdventureScenario::PlayerTurnStarted); }
    Task<> DeckFinished() { return Call(&IAdventureScenario::DeckFinished); }
    Task<> PlayerReceivedDamage() { return Call(&IAdventureScenario::PlayerReceivedDamage); }
    Task<> PreCardsInteraction() { return Call(&IAdventureScenario::PreCardsInteraction); }

private:
    Task<> Call(Task<> (IAdventureScenario::*hook)());

    Container& _container;
    IAdventureScenario* _scenario = nullptr;
    Task<> _lastHook = CompletedTask();
    // A replaced script gets no more hooks, but stays in memory for the tasks it may have left running.
    std::vector<std::unique_ptr<IAdventureScenario>> _builtScenarios;
};

} // namespace Quillmoor
