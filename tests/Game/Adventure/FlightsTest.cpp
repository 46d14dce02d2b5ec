// Cards on their way between the places of the field, what is heard as they go, and how a shop shows its offers and a
// sale.
#include "Engine/Assets/Content.h"
#include "Engine/Core/Time.h"
#include "Engine/Events/Stream.h"
#include "Engine/Graphics/Renderer.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/ShopCards.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Cards/Model/CardHolder.h"
#include "Game/Cards/Model/ObjectLayers.h"
#include "Game/Cards/Model/SimpleCards.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Support/HeardEffects.h"
#include "Support/StageTest.h"

#include <set>

using namespace Quillmoor;

namespace {

constexpr double FRAME = 1.0 / 60; // The fixture's step, and so how finely a moment can be told.
const Quat FACE_UP = NO_ROTATION;
const Quat FACE_DOWN = Euler(0, 0, 180);
// Where the field templates put the hand's deal point, and the deck's, which the desk and the shop row share.
const Vec3 HAND_DEAL_POINT(-6, 0, -11);
const Vec3 DECK_DEAL_POINT(0, 0, 12);

bool Faces(Quat rotation, Quat face)
{
    return std::abs(glm::dot(rotation, face)) > 0.9999f;
}

class Flights : public StageTest {
protected:
    // Looks at the game as each frame from now on begins, before anything in it has moved.
    void Watch(std::function<void()> look) { _watch = EveryUpdate().Subscribe(std::move(look)); }

    const CardsAnimationsConfig& timings = content.Load<CardsAnimationsConfig>("config/card_animations");

private:
    Subscription _watch;
};

} // namespace

TEST_F(Flights, ADeckLeavesCardByCardToOneSoundAndPlayResumesOnceTheLastHasLanded)
{
    EnterStage("gate ; ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 | | hp5");
    constexpr int COUNT = 8;
    const Ref<BaseCard> gate = CardAt("d0");
    const CardDesk& desk = *Field().Desk;

    // When card k of the next deck left the deal point and stood in its cell, and when the player had the turn.
    std::vector<double> left(COUNT, -1);
    std::vector<double> landed(COUNT, -1);
    double turn = -1;
    int dealingSounds = 0;
    Watch([&] {
        const int sounds = CountFrom(HeardEffects(), BasicCardSounds().CardDealingSounds);
        for (int k = 0; k < COUNT; ++k) {
            if (gate || !desk.Container().GetCard(k)) {
                return; // The first deck is still being swept away.
            }
        }
        dealingSounds += sounds;
        const double now = Time::Now();
        for (int k = 0; k < COUNT; ++k) {
            const Vec3 position = desk.Container().GetCard(k)->Object().Position();
            if (left[k] < 0 && glm::distance(position, DECK_DEAL_POINT) > 1e-4f) {
                left[k] = now;
            }
            if (landed[k] < 0 && glm::distance(position, desk.Cells().GetPoint(k).Position) < 1e-4f) {
                landed[k] = now;
            }
        }
        if (turn < 0 && State() == AdventureState::Selection) {
            turn = now;
        }
    });
    Play("d0");
    StepUntil([&] { return landed.back() >= 0; });

    EXPECT_EQ(dealingSounds, 1);
    for (int k = 0; k < COUNT; ++k) {
        EXPECT_NEAR(left[k] - left[0], k * timings.CardDealDelayOffset, FRAME) << k;
        EXPECT_NEAR(landed[k] - left[k], timings.CardDealDuration, FRAME) << k;
    }
    // Neither the script nor the pointer has the turn while a card is in the air.
    EXPECT_GE(turn, landed.back());
    EXPECT_NEAR(turn, landed.back(), FRAME);
    EXPECT_EQ(Board(), "?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 ?heal1 | | hp5");
}

TEST_F(Flights, AShopTurnsItsOffersUpOneByOneASecondAfterLayingThemDown)
{
    constexpr int COUNT = 3;
    double laid = -1;
    std::vector<double> opened(COUNT, -1);
    bool isEveryClosedOfferFaceDown = true;
    Watch([&] {
        const ShopCards* row = app.GetWorld().FindComponent<ShopCards>();
        if (!row || row->Container().Count() < COUNT) {
            return;
        }
        const double now = Time::Now();
        if (laid < 0) {
            laid = now;
        }
        const std::vector<CardPriceTagPair> offers = row->Container().CardPriceTagsPairs();
        for (int k = 0; k < COUNT; ++k) {
            const BaseCard& offer = *offers[k].Card;
            if (opened[k] < 0 && offer.IsOpen()) {
                opened[k] = now;
            }
            isEveryClosedOfferFaceDown &= offer.IsOpen() || Faces(offer.Object().Rotation(), FACE_DOWN);
        }
    });
    EnterShop("heal1@1 heal2@1 heal3@1 | | hp5");

    for (int k = 0; k < COUNT; ++k) {
        EXPECT_NEAR(opened[k] - laid, 1 + k * timings.CardDealDelayOffset, FRAME) << k;
        EXPECT_TRUE(Faces(CardAt("o" + std::to_string(k)).Object().Rotation(), FACE_UP)) << k;
    }
    EXPECT_TRUE(isEveryClosedOfferFaceDown);
}

