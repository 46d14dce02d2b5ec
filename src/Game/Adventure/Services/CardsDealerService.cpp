// The dealers of the desk, the hand, the hero and the function cards.
#include "Game/Adventure/Services/CardsDealerService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Adventure/Desk/HeroHolder.h"
#include "Game/Adventure/Desk/PlayerHand.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/DeckExitCardLockerService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/CardHolder.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Utils/TweenExt.h"

namespace Quillmoor {

namespace {

// Dealing creates a card, registers it with its holder, places it at that holder's deal point and
// returns a jump to its slot. Since registration comes before the flight, the field already knows
// a card that is still in the air. The desk and hand dealers gather their jumps into one sequence
// with growing start delays, while a single card leaves at once. No dealer keeps a field: each
// call works on whichever one is current.
Tween DealJump(BaseCard& card, Vec3 slot, const CardsAnimationsConfig& timings, float delay = 0)
{
    return TweenExt::Jump(card, slot, timings.CardDealHeighJumpt,
                          {.duration = timings.CardDealDuration, .startDelay = delay});
}

} // namespace

DeskCardsDealer::DeskCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder,
                                 AdventureNavigationService& navigation, const CardsAnimationsConfig& animationsConfig,
                                 DeckExitCardLockerService& deckExitCardLocker)
    : _cardFactory(cardFactory)
    , _cardsFieldHolder(cardsFieldHolder)
    , _navigation(navigation)
    , _animationsConfig(animationsConfig)
    , _deckExitCardLocker(deckExitCardLocker)
{
}

void DeskCardsDealer::Setup()
{
    _cardsFieldHolder.CurrentField().Desk->Setup();
}

Task<> DeskCardsDealer::DealCards()
{
    const Sequence flights = Sequence::Create();
    float delay = 0;
    for (const auto& [config, index] : _navigation.GenerateCardsAndIndexes()) {
        // A passage counts as a locked exit only on a deck that has the lock; on other decks it is
        // dealt like the rest.
        const bool isLockedExit = _deckExitCardLocker.HasExitLocker() && dynamic_cast<const PassageCardConfig*>(config);
        // The flag doubles as the open state: a locked exit is dealt face up and all other cards
        // face down.
        BaseCard& card = PutNewCard(config, isLockedExit, index);
        if (isLockedExit) {
            // The locker has to know the passage before it can later check and unlock it.
            _deckExitCardLocker.SetupDeckLocker(card);
        }
        flights.Group(FlyToCell(card, index, delay));
        // The last landing comes at (cards - 1) * offset + duration. Nine cards with an offset of
        // 0.1 and a duration of 0.5 take 0.8 + 0.5 = 1.3 seconds.
        delay += _animationsConfig.CardDealDelayOffset;
    }
    // One sound covers the whole deal, however many cards fly.
    PlayEffect(BasicCardSounds().GetRandomCardDealingSound());
    return flights;
}

Task<> DeskCardsDealer::DealCard(const BaseCardConfig* cardConfig, bool isOpen, int index)
{
    // The index is the desk cell, used both to register the card and to find its landing point.
    return FlyToCell(PutNewCard(cardConfig, isOpen, index), index, 0);
}

BaseCard& DeskCardsDealer::PutNewCard(const BaseCardConfig* cardConfig, bool isOpen, int index)
{
    BaseCard& card = _cardFactory.Create(cardConfig, isOpen, CardHolder::Desk);
    // The card must be in its cell before it flies, as searches and removals go through the desk's
    // container.
    _cardsFieldHolder.CurrentField().Desk->PutCard(card, index);
    return card;
}

Tween DeskCardsDealer::FlyToCell(BaseCard& card, int index, float delay)
{
    const CardDesk& desk = *_cardsFieldHolder.CurrentField().Desk;
    // The card gets its final facing here, because the jump is given only a target position.
    card.Object().SetPositionAndRotation(desk.DealPoint->Position(), card.FaceRotation());
    return DealJump(card, desk.Cells().GetPoint(index).Position, _animationsConfig, delay);
}

HandCardsDealer::HandCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder,
                                 InventoryService& inventoryService, const CardsAnimationsConfig& animationsConfig)
    : _cardFactory(cardFactory)
    , _cardsFieldHolder(cardsFieldHolder)
    , _inventoryService(inventoryService)
    , _animationsConfig(animationsConfig)
{
}

