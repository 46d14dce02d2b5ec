// Stage scripts: the hooks that the stage awaits, and the definition that a script is built from.
#pragma once

#include "Game/Common.h"

#include <memory>

namespace Quillmoor {

// The stage does nothing else while a hook is pending.
class IAdventureScenario {
public:
    virtual ~IAdventureScenario() = default;

    // Before the player may pick a card; also after a refused move.
    virtual Task<> PlayerTurnStarted() = 0;
    // The passage has been taken and the desk is still there.
    virtual Task<> DeckFinished() = 0;
    // After the enemies' strike and before the death test, so the hero can still be saved.
    virtual Task<> PlayerReceivedDamage() = 0;
    // Before the rule resolves the move's pair.
    virtual Task<> PreCardsInteraction() = 0;
};

class BaseAdventureScenario : public IAdventureScenario {
public:
    Task<> PlayerTurnStarted() override { return CompletedTask(); }
    Task<> DeckFinished() override { return CompletedTask(); }
    Task<> PlayerReceivedDamage() override { return CompletedTask(); }
    Task<> PreCardsInteraction() override { return CompletedTask(); }
};

class BaseAdventureScenarioConfig : public Asset {
public:
    // A new script for every deck and every visit to a shop.
    virtual std::unique_ptr<IAdventureScenario> BuildScenario(Container& container) const = 0;
};

} // namespace Quillmoor
