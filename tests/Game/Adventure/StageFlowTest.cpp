// A stage from its first deal to its end, and the hooks that a script sees on the way.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Injection/Container.h"
#include "Engine/Text/Text.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/SessionService.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Game/Scenario/AdventureScenario.h"
#include "Game/Scenario/AdventureScenarioService.h"
#include "Support/StageTest.h"

#include <functional>

using namespace Quillmoor;

namespace {

// Notes each hook by a letter, and lets the test answer it.
class Recorder final : public BaseAdventureScenarioConfig {
public:
    std::unique_ptr<IAdventureScenario> BuildScenario(Container&) const override
    {
        // The script keeps a reference to this recorder, so the recorder has to outlive the
        // stage's use of it.
        return std::make_unique<Script>(*this);
    }

    // Mutable because the scripts reach the recorder through a const reference.
    mutable std::string hooks;
    // Looked up at every hook, so a test may replace it before or after Record. By default the
    // game goes on at once.
    std::function<Task<>(char hook)> answer = [](char) { return CompletedTask(); };

private:
    struct Script final : IAdventureScenario {
        explicit Script(const Recorder& owner)
            : recorder(owner)
        {
        }

        Task<> Note(char hook) const
        {
            // The letter is noted before the answer runs, so a hook that throws or stays pending
            // is still on record.
            recorder.hooks += hook;
            return recorder.answer(hook);
        }
        Task<> PlayerTurnStarted() override { return Note('T'); }
        Task<> PreCardsInteraction() override { return Note('P'); }
        Task<> PlayerReceivedDamage() override { return Note('D'); }
        Task<> DeckFinished() override { return Note('F'); }

        const Recorder& recorder;
    };
};

class StageFlow : public StageTest {
protected:
    void Record() { Get<AdventureScenarioService>().ConstructScenario(&script); }

    Recorder script;
};

} // namespace

TEST_F(StageFlow, TheLastPassageHandsTheHandAndTheHeroToTheNextStage)
{
    EnterStage("gate foe2/9 heal3 ; gate | sword3x3 | hp10 armor5 tox2");
    // The first three moves take heal3, strike foe2/9 and leave through the gate. The enemy
    // strikes twice, which takes armor from 5 to 1. The next gate lies closed, so it needs one tap
    // to open and another to pass.
    Play("d2 h0>d1 d0 d0 d0");
    ASSERT_FALSE(IsInStage());
    EXPECT_EQ(Get<CharacterStats>().GetStatsData(), (CharacterStatsData{{10, 10}, 1, {5, 2}}));

    StepUntil([this] { return app.GetWorld().ActiveScene().Name() == "Map Scene"; });
    app.Step();
    // The same point is played again, so its first deck comes back closed and unhurt while the
    // hand and the hero arrive as they left: one sword use spent, armor 1.
    Get<SessionService>().FinishMapState(Get<SessionService>().CurrentPointConfig());
    StepUntil([this] { return IsInStage(); });
    FinishMove();
    EXPECT_EQ(Board(), "?gate ?foe2/9 ?heal3 | sword3x2 heal3 | hp10 armor1 tox2");
}