void HandCardsDealer::Setup()
{
    // Set up for the full capacity, not for the number of cards carried now.
    _cardsFieldHolder.CurrentField().Hand->Setup(InventoryService::Capacity);
}

Task<> HandCardsDealer::DealCards()
{
    PlayerHand& hand = *_cardsFieldHolder.CurrentField().Hand;
    // The final count is fixed before the loop, so every card flies straight to its place in the
    // finished fan. Using the hand's growing count would aim the first of three cards at the slot
    // of a lone card.
    const int count = static_cast<int>(_inventoryService.Cards().size());
    const Sequence flights = Sequence::Create();
    float delay = 0;
    for (const InventoryItem& item : _inventoryService.Cards()) {
        BaseCard& card = _cardFactory.CreateFromInventoryItem(item.get(), true, CardHolder::Hand);
        // PutCard both adds the card and gives the index that the layout needs.
        const CardPointTransform slot = hand.Layout().GetPointTrasform(hand.PutCard(card), count);
        // The slot's tilt is applied at the start, so the flight has only to move the card.
        card.Object().SetPositionAndRotation(hand.DealPoint->Position(), slot.Rotation * BaseCard::OpenCardRotation());
        flights.Group(DealJump(card, slot.Position, _animationsConfig, delay));
        delay += _animationsConfig.CardDealDelayOffset;
    }
    return flights;
}

Task<> HandCardsDealer::AlignHandCards()
{
    const PlayerHand& hand = *_cardsFieldHolder.CurrentField().Hand;
    const int count = hand.Container().Count();
    // An empty hand has no last card to raise, and back() on an empty list is undefined.
    if (count == 0) {
        co_return;
    }

    // By the end another card may be the last one, and this one gone.
    const Ref<BaseCard> raised = hand.Container().Cards().back();
    // The last card is drawn on top while the cards slide past each other.
    raised->SetOnTopRender(true);

    const TweenSettings glide{_animationsConfig.CardsHandAlignDuration};
    const Sequence moves = Sequence::Create();
    for (int i = 0; i < count; ++i) {
        BaseCard& card = *hand.Container().Cards()[i];
        // The layout depends on the count, so losing one card can shift all the others: after five
        // become four, the first card moves from slot 0 of 5 to slot 0 of 4.
        const CardPointTransform slot = hand.Layout().GetPointTrasform(i, count);
        moves.Group(Tweens::Position(card, slot.Position, glide));
        moves.Group(Tweens::Rotation(card, slot.Rotation * BaseCard::OpenCardRotation(), glide));
    }
    // The cards glide together, without the staggered starts of a deal.
    co_await moves;

    if (raised) {
        raised->SetOnTopRender(false);
    }
}

HeroCardsDealer::HeroCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder,
                                 const CardsAnimationsConfig& animationsConfig, const HeroCardConfig& heroCardConfig,
                                 CharacterStats& characterStats)
    : _cardFactory(cardFactory)
    , _cardsFieldHolder(cardsFieldHolder)
    , _animationsConfig(animationsConfig)
    , _heroCardConfig(heroCardConfig)
    , _characterStats(characterStats)
{
}

Task<> HeroCardsDealer::DealCard()
{
    // The cast to a reference throws std::bad_cast if the factory returns anything but a hero
    // card.
    auto& hero = dynamic_cast<HeroCard&>(_cardFactory.Create(&_heroCardConfig, true, CardHolder::Hero));
    // Stats are filled in before the hero is seated, so the field does not get a hero without
    // them.
    hero.SetupStats(_characterStats.GetStatsData());

    HeroHolder& seat = *_cardsFieldHolder.CurrentField().Hero;
    seat.SetHero(hero);
    hero.Object().SetPositionAndRotation(seat.DealPoint->Position(), BaseCard::OpenCardRotation());
    // The hero flies alone, so the default delay of zero applies.
    return DealJump(hero, seat.GetPointTransform().Position, _animationsConfig);
}

FunctionalCardsDealer::FunctionalCardsDealer(CardsFieldHolder& cardsFieldHolder)
    : _cardsFieldHolder(cardsFieldHolder)
{
}

void FunctionalCardsDealer::Setup()
{
    // No cards are created or flown here; the field's functional area does its own setup.
    _cardsFieldHolder.CurrentField().Functional->Setup();
}

} // namespace Quillmoor
