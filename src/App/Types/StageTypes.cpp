// The stage scene, its fields and its decks.
#include "App/Types/Types.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Adventure/Core/AdventureBootstrap.h"
#include "Game/Adventure/Core/AdventureInstaller.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Adventure/Desk/CardsRowLayout.h"
#include "Game/Adventure/Desk/FunctionalCards.h"
#include "Game/Adventure/Desk/HeroHolder.h"
#include "Game/Adventure/Desk/PlayerHand.h"
#include "Game/Adventure/Desk/ShopCards.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Adventure/StateMachine/AdventureStateMachineFactory.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/DeckConfigs.h"

namespace Quillmoor {

// Adds the card stage's start-up, its desk, hand and shop components and the configs of its cards
// and decks to the registry that AllTypes passes in. The bootstrap comes with its Setup function,
// the rest of the components as types alone.
void AddStageTypes(TypeRegistry& types)
{
    // The single form works without a function too, so passing one is optional.
    types.AddComponent<AdventureInstaller>();
    types.AddComponent<AdventureBootstrap>(&AdventureBootstrap::Setup);
    types.AddComponents<CardsField, CardDesk, CardDeskCells, PlayerHand, PlayerHandLayout, HeroHolder,
                        FunctionalCards>();
    types.AddComponents<ShopCards, ShopCardsLayout, CardPriceTag, CardPriceTagFactory>();

    types.AddAsset<CardsAnimationsConfig>("Configs/Core/CardsAnimationsConfig");
    types.AddAsset<CardsResolverHintsConfig>("Configs/Core/CardsResolverHintsConfig");
    types.AddAsset<CardsShopConfig>("Configs/Core/CardsShopConfig");
    // The two kinds of deck config are separate types with separate keys, so content picks between
    // them by the key it names.
    types.AddAsset<DefaultAdventurePointDeckConfig>("Configs/Game/DefaultAdventurePointDeckConfig");
    types.AddAsset<PredefinedAdventurePointDeckConfig>("Configs/Game/PredefinedAdventurePointDeckConfig");
}

} // namespace Quillmoor
