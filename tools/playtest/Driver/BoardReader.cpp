// Reads the board from its cards.
#include "Driver/BoardReader.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Cards/Model/PassageCard.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Cards/Model/WeaponCard.h"
#include "Game/Core/Economy/Wallet.h"

namespace Quillmoor::Playtest {
namespace {

// The card's kind and the numbers of that kind.
CardFacts ReadKind(const BaseCard& card)
{
    // Each branch fills only the numbers of its own kind and leaves the rest at their defaults.
    // The id, isOpen and isPickable are not set here; Describe adds them afterwards.
    if (const auto* heal = dynamic_cast<const HealCard*>(&card)) {
        return {.kind = Kind::Heal, .amount = heal->Amount()};
    }
    if (const auto* armor = dynamic_cast<const ArmorCard*>(&card)) {
        return {.kind = Kind::Armor, .amount = armor->Amount()};
    }
    if (const auto* detox = dynamic_cast<const DetoxCard*>(&card)) {
        return {.kind = Kind::Detox, .amount = detox->Amount()};
    }
    if (const auto* gold = dynamic_cast<const GoldCard*>(&card)) {
        return {.kind = Kind::Gold, .amount = gold->Amount()};
    }
    if (const auto* weapon = dynamic_cast<const WeaponCard*>(&card)) {
        return {.kind = Kind::Weapon,
                .damage = weapon->Damage(),
                .durability = weapon->Durability().Value(),
                .noDamageBack = weapon->NoDamageBack()};
    }
    if (const auto* enemy = dynamic_cast<const EnemyCard*>(&card)) {
        // The ability is read only once it is known to be Toxicity, so an enemy with another
        // ability, or with none, reports 0.
        return {.kind = Kind::Enemy,
                .damage = enemy->Damage(),
                .health = enemy->Health().Value(),
                .toxicity = enemy->HasAbility(EnemyAbilityType::Toxicity) ? enemy->Ability()->Value() : 0};
    }
    if (const auto* trap = dynamic_cast<const ToxicTrapCard*>(&card)) {
        return {.kind = Kind::Trap, .toxicity = trap->Toxicity()};
    }
    if (const auto* passage = dynamic_cast<const PassageCard*>(&card)) {
        return {.kind = Kind::Passage, .isLocked = passage->IsLocked()};
    }
    if (dynamic_cast<const EmptyCard*>(&card)) {
        return {.kind = Kind::Empty};
    }
    if (dynamic_cast<const DiscardCard*>(&card)) {
        return {.kind = Kind::Discard};
    }
    if (dynamic_cast<const SellCard*>(&card)) {
        return {.kind = Kind::Sell};
    }
    if (dynamic_cast<const NPC_Card*>(&card)) {
        return {.kind = Kind::Npc};
    }
    // A card class without a branch above stops the read. Returning Unknown instead would pass it
    // off as a face-down card.
    throw std::logic_error("The playtester does not know the kind of " + card.Object().Name());
}

} // namespace

BoardReader::BoardReader(const CardsFieldHolder& cardsFieldHolder, const Wallet& wallet)
    : _cardsFieldHolder(cardsFieldHolder)
    , _wallet(wallet)
{
}

// Not const, because describing a card seen for the first time gives it an id. The numbers of
// face-down cards are read as well; hiding them is left to Board::Concealed.
Board BoardReader::Read()
{
    const CardsField& field = _cardsFieldHolder.CurrentField();
    const HeroCard& hero = _cardsFieldHolder.Hero();

    Board board;
    board.isShop = static_cast<bool>(field.Shop);
    board.gold = _wallet.Gold().Value();
    board.hero = {.health = hero.Health().Value(),
                  .maxHealth = hero.Health().MaxValue(),
                  .armor = hero.Armor().Value(),
                  .toxicity = hero.Toxicity().Value(),
                  .maxToxicity = hero.Toxicity().MaxValue(),
                  .isPickable = hero.ColliderIsActive()};
    // A field may lack a desk or a shop, so both are tested. The hand and the function cards are
    // used without a test and must exist.
    if (field.Desk) {
        board.width = field.Desk->Cells().Dimension.x;
        for (int cell = 0; cell < field.Desk->Cells().CellsCount(); ++cell) {
            BaseCard* card = field.Desk->Container().GetCard(cell);
            // An empty cell still takes a place, so that an index into the desk remains the cell's
            // number.
            board.desk.push_back(card ? std::optional(Describe(*card)) : std::nullopt);
        }
    }
    for (const Ref<BaseCard>& card : field.Hand->Container().Cards()) {
        board.hand.push_back(Describe(*card));
    }
    if (field.Shop) {
        for (const auto& [card, tag] : field.Shop->Container().CardPriceTagsPairs()) {
            // Describe leaves the price unset, so only the cards in offers get one.
            board.offers.emplace_back(Describe(*card)).price = tag->Data.Price;
        }
    }
    for (const Ref<BaseCard>& card : field.Functional->GetCards()) {
        board.functions.push_back(Describe(*card));
    }
    return board;
}

// Ids follow the order in which cards are first met. With only the null first place filled, a new
// card is not found, gets id 1 and is appended at index 1; the next new one gets 2. Places are
// never removed, so an id never shifts.
int BoardReader::IdOf(BaseCard& card)
{
    if (card.Holder() == CardHolder::Hero) {
        return HERO_ID;
    }
    // The address is compared with what each Ref still points to. A destroyed card's place gives
    // null, so it cannot match a new card, even one created at the same address.
    const auto id = std::ranges::find(_cardsById, &card, &Ref<BaseCard>::Get) - _cardsById.begin();
    if (id == std::ssize(_cardsById)) {
        _cardsById.emplace_back(card);
    }
    return static_cast<int>(id);
}

BaseCard* BoardReader::CardOf(int id) const
{
    // The hero is asked of the holder, as place 0 holds only null. An id that was never given out
    // makes at() throw.
    return id == HERO_ID ? &_cardsFieldHolder.Hero() : _cardsById.at(static_cast<std::size_t>(id)).Get();
}

CardFacts BoardReader::Describe(BaseCard& card)
{
    CardFacts facts = ReadKind(card);
    facts.id = IdOf(card);
    facts.isOpen = card.IsOpen();
    facts.isPickable = card.ColliderIsActive();
    return facts;
}

} // namespace Quillmoor::Playtest