TEST_F(Flights, ASaleDimsTheTableWhileTheScrollIsHeldUpAndNotWhileItIsPocketed)
{
    EnterShop("heal3@9 | heal1 | hp5");
    const BlackScenarioTint& tint = *app.GetWorld().FindComponent<BlackScenarioTint>();
    const Wallet& wallet = Get<Wallet>();
    double dimmed = -1;
    double lit = -1;
    double paid = -1;
    std::set<int> scrollLayersWhileDimmed;
    Watch([&] {
        const double now = Time::Now();
        if (tint.Object().IsActive()) {
            dimmed = dimmed < 0 ? now : dimmed;
            if (const GoldCard* scroll = app.GetWorld().FindComponent<GoldCard>()) {
                scrollLayersWhileDimmed.insert(scroll->Object().GetComponentInChildren<Renderer>()->Object().Layer());
            }
        } else if (dimmed >= 0 && lit < 0) {
            lit = now;
        }
        if (paid < 0 && wallet.Gold().Value() > 0) {
            paid = now;
        }
    });
    Play("h0>sell");
    app.Step(); // The watch sees a frame as the next one begins.

    // The scroll rises to the middle in 0.2 s and rests there for 0.5 s, above the veil; then it flies to the hand.
    EXPECT_NEAR(lit - dimmed, 0.2 + 0.5, FRAME);
    EXPECT_EQ(scrollLayersWhileDimmed, std::set{ObjectLayers::OnTop});
    EXPECT_NEAR(paid - lit, timings.CardsDiscardDuration, FRAME);
    EXPECT_FALSE(tint.Object().IsActive());
    EXPECT_EQ(Board(), "heal3@9 | | hp5 $1");
}

TEST_F(Flights, ACardLeavingPlayFliesToItsDealPointAndOnlyAThrownOutOneTurnsOver)
{
    struct Case {
        const char* what;
        bool isShop;
        std::function<void()> send;
        Vec3 point;
        Quat face;
    };
    const auto throwOut = [this] { Get<CardDestructionService>().DestroyCard(CardAt("h0")).Forget(); };
    // How the card stood in the last frame before it was gone.
    Ref<BaseCard> card;
    Vec3 position;
    Quat rotation;
    Watch([&] {
        if (card) {
            position = card->Object().Position();
            rotation = card->Object().Rotation();
        }
    });
    for (const Case& c : {
             Case{"used on the hero", false, [this] { Play("h0"); }, HAND_DEAL_POINT, FACE_UP},
             Case{"discarded", false, [this] { Play("h0>discard"); }, DECK_DEAL_POINT, FACE_DOWN},
             Case{"used on the hero in a shop", true, [this] { Play("h0"); }, HAND_DEAL_POINT, FACE_UP},
             Case{"thrown out in a shop", true, throwOut, DECK_DEAL_POINT, FACE_DOWN},
         }) {
        SCOPED_TRACE(c.what);
        c.isShop ? EnterShop("heal3@9 | heal1 | hp5") : EnterStage("gate | heal1 | hp5");
        card = CardAt("h0");
        c.send();
        StepUntil([&] { return !card; });
        EXPECT_LT(glm::distance(position, c.point), 0.1f);
        EXPECT_TRUE(Faces(rotation, c.face));
    }
}

TEST_F(Flights, ACollectedCardShrinksBackFromAHoverLift)
{
    EnterStage("heal1 | | hp5");
    BaseCard& heal = CardAt("d0");
    // As the lift under the pointer leaves it. A pointer that is still there would set it down itself.
    heal.Object().SetLocalScale(1.1f);
    const Task<> collected = Get<HandCollectorService>().CollectCard(heal);
    StepUntil([&] { return collected.IsDone(); });
    EXPECT_EQ(Board(), "| heal1 | hp5");
    EXPECT_NEAR(heal.Object().LocalScale().x, 1, 1e-4);
}

TEST_F(Flights, OnlyATurnOverIsHeardAsAFlipAndOnlyAChangeOfPlaceAsASlide)
{
    EnterStage("?heal1 heal1 | heal2 | hp5");
    struct Case {
        const char* what;
        std::function<void()> act;
        int flips;
        int slides;
    };
    const auto turnUp = [this](const char* place) { Get<CardOpenService>().OpenCard(CardAt(place)).Forget(); };
    const auto deal = [this](bool isOpen, int cell) {
        Get<DeskCardsDealer>().DealCard(ConfigOf("heal1"), isOpen, cell).Forget();
    };
    for (const Case& c : {
             Case{"a face-up card turned up again", [&] { turnUp("d1"); }, 0, 0},
             Case{"a face-down card turned up", [&] { turnUp("d0"); }, 1, 0},
             Case{"a hand card put in the hand", [this] { CardAt("h0").SetHolder(CardHolder::Hand); }, 0, 0},
             Case{"a face-up card collected",
                  [this] { Get<HandCollectorService>().CollectCard(CardAt("d1")).Forget(); }, 0, 1},
             Case{"a card dealt face down", [&] { deal(false, 2); }, 0, 0},
             Case{"a card dealt face up", [&] { deal(true, 3); }, 1, 1},
         }) {
        HeardEffects();
        c.act();
        const ClipList heard = HeardEffects();
        EXPECT_EQ(CountFrom(heard, BasicCardSounds().CardFlipSounds), c.flips) << c.what;
        EXPECT_EQ(CountFrom(heard, BasicCardSounds().CardSlideSounds), c.slides) << c.what;
        Pass(0.5f);
    }
}
