// Cards, their views and their definitions.
#include "App/Types/Types.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Configs/CardHintElement.h"
#include "Game/Cards/Configs/CardsStorageConfig.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/PassageCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Cards/Model/ToxicityEnemyAbility.h"
#include "Game/Cards/Model/WeaponCard.h"
#include "Game/Cards/View/CardDynamicProps.h"
#include "Game/Cards/View/CardViews.h"
#include "Game/Cards/View/DeckExitCardLocker.h"
#include "Game/Cards/View/Resonator.h"
#include "Game/Core/Economy/DynamicDataService.h"

namespace Quillmoor {

// Adds the cards, their views, some helpers of the view and the card assets to the registry that
// AllTypes passes in. Cards, views and configs are parallel lists of separate types, so a new kind
// of card may need an entry in each. Nothing here links a card to its view or config.
void AddCardTypes(TypeRegistry& types)
{
    // The thirteen kinds stand in the same order here and in the list of views; NPC_Card
    // corresponds to NPCCardView.
    types.AddComponents<ArmorCard, DetoxCard, DiscardCard, EmptyCard, EnemyCard, GoldCard, HealCard, HeroCard, NPC_Card,
                        PassageCard, SellCard, ToxicTrapCard, WeaponCard>();
    types.AddComponents<ArmorCardView, DetoxCardView, DiscardCardView, EmptyCardView, EnemyCardView, GoldCardView,
                        HealCardView, HeroCardView, NPCCardView, PassageCardView, SellCardView, ToxicTrapCardView,
                        WeaponCardView>();
    types.AddComponents<CardDynamicProps, DeckExitCardLocker, DeckExitCardLockerView, Resonator>();

    // Twelve of the thirteen kinds have a config in this list: SellCard has none.
    types.AddAsset<ArmorCardConfig>("Configs/Cards/ArmorCardConfig");
    types.AddAsset<DetoxCardConfig>("Configs/Cards/DetoxCardConfig");
    types.AddAsset<DiscardCardConfig>("Configs/Cards/DiscardCardConfig");
    types.AddAsset<EmptyCardConfig>("Configs/Cards/EmptyCardConfig");
    types.AddAsset<EnemyCardConfig>("Configs/Cards/EnemyCardConfig");
    types.AddAsset<GoldCardConfig>("Configs/Cards/GoldCardConfig");
    types.AddAsset<HealCardConfig>("Configs/Cards/HealCardConfig");
    types.AddAsset<HeroCardConfig>("Configs/Cards/HeroCardConfig");
    types.AddAsset<NPCCardConfig>("Configs/Cards/NPCCardConfig");
    types.AddAsset<PassageCardConfig>("Configs/Cards/PassageCardConfig");
    types.AddAsset<ToxicTrapCardConfig>("Configs/Cards/ToxicTrapCardConfig");
    types.AddAsset<WeaponCardConfig>("Configs/Cards/WeaponCardConfig");
    // This key stands without the folder-like prefix that the others here carry, so it can't be
    // derived from their pattern.
    types.AddAsset<ToxicEnemyAbilityData>("ToxicEnemyAbilityData");
    types.AddAsset<CardHintElement>("Configs/Hints/CardHintElement");
    types.AddAsset<CardsStorageConfig>("Configs/Game/CardsStorageConfig");
}

} // namespace Quillmoor