TEST_F(StageFlow, EachPassageMovesOnToTheNextDeckAndTheLastOnePastTheEnd)
{
    struct Case {
        const char* decks;
        const char* moves; // All but the last passage; a later deck's gate must be turned over first.
        int count;
        std::vector<int> changes;
    };
    // With three decks the index reports 1 and 2. The last passage takes it to 3, one past the
    // end, without a further report.
    for (const Case& c : {Case{"gate", "", 1, {}}, Case{"gate ; gate ; gate", "d0 d0 d0 d0", 3, {1, 2}}}) {
        SCOPED_TRACE(c.decks);
        EnterStage(c.decks + std::string(" | | hp5"));
        const AdventureNavigationService& navigation = Get<AdventureNavigationService>();
        std::vector<int> changes;
        const Subscription listening = navigation.Changed().Subscribe(
            [&changes](const AdventureNavigationService& moved) { changes.push_back(moved.DeckIndex()); });

        Play(c.moves);
        pointer.Click(PointOf("d0"));
        // The index past the end can be seen only until the stage closes, so the final tap is a
        // bare click and the wait stops at whichever comes first.
        StepUntil([&] { return !IsInStage() || navigation.DeckIndex() == c.count; });
        ASSERT_TRUE(IsInStage()) << "the stage ended with the cursor short of " << c.count;
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(StageFlow, DeathComesBeforeThePassageAndWaitsOutAPause)
{
    EnterStage("gate foe5/9 ; gate | | hp5 $7");
    // Going through the gate ends the turn, and the enemy's 5 takes all of the hero's health
    // before the next deck can be dealt.
    pointer.Click(PointOf("d0"));
    StepUntil([this] { return State() == AdventureState::PlayerDead; });

    Time::SetScale(0);
    // With time stopped these three seconds must not count; otherwise the stage would be over
    // before the check below. The wait itself ends between 2.1 and 2.3 seconds of game time.
    Pass(3);
    Time::SetScale(1);
    Pass(2.1f);
    EXPECT_TRUE(IsInStage());
    Pass(0.2f);
    EXPECT_FALSE(IsInStage());
    // The run's health, armor and toxicity start over, but the gold is kept.
    EXPECT_EQ(Get<CharacterStats>().GetStatsData(), Get<CharacterStatsProvider>().GetInitialData());
    EXPECT_EQ(Get<Wallet>().Gold().Value(), 7);
}

TEST_F(StageFlow, AScriptSeesItsOwnDecksHooksInOrder)
{
    EnterStage("?gold1 ?gold1 ?foe1/9 gate ; ?gold1 | | hp10 armor9 tox5");
    Record();
    // A refused move; two turns, the second with only the toxicity tick; a strike that armor absorbs.
    Play("hero d0 d2 d1");
    // The refused tap starts the turn again without an interaction. The toxicity tick in the third
    // group brings no D, while a blow that armor takes in full still does.
    EXPECT_EQ(script.hooks, "T"
                            "PT"
                            "PT"
                            "PDT");

    script.hooks.clear();
    Play("d3 d0");
    // The open enemy strikes as the gate is used, then the deck is finished. The tap on the next
    // deck's card adds nothing, as the script belonged to the first deck alone.
    EXPECT_EQ(script.hooks, "PDF");
}

TEST_F(StageFlow, EveryOpenEnemyTurnsAndTheLastStrikesForAll)
{
    struct Case {
        const char* board;
        int enemies;
        const char* hooks;
        const char* after;
    };
    // Enemies that deal nothing still turn, but nobody strikes and the script hears of no damage.
    for (const Case& c :
         {Case{"foe1/9 foe2/9 foe0/9 ?gold1 | | hp10 armor1", 3, "PDT", "foe1/9 foe2/9 foe0/9 gold1 | | hp8"},
          Case{"foe0/9 foe0/9 ?gold1 | | hp10", 2, "PT", "foe0/9 foe0/9 gold1 | | hp10"}}) {
        SCOPED_TRACE(c.board);
        EnterStage(c.board);
        Record();
        script.hooks.clear();
        // The enemies fill the first cells, so their count is also the index of the gold card.
        const std::string gold = "d" + std::to_string(c.enemies);
        pointer.Click(PointOf(gold));
        StepUntil([this] { return State() != AdventureState::Applying; });
        Pass(0.25f); // The height of the turn.
        for (int i = 0; i < c.enemies; ++i) {
            const BaseCard& enemy = CardAt("d" + std::to_string(i));
            EXPECT_GT(std::abs(glm::dot(enemy.Object().Rotation(), Euler(0, 25, 0))), 0.9999f) << i;
            // One attack animation stands for the summed blow of 1 + 2, of which armor takes 1. It
            // belongs to the last enemy in line, even though that one adds 0.
            const bool strikes = std::string(c.hooks).find('D') != std::string::npos && i == c.enemies - 1;
            const auto& figure = *enemy.Object().GetComponentInChildren<CharacterInteractionController>();
            EXPECT_EQ(figure.mainAnimator->StateName() == "Attack", strikes) << i;
        }

        FinishMove();
        EXPECT_EQ(script.hooks, c.hooks);
        EXPECT_EQ(Board(), c.after);
        Pass(0.25f); // Harmless enemies are not waited for.
        EXPECT_GT(std::abs(glm::dot(CardAt("d0").Object().Rotation(), NO_ROTATION)), 0.9999f);
    }
}

TEST_F(StageFlow, TheDamageHookCanSaveTheHero)
{
    EnterStage("foe9/9 | | hp5");
    script.answer = [this](char hook) {
        if (hook == 'D') {
            // The blow of 9 leaves health at 0 and not at -4, so healing 3 gives 3. Death is
            // decided after this hook has finished.
            Hero().Heal(3);
        }
        return CompletedTask();
    };
    Record();
    Play("d0");
    ASSERT_TRUE(IsInStage());
    EXPECT_EQ(Board(), "foe9/8 | | hp3");
}

TEST_F(StageFlow, NothingIsPickedOrResolvedWhileAHookIsPending)
{
    EnterStage("?trap1 ?gold1 | | hp5");
    Play("d0");
    // Set after the first tap, so the trap springs once without delay and the next tap is the one
    // held up.
    script.answer = [](char) { return Delay(2); };
    Record();

    // The trap is gone by the time the script lets its second springing through.
    Play("d0");
    Play("d1");
    // The second springing finds no trap and adds no toxicity, and the tap on d1 during the wait
    // is dropped, not saved up for later.
    EXPECT_EQ(Board(), ". ?gold1 | | hp5 tox1");
    Pass(2);
    Play("d1");
    EXPECT_EQ(Board(), ". gold1 | | hp5 tox1");
}

TEST_F(StageFlow, AnErrorInAHookIsLoggedAndTheGameStaysUp)
{
    EnterStage("?gold1 | | hp5");
    // There is no co_await or co_return here, so this is no coroutine: the exception leaves the
    // call itself instead of being stored in a task.
    script.answer = [](char) -> Task<> { throw std::runtime_error("A broken script"); };
    Record();

    const Log::Capture log;
    pointer.Click(PointOf("d0"));
    Pass(1);
    EXPECT_TRUE(log.Contains("A broken script"));
    // The broken turn stays where it stopped, yet the pause menu still answers and leads out of
    // the stage.
    EXPECT_EQ(State(), AdventureState::Applying);
    pointer.Click("PauseButton");
    Pass(1);
    pointer.Click("Exit");
    StepUntil([this] { return app.GetWorld().ActiveScene().Name() == "Menu Scene"; });
}

TEST_F(StageFlow, AShopUnlocksWhatIsBoughtAndSendsItAlong)
{
    Get<LockedCardsService>().Setup({ConfigOf("armor4"), ConfigOf("armor5")});
    EnterShop("heal3@1 armor4@4 armor5@1 | | hp5 $4");
    Record();
    const auto priceColor = [this](const char* place) {
        return Field().Shop->Container().GetTagFor(CardAt(place))->Object().GetComponentInChildren<Text>()->GetColor();
    };
    // Taken from a card that costs exactly the 4 gold at hand, so the price being equal counts as
    // affordable.
    const Color affordable = priceColor("o1");
    const Vec3 lastSlot = CardAt("o2").Object().Position();
    const Ref<CardPriceTag> tag = Field().Shop->Container().GetTagFor(CardAt("o1"));
    EXPECT_EQ(priceColor("o0"), affordable);

    Play("o1");
    EXPECT_FALSE(tag);
    // The purchase leaves 0 gold, so a price of 1 on another card has to change colour as well.
    EXPECT_NE(priceColor("o0"), affordable);
    // The remaining card is now counted as o1 but keeps its old place on the counter; the gap is
    // not closed.
    EXPECT_EQ(Field().FindCardWorldPoint(CardAt("o1")).Position, lastSlot);
    EXPECT_EQ(Get<LockedCardsService>().LockedCards(), std::vector{ConfigOf("armor5")});

    Play("exit");
    EXPECT_FALSE(IsInStage());
    // The purchase gives P and T. Leaving gives a P with no new turn after it.
    EXPECT_EQ(script.hooks, "PTP");
    ASSERT_EQ(Get<InventoryService>().Cards().size(), 1u);
    EXPECT_EQ(Get<InventoryService>().Cards()[0]->CardConfig, ConfigOf("armor4"));
}
