// What every stage script stands on: the cards of the field, and dialogue between them.
//
// A script that finds its deck or its definition short of a card, a speaker or a free cell logs that and skips the
// step, so the stage goes on. It does not make up for a missing part of the scene: a template that it spawns or a
// controller that it drives, if missing, ends the hook with an error, and the stage then stays where it was.
#pragma once

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Core/Dialogue.h"
#include "Game/Scenario/AdventureScenario.h"

#include <string_view>
#include <vector>

namespace Quillmoor {

class StoryScenario : public BaseAdventureScenario {
protected:
    StoryScenario(CardsFieldHolder& cardsFieldHolder, DialogueFactory& dialogueFactory);

    CardsField& Field() const { return _cardsFieldHolder.CurrentField(); }
    HeroCard& Hero() const { return _cardsFieldHolder.Hero(); }

    // The desk's cards of one kind, face up or down, in cell order.
    template <class T = BaseCard>
    std::vector<Ref<T>> DeskCards() const
    {
        return Field().Desk ? OfKind<T>(Field().Desk->Container().GetCards()) : std::vector<Ref<T>>();
    }

    // The first desk card of this definition, if it is of this kind.
    template <class T>
    T* FindOnDesk(const BaseCardConfig* config) const
    {
        const std::vector<Ref<BaseCard>> cards = DeskCards();
        const auto found = std::ranges::find(cards, config, &BaseCard::Config);
        return found == cards.end() ? nullptr : dynamic_cast<T*>(found->Get());
    }

    template <class T>
    static std::vector<Ref<T>> OfKind(const std::vector<Ref<BaseCard>>& cards)
    {
        std::vector<Ref<T>> found;
        for (const Ref<BaseCard>& card : cards) {
            if (T* match = dynamic_cast<T*>(card.Get())) {
                found.emplace_back(match);
            }
        }
        return found;
    }

    // None past the end of the list.
    template <class T>
    static T* Nth(const std::vector<Ref<T>>& cards, std::size_t index)
    {
        return index < cards.size() ? cards[index].Get() : nullptr;
    }

    // A dialogue that is short of a speaker is skipped, but its callbacks still run.
    Task<> PlayDialogue(const DialogueConfig* config, DialogueActors actors, DialogueCallbacks callbacks = {});
    void ReportLack(std::string_view what) const;

    CardsFieldHolder& _cardsFieldHolder;
    DialogueFactory& _dialogueFactory;
};

} // namespace Quillmoor
