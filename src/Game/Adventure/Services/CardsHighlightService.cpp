// Outlines the cards that a held card can be dropped on.
#include "Game/Adventure/Services/CardsHighlightService.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"

namespace Quillmoor {

// Highlighting asks the resolver about each candidate in the current field, paired with the held
// card. Both highlighting and clearing gather the candidates afresh, so no record of outlined
// cards is kept.
CardsHighlightService::CardsHighlightService(CardsFieldHolder& cardsFieldHolder,
                                             IInteractablePairsResolverService& resolver)
    : _cardsFieldHolder(cardsFieldHolder)
    , _resolver(resolver)
{
}

void CardsHighlightService::HighlightAllInteractableWith(BaseCard& originCard)
{
    for (const Ref<BaseCard>& card : Candidates()) {
        // The held card is usually among the candidates itself and must be skipped. It is passed
        // first, as the origin of the pair.
        if (card.Get() != &originCard && _resolver.IsInteractionPossible(&originCard, card.Get())) {
            card->Highligh(false);
        }
    }
}

void CardsHighlightService::UnhighlightAll()
{
    for (const Ref<BaseCard>& card : Candidates()) {
        // Clears every candidate, outlined or not, so the caller need not say which card was held.
        card->Unhighlight();
    }
}

std::vector<Ref<BaseCard>> CardsHighlightService::Candidates() const
{
    std::vector<Ref<BaseCard>> cards;
    const auto append = [&cards](const std::vector<Ref<BaseCard>>& more) {
        cards.insert(cards.end(), more.begin(), more.end());
    };

    const CardsField& field = _cardsFieldHolder.CurrentField();
    // A shop field has no desk; the hand, functional cards and hero are expected in every field.
    if (field.Desk) {
        append(field.Desk->Container().GetCards());
    }
    append(field.Hand->Container().Cards());
    append(field.Functional->GetCards());
    cards.emplace_back(field.Hero->Hero());
    return cards;
}

} // namespace Quillmoor
