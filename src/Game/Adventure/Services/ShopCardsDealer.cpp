// Drawing and laying out a shop's offers.
#include "Game/Adventure/Services/ShopCardsDealer.h"

#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Adventure/Desk/ShopCards.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/CardHolder.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/SessionService.h"
#include "Game/Utils/WeightedPick.h"

#include <algorithm>

namespace Quillmoor {

namespace {

using Item = ShopItemsConfig::Item;

// Draws a shop's offers, sets them out face down with their price tags and then reveals them in
// turn. DealCards drives it all: SelectCards splits the stock into locked and unlocked items and
// draws from each through RandomCards, and LayOut turns the picks into cards and tags. The row has
// to be filled before prices are coloured and cards opened, since both steps walk its pairs.
constexpr float REVEAL_DELAY = 1;

} // namespace

ShopCardsDealer::ShopCardsDealer(CardFactory& cardFactory, CardPriceTagFactory& cardPriceTagFactory,
                                 CardsFieldHolder& cardsFieldHolder, const CardsAnimationsConfig& animationsConfig,
                                 SessionService& sessionService, CardOpenService& cardOpenService,
                                 ShopService& shopService, LockedCardsService& lockedCardsService)
    : _cardFactory(cardFactory)
    , _cardPriceTagFactory(cardPriceTagFactory)
    , _cardsFieldHolder(cardsFieldHolder)
    , _animationsConfig(animationsConfig)
    , _sessionService(sessionService)
    , _cardOpenService(cardOpenService)
    , _shopService(shopService)
    , _lockedCardsService(lockedCardsService)
{
}

Task<> ShopCardsDealer::DealCards()
{
    // The reference cast throws std::bad_cast if the current point is not a shop, before anything
    // is laid out.
    LayOut(SelectCards(dynamic_cast<const ShopPointConfig&>(*_sessionService.CurrentPointConfig())));
    _shopService.UpdateShopCards();

    co_await Delay(REVEAL_DELAY);
    for (const CardPriceTagPair& offer : _cardsFieldHolder.CurrentField().Shop->Container().CardPriceTagsPairs()) {
        // Openings are not awaited, so they may overlap; the delay only spaces their starts.
        _cardOpenService.OpenCard(offer.Card).Forget();
        co_await Delay(_animationsConfig.CardDealDelayOffset);
    }
}

std::vector<ShopCardData> ShopCardsDealer::SelectCards(const ShopPointConfig& shopPointConfig) const
{
    const std::vector<Item>& stock = shopPointConfig.ShopItemsConfig->Items;
    const int count = shopPointConfig.ItemsCount;
    // A stock of exactly count items passes. This bound also ensures that the locked items can
    // cover whatever the unlocked ones lack.
    if (std::ssize(stock) < count) {
        throw std::invalid_argument("Count should be less than items length");
    }
    if (count < shopPointConfig.LockedItemsCount) {
        throw std::invalid_argument("Locked cards count should be less than items count");
    }

    std::vector<Item> locked;
    std::vector<Item> unlocked;
    for (const Item& item : stock) {
        (_lockedCardsService.IsLocked(item.CardConfig) ? locked : unlocked).push_back(item);
    }
    // With count 5 and LockedItemsCount 2, a stock of 2 unlocked and 4 locked items gives min(2,
    // 3) = 2 unlocked picks and 5 - 2 = 3 locked ones. With 6 unlocked and 1 locked it gives 4 and
    // 1.
    const int wantedLocked = std::min(static_cast<int>(locked.size()), shopPointConfig.LockedItemsCount);
    const int unlockedPicks = std::min(static_cast<int>(unlocked.size()), count - wantedLocked);

    std::vector<ShopCardData> offers = RandomCards(std::move(unlocked), unlockedPicks, false);
    const std::vector<ShopCardData> novelties = RandomCards(std::move(locked), count - unlockedPicks, true);
    offers.insert(offers.end(), novelties.begin(), novelties.end());
    return offers;
}

std::vector<ShopCardData> ShopCardsDealer::RandomCards(std::vector<Item> items, int count, bool isLocked)
{
    std::vector<ShopCardData> picks;
    for (int i = 0; i < count; ++i) {
        // The total is taken anew each round because the last pick has left the list. A round that
        // finds no item adds nothing, so the result can be shorter than count.
        if (const auto item = PickByWeight(items, &Item::Weight, TotalWeight(items, &Item::Weight));
            item != items.end()) {
            // The offer is copied out first, since erase invalidates the iterator.
            picks.push_back({item->CardConfig, item->Price, isLocked});
            items.erase(item);
        }
    }
    return picks;
}

void ShopCardsDealer::LayOut(const std::vector<ShopCardData>& offers)
{
    ShopCards& row = *_cardsFieldHolder.CurrentField().Shop;
    const int count = static_cast<int>(offers.size());
    // Sized by the offers really drawn, which may be fewer than ItemsCount; the same count then
    // spaces the slots.
    row.Setup(count);
    for (const ShopCardData& offer : offers) {
        BaseCard& card = _cardFactory.Create(offer.CardConfig, false, CardHolder::Shop);
        CardPriceTag& tag = _cardPriceTagFactory.Create(offer);
        const int slot = row.PutCard(card, tag);
        card.Object().SetPositionAndRotation(row.Layout().GetPointTrasform(slot, count).Position,
                                             BaseCard::ClosedCardRotation());
        const CardPointTransform tagPoint = row.Layout().GetPriceTagPointTrasform(slot, count);
        tag.Object().SetPositionAndRotation(tagPoint.Position, tagPoint.Rotation);
    }
}

} // namespace Quillmoor
