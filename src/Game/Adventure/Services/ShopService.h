// Buying an offer and selling a hand card.
#pragma once

#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

class BlackScenarioTint;
class CardDestructionService;
class CardFactory;
class CardPriceTag;
class CardsFieldHolder;
struct GoldCardConfig;
class HandCollectorService;
class LockedCardsService;
class Wallet;

class CardsShopConfig : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    // What a sold card turns into, and the effect played where it stood.
    const GoldCardConfig* ScrollCardConfig = nullptr;
    Template<> SellVFX;
};

class ShopService {
public:
    ShopService(CardsFieldHolder& cardsFieldHolder, Wallet& wallet, HandCollectorService& handCollectorService,
                LockedCardsService& lockedCardsService, CardDestructionService& cardDestructionService,
                CardFactory& cardFactory, const CardsShopConfig& cardsShopConfig, BlackScenarioTint& blackTint);

    // It is an offer, and the gold is there. Room in the hand is the caller's business.
    bool CanBuyCard(const BaseCard& card) const;
    // A bought card is unlocked for the rest of the game.
    Task<> BuyCard(BaseCard& card);
    bool CanSellCard(const BaseCard& card) const { return card.Holder() == CardHolder::Hand; }
    Task<> SellCard(Ref<BaseCard> card);
    // Colours each price by whether the player can pay it.
    void UpdateShopCards();

private:
    const CardPriceTag* FindTag(const BaseCard& card) const;
    Task<> ShowScroll(Ref<BaseCard> scroll);

    CardsFieldHolder& _cardsFieldHolder;
    Wallet& _wallet;
    HandCollectorService& _handCollectorService;
    LockedCardsService& _lockedCardsService;
    CardDestructionService& _cardDestructionService;
    CardFactory& _cardFactory;
    const CardsShopConfig& _cardsShopConfig;
    BlackScenarioTint& _blackTint;
    int _allCardsPrice = 1;
};

} // namespace Quillmoor
