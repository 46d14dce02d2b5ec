// The dealers, which put a stage's cards on the desk, in the hand and on the hero's seat.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class AdventureNavigationService;
class BaseCard;
struct BaseCardConfig;
class CardFactory;
class CardsAnimationsConfig;
class CardsFieldHolder;
class CharacterStats;
class DeckExitCardLockerService;
struct HeroCardConfig;
class InventoryService;

// A card that cannot be dealt raises its error inside the call, not through the task.
class DeskCardsDealer {
public:
    DeskCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder,
                    AdventureNavigationService& navigation, const CardsAnimationsConfig& animationsConfig,
                    DeckExitCardLockerService& deckExitCardLocker);

    void Setup();
    // The current deck. Both tasks end when the last card has landed.
    Task<> DealCards();
    Task<> DealCard(const BaseCardConfig* cardConfig, bool isOpen, int index);

private:
    BaseCard& PutNewCard(const BaseCardConfig* cardConfig, bool isOpen, int index);
    Tween FlyToCell(BaseCard& card, int index, float delay);

    CardFactory& _cardFactory;
    CardsFieldHolder& _cardsFieldHolder;
    AdventureNavigationService& _navigation;
    const CardsAnimationsConfig& _animationsConfig;
    DeckExitCardLockerService& _deckExitCardLocker;
};

class HandCardsDealer {
public:
    HandCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder, InventoryService& inventoryService,
                    const CardsAnimationsConfig& animationsConfig);

    void Setup();
    // The carried cards.
    Task<> DealCards();
    // Moves every hand card to its slot in the fan.
    Task<> AlignHandCards();

private:
    CardFactory& _cardFactory;
    CardsFieldHolder& _cardsFieldHolder;
    InventoryService& _inventoryService;
    const CardsAnimationsConfig& _animationsConfig;
};

class HeroCardsDealer {
public:
    HeroCardsDealer(CardFactory& cardFactory, CardsFieldHolder& cardsFieldHolder,
                    const CardsAnimationsConfig& animationsConfig, const HeroCardConfig& heroCardConfig,
                    CharacterStats& characterStats);

    Task<> DealCard();

private:
    CardFactory& _cardFactory;
    CardsFieldHolder& _cardsFieldHolder;
    const CardsAnimationsConfig& _animationsConfig;
    const HeroCardConfig& _heroCardConfig;
    CharacterStats& _characterStats;
};

class FunctionalCardsDealer {
public:
    explicit FunctionalCardsDealer(CardsFieldHolder& cardsFieldHolder);

    void Setup();

private:
    CardsFieldHolder& _cardsFieldHolder;
};

} // namespace Quillmoor
