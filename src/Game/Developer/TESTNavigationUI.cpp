// The deck counter.
#include "Game/Developer/TESTNavigationUI.h"

#include "Engine/Scene/World.h"
#include "Game/Adventure/Core/AdventureInstaller.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"

#include <fmt/core.h>

namespace Quillmoor {

// Shows which of a stage's decks the player has reached, and adds that label to the scenes that
// need it. The spawner compares the active scene's root with the last one on each update; for a
// new scene with an installer and an adventure config, it instantiates the counter with that
// scene's services. The counter writes its text at the start and again on each navigation change.
void TESTNavigationUI::DeclareFields(Fields& fields)
{
    fields("navigationTextMesh", _navigationTextMesh);
}

void TESTNavigationUI::Start()
{
    Listen(_navigation->Changed(), [this](const AdventureNavigationService&) { Refresh(); });
    Refresh();
}

void TESTNavigationUI::Refresh() const
{
    // The index counts from zero: index 0 of 5 decks reads "Deck 1/5".
    _navigationTextMesh->SetText(fmt::format("Deck {0}/{1}", _navigation->DeckIndex() + 1, _navigation->DecksCount()));
}

void DeckCounterSpawner::DeclareFields(Fields& fields)
{
    fields("counterTemplate", _counterTemplate);
}

void DeckCounterSpawner::Update()
{
    const Scene& scene = _world->ActiveScene();
    if (_seenRoot.Get() == &scene.Root()) {
        return;
    }
    // Stored before the check, so a scene without decks is examined only once.
    _seenRoot = scene.Root();
    if (scene.Root().GetComponentInChildren<AdventureInstaller>() &&
        scene.Services().Resolve<AdventureNavigationService>().AdventureConfig()) {
        _counterTemplate.Instantiate({.container = &scene.Services()});
    }
}

} // namespace Quillmoor
