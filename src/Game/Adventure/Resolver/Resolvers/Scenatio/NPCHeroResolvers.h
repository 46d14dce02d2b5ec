// What a tap on a character does, once a script has added one of these rules.
#pragma once

#include "Game/Adventure/Resolver/InteractablePairsResolver.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/SimpleCards.h"

namespace Quillmoor {

class NPCHeroResolver : public BaseInteractablePairResolver<NPC_Card, HeroCard>,
                        public IgnoreInteractablePairsResolver {
    ResolveResult IsPossible(const NPC_Card& card, const HeroCard& hero) const override;
};

// The character leads the way out, as a passage does.
class NPCHeroPassageResolver : public NPCHeroResolver {
public:
    explicit NPCHeroPassageResolver(TurnEndService& turnEndService);

private:
    Task<> Resolve(NPC_Card& card, HeroCard& hero) override;

    TurnEndService& _turnEndService;
};

// The card is taken along.
class ResonatorNPCHeroPassageResolver : public NPCHeroResolver {
public:
    explicit ResonatorNPCHeroPassageResolver(CardDestructionService& cardDestructionService);

private:
    Task<> Resolve(NPC_Card& card, HeroCard& hero) override;

    CardDestructionService& _cardDestructionService;
};

} // namespace Quillmoor
