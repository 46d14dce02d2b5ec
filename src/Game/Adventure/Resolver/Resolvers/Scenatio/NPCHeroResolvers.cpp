// The rules of a character with the hero.
#include "Game/Adventure/Resolver/Resolvers/Scenatio/NPCHeroResolvers.h"

namespace Quillmoor {

// Lets the hero meet a character only when its card is face up, and then either ends the turn
// through a passage or uses the card up. Both Resolve methods test IsOpen again and do nothing for
// a face-down card.
ResolveResult NPCHeroResolver::IsPossible(const NPC_Card& card, const HeroCard&) const
{
    return card.IsOpen() ? ResolveResult::Ok : ResolveResult::Fail;
}

NPCHeroPassageResolver::NPCHeroPassageResolver(TurnEndService& turnEndService)
    : _turnEndService(turnEndService)
{
}

Task<> NPCHeroPassageResolver::Resolve(NPC_Card& card, HeroCard&)
{
    if (card.IsOpen()) {
        _turnEndService.MarkTurnFinished();
        _turnEndService.MarkPassage();
    }
    return CompletedTask();
}

ResonatorNPCHeroPassageResolver::ResonatorNPCHeroPassageResolver(CardDestructionService& cardDestructionService)
    : _cardDestructionService(cardDestructionService)
{
}

Task<> ResonatorNPCHeroPassageResolver::Resolve(NPC_Card& card, HeroCard&)
{
    // Both branches yield a task, so the caller can await the result either way.
    return card.IsOpen() ? _cardDestructionService.DestroyCardInUsage(card) : CompletedTask();
}

} // namespace Quillmoor
