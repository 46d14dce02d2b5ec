// Makes cards from their definitions.
#include "Game/Cards/Factories/CardFactory.h"

#include "Engine/Injection/Container.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/WeaponCard.h"
#include "Game/Core/Economy/Inventory.h"

namespace Quillmoor {

// Turns a card definition into a live card in a fixed order: instantiate the template, run Setup,
// then InitializeComponents, so that the last step can rely on the definition stored by Setup.
// Null input is rejected with std::invalid_argument before anything is instantiated.
CardFactory::CardFactory(Container& container)
    : _container(container)
{
}

BaseCard& CardFactory::Create(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    if (!config) {
        throw std::invalid_argument("Card config is null");
    }
    return Instantiate(*config, isOpen, cardHolder).InitializeComponents(_container);
}

BaseCard& CardFactory::CreateFromInventoryItem(const CardInventoryItem* item, bool isOpen, CardHolder cardHolder)
{
    if (!item || !item->CardConfig) {
        throw std::invalid_argument("Card item or card config is null");
    }
    BaseCard& card = Instantiate(*item->CardConfig, isOpen, cardHolder);
    const auto* weaponItem = dynamic_cast<const WeaponCardInventoryItem*>(item);
    // Durability is set after Setup and before InitializeComponents, so the components start from
    // the carried value. Both casts must succeed: any other pairing of item and card skips this
    // step and keeps what Setup gave.
    if (auto* weapon = dynamic_cast<WeaponCard*>(&card); weapon && weaponItem) {
        weapon->SetDurability(weaponItem->Durability);
    }
    return card.InitializeComponents(_container);
}

BaseCard& CardFactory::Instantiate(const BaseCardConfig& config, bool isOpen, CardHolder cardHolder)
{
    return config.CardTemplate.Instantiate({.container = &_container}).Setup(&config, isOpen, cardHolder);
}

} // namespace Quillmoor
