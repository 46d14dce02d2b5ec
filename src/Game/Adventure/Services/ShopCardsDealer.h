// Draws a shop's offers from its stock and lays them out.
#pragma once

#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Map/Configs/PointConfigs.h"

#include <vector>

namespace Quillmoor {

class CardFactory;
class CardOpenService;
class CardsAnimationsConfig;
class CardsFieldHolder;
class LockedCardsService;
class SessionService;
class ShopService;

class ShopCardsDealer {
public:
    ShopCardsDealer(CardFactory& cardFactory, CardPriceTagFactory& cardPriceTagFactory,
                    CardsFieldHolder& cardsFieldHolder, const CardsAnimationsConfig& animationsConfig,
                    SessionService& sessionService, CardOpenService& cardOpenService, ShopService& shopService,
                    LockedCardsService& lockedCardsService);

    // The row is sized by the draw, so there is nothing to prepare.
    void Setup() {}
    // Lays the offers face down, then turns them up one after another.
    Task<> DealCards();

    // One visit's offers: the unlocked ones, then the locked ones. Each kind makes up for a lack of the other.
    std::vector<ShopCardData> SelectCards(const ShopPointConfig& shopPointConfig) const;
    // Weighted picks without repeats.
    static std::vector<ShopCardData> RandomCards(std::vector<ShopItemsConfig::Item> items, int count, bool isLocked);

private:
    void LayOut(const std::vector<ShopCardData>& offers);

    CardFactory& _cardFactory;
    CardPriceTagFactory& _cardPriceTagFactory;
    CardsFieldHolder& _cardsFieldHolder;
    const CardsAnimationsConfig& _animationsConfig;
    SessionService& _sessionService;
    CardOpenService& _cardOpenService;
    ShopService& _shopService;
    LockedCardsService& _lockedCardsService;
};

} // namespace Quillmoor
