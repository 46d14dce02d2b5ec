// Buying and selling.
#include "Game/Adventure/Services/ShopService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Desk/ShopCards.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Scenario/BlackScenarioTint.h"

namespace Quillmoor {

namespace {

// Trades cards for gold in both directions. Buying withdraws the price, unlocks the card and
// passes it to the hand collector; selling swaps a hand card for a scroll, plays its scene and
// then pays _allCardsPrice, whatever the card was. Both recolour the price tags after the wallet
// changes, because the tags do not follow it by themselves here.
constexpr float TURN_DURATION = 0.2f;
constexpr float SCROLL_REST = 0.5f;

} // namespace

void CardsShopConfig::DeclareFields(Fields& fields)
{
    fields("scrollCardConfig", ScrollCardConfig);
    fields("sellVfx", SellVFX);
}

ShopService::ShopService(CardsFieldHolder& cardsFieldHolder, Wallet& wallet, HandCollectorService& handCollectorService,
                         LockedCardsService& lockedCardsService, CardDestructionService& cardDestructionService,
                         CardFactory& cardFactory, const CardsShopConfig& cardsShopConfig, BlackScenarioTint& blackTint)
    : _cardsFieldHolder(cardsFieldHolder)
    , _wallet(wallet)
    , _handCollectorService(handCollectorService)
    , _lockedCardsService(lockedCardsService)
    , _cardDestructionService(cardDestructionService)
    , _cardFactory(cardFactory)
    , _cardsShopConfig(cardsShopConfig)
    , _blackTint(blackTint)
{
}

bool ShopService::CanBuyCard(const BaseCard& card) const
{
    const CardPriceTag* tag = FindTag(card);
    return tag && _wallet.HasEnough(tag->Data.Price);
}

Task<> ShopService::BuyCard(BaseCard& card)
{
    // Passing this check also means that FindTag below finds a tag.
    if (!CanBuyCard(card)) {
        return CompletedTask();
    }

    // IsLocked was set when the offer was drawn, so the sound below can still tell a newly
    // unlocked card after UnlockCard.
    const ShopCardData offer = FindTag(card)->Data;
    _wallet.Withdraw(offer.Price);
    _lockedCardsService.UnlockCard(card.Config());
    UpdateShopCards();
    PlayEffect(BasicCardSounds().GetRandomCardBuyingSound(offer.IsLocked));
    return _handCollectorService.CollectCard(card);
}

Task<> ShopService::SellCard(Ref<BaseCard> card)
{
    if (!CanSellCard(*card)) {
        co_return;
    }

    // Not awaited: it runs beside the rotation below, which is given the same duration.
    card->GetCloseTween(TURN_DURATION);
    co_await Tweens::Rotation(*card, BaseCard::ClosedCardRotation(), {TURN_DURATION});

    // Read before the card is destroyed, since both the effect and the scroll take its place.
    const Vec3 place = card->Object().Position();
    const Quat facingUp = Euler(90, 0, 0);
    _cardsShopConfig.SellVFX.Instantiate({.position = place, .rotation = facingUp});
    BaseCard& scroll = _cardFactory.Create(_cardsShopConfig.ScrollCardConfig, false, CardHolder::None);
    // The scroll starts face down, just as the sold card has ended, so one replaces the other back
    // for back.
    scroll.Object().SetPositionAndRotation(place, BaseCard::ClosedCardRotation());
    _cardDestructionService.DestroyCardInPlace(*card).Forget();

    co_await ShowScroll(scroll);
    // The gold arrives only once the scroll's scene is over, and the tags are recoloured after it
    // to count the new balance.
    _wallet.Add(_allCardsPrice);
    UpdateShopCards();
}

void ShopService::UpdateShopCards()
{
    for (const CardPriceTagPair& offer : _cardsFieldHolder.CurrentField().Shop->Container().CardPriceTagsPairs()) {
        offer.Tag->SetAvailable(_wallet.HasEnough(offer.Tag->Data.Price));
    }
}

const CardPriceTag* ShopService::FindTag(const BaseCard& card) const
{
    // The row is asked only about cards the shop holds; others get null, which CanBuyCard takes as
    // not for sale.
    return card.Holder() == CardHolder::Shop ? _cardsFieldHolder.CurrentField().Shop->Container().GetTagFor(card)
                                             : nullptr;
}

// Holds the scroll up in the middle of the dimmed table, then pockets it.
Task<> ShopService::ShowScroll(Ref<BaseCard> scroll)
{
    _blackTint.ShowDialogueTint();
    scroll->SetOnTopRender(true);
    scroll->GetOpenTween(TURN_DURATION);
    // Keeps the height and drops the rest: from (3, 0.5, -2) the scroll glides to (0, 0.5, 0). It
    // runs beside the awaited turn below.
    Tweens::Position(*scroll, UP * scroll->Object().Position().y, {TURN_DURATION});
    co_await Tweens::Rotation(*scroll, BaseCard::OpenCardRotation(), {TURN_DURATION});
    co_await Delay(SCROLL_REST);
    _blackTint.Hide();
    co_await _cardDestructionService.DestroyCardInUsage(*scroll);
}

} // namespace Quillmoor
