// The registry of card-pair rules.
#include "Game/Adventure/Resolver/InteractablePairsResolverFactory.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Resolver/Resolvers/CarriedCardResolvers.h"
#include "Game/Adventure/Resolver/Resolvers/CombatResolvers.h"
#include "Game/Adventure/Resolver/Resolvers/DeskCardResolvers.h"
#include "Game/Adventure/Resolver/Resolvers/FunctionCardResolvers.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/EnemiesHitService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Adventure/Services/SpawnCardAfterDeathService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

namespace {

// Builds the starting list of rules: Create makes an empty service, and AddRules has the container
// construct each listed rule and hands it over to that service. The comma fold runs from left to
// right, so the rules are stored in the order of the template arguments. A type marked with
// IgnoreInteractablePairsResolver stops compilation.
template <class... Rules>
void AddRules(IInteractablePairsResolverService& service, Container& container)
{
    // The fold is true as soon as one type carries the mark, so a single such entry rejects the
    // whole list.
    static_assert(!(std::derived_from<Rules, IgnoreInteractablePairsResolver> || ...), "Only a script adds this rule");
    (service.AddResolver(container.Create<Rules>()), ...);
}

} // namespace

// Only a reference is kept, so the container must outlive the factory.
InteractablePairsResolverFactory::InteractablePairsResolverFactory(Container& container)
    : _container(container)
{
}

// Each call gives a new service with rules of its own, owned by the caller, so rules that a script
// adds to one do not show up in the next. A rule listed later wins a pair only with a higher
// weight, such as 2 for the exact classes against 1 for derived ones.
std::unique_ptr<IInteractablePairsResolverService> InteractablePairsResolverFactory::Create() const
{
    auto service = std::make_unique<InteractablePairsResolverService>();
    // The order decides ties.
    AddRules<AnyCardDiscardResolver, AnyCardSellResolver, ArmorHeroResolver, DetoxHeroResolver, EmptyHeroResolver,
             EnemyHeroResolver, GoldHeroResolver, HealHeroResolver, PassageHeroResolver, ToxicTrapHeroResolver,
             WeaponEnemyResolver, WeaponHeroResolver>(*service, _container);
    return service;
}

} // namespace Quillmoor
