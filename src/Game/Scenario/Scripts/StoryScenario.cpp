// What every stage script stands on: the cards of the field, and dialogue between them.
#include "Game/Scenario/Scripts/StoryScenario.h"

#include "Engine/Core/Log.h"

namespace Quillmoor {

// Runs a dialogue if its cast is complete; otherwise logs the lack and awaits the callbacks in
// their order, so that what they do to the stage still happens.
StoryScenario::StoryScenario(CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory)
    : _cardsFieldHolder(cardsFieldHolder)
    , _dialogueFactory(dialogueFactory)
{
}

Task<> StoryScenario::PlayDialogue(const DialogueConfig* config, DialogueActors actors, DialogueCallbacks callbacks)
{
    // The callbacks are not moved, because the loop below may still need them.
    const std::unique_ptr<Dialogue> dialogue = _dialogueFactory.Create(config, std::move(actors), callbacks);
    if (dialogue->IsFullyCast()) {
        co_await dialogue->Execute();
        co_return;
    }

    ReportLack("the cast of " + config->Name());
    for (const DialogueCallback& callback : callbacks) {
        co_await callback({});
    }
}

void StoryScenario::ReportLack(std::string_view what) const
{
    // Names the derived script, as typeid looks at the object's actual type.
    Log::Error("{} lacks {}", TypeName(typeid(*this)), what);
}

} // namespace Quillmoor
