// The field's geometry, what its places refuse, and what the cards show.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorKey.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Text/Text.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/CardsRowLayout.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/CardHolder.h"
#include "Game/Cards/Model/CumulativePropertyInt.h"
#include "Game/Cards/Model/HeroCard.h"
#include "Game/Core/Economy/DynamicDataService.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Support/StageTest.h"
#include "Support/WorldTest.h"

#include <limits>
#include <optional>
#include <set>

using namespace Quillmoor;

namespace {

using Layouts = WorldTest;
using Cards = StageTest;

// Tests the field at three levels: where desk cells and hand cards lie, which placements are
// refused, and what cards and the hero show as their numbers change. The layout tests build a bare
// component from YAML, while the card tests enter a stage written as desk, hand and hero, and
// address cards as d0 or h0. This helper reads the text on one of a card's badges, so the tests
// compare what the player sees rather than the model.
std::string Shown(const BaseCard& card, const std::string& badge)
{
    return card.Object().Find(badge + "/Value")->GetComponent<Text>()->GetText();
}

} // namespace

TEST_F(Layouts, DeskCellsRunRowByRow)
{
    const auto& cells =
        *Make("components: [CardDeskCells: {startCellPosition: [1, 2, 3], dimension: [4, 3], offset: [10, -20]}]")
             .GetComponent<CardDeskCells>();
    // Cell 6 in rows of four is column 2, row 1: x = 1 + 2 * 10 and z = 3 - 20, while y stays as
    // it is.
    EXPECT_EQ(cells.GetPoint(6).Position, Vec3(21, 2, -17));
    EXPECT_EQ(cells.GetNeighbourCells(5), (std::vector{4, 6, 9, 1}));
    // The order is left, right, next row, previous row. Cell 4 starts a row, so cell 3 at the end
    // of the row before is no neighbour although its index is adjacent.
    EXPECT_EQ(cells.GetNeighbourCells(4), (std::vector{5, 8, 0}));
    EXPECT_EQ(cells.GetNeighbourCells(11), (std::vector{10, 7}));
}

TEST_F(Layouts, TheHandIsAFanAroundItsCentre)
{
    const auto& fan =
        *Make("{position: [100, 1, 50], components: [PlayerHandLayout: {offset: [2, -1], rotationStep: 5}]}")
             .GetComponent<PlayerHandLayout>();
    // How far each card drops back in z, one row for each card count; it grows toward the ends and
    // is even on both sides.
    const std::vector<std::vector<float>> bends{{0}, {0, 0}, {1, 0, 1}, {2, 0, 0, 2}, {4, 1, 0, 1, 4}};
    // Turns in rotation steps. An even hand has no middle card and skips 0, so four cards turn by
    // -10, -5, 5 and 10 degrees.
    const std::vector<std::vector<float>> turns{{0}, {-1, 1}, {-1, 0, 1}, {-2, -1, 1, 2}, {-2, -1, 0, 1, 2}};
    for (int count = 1; count <= 5; ++count) {
        for (int i = 0; i < count; ++i) {
            // Cards stand 2 apart around x = 100: three of them lie at 98, 100 and 102.
            EXPECT_EQ(fan.GetPosition(i, count), Vec3(101 - count + 2 * i, 1, 50 - bends[count - 1][i]));
            EXPECT_EQ(fan.GetRotation(i, count), 5 * turns[count - 1][i]);
        }
    }
}

TEST_F(Cards, MisplacedAndMismatchedCardsAreErrors)
{
    // A hand of five is full, which the PutCard check relies on, and cell 0 is taken for the first
    // DealCard.
    EnterStage("heal1 | heal1 heal1 heal1 heal1 heal1 | hp5");
    CardFactory& factory = Get<CardFactory>();
    EXPECT_RAISES(factory.Create(nullptr, true, CardHolder::Desk), "Card config is null");
    EXPECT_RAISES(factory.CreateFromInventoryItem(nullptr, true, CardHolder::Hand), "Card item or card config is null");
    EXPECT_RAISES(Get<DeskCardsDealer>().DealCard(ConfigOf("heal1"), true, 0).Forget(),
                  "Attempting to put a card on an non-empty cell");
    // An index past the last cell is a different error from a cell that is taken.
    EXPECT_THROW(Get<DeskCardsDealer>().DealCard(ConfigOf("heal1"), true, 12).Forget(), std::out_of_range);
    EXPECT_RAISES(Field().Desk->PullCard(CardAt("h0")), "There is no card");
    EXPECT_RAISES(Field().Hand->PutCard(CardAt("d0")), "Hand has no free space");
    // Taking out a card that lies elsewhere must fail on the hand as it does on the desk.
    EXPECT_THROW(Field().Hand->PullCard(CardAt("d0")), std::logic_error);
    EXPECT_RAISES(CardAt("d0").Setup(ConfigOf("armor1"), true, CardHolder::Desk), "Card configuration mismatch");
}

TEST_F(Cards, ShowTheirNumbersAsTheyChange)
{
    EnterStage("foe4/5~2 | sword3x2 | hp9 armor1 tox2");
    Play("h0>d0");
    // The sword takes 3 of the foe's 5 health, which leaves damage 4, health 2 and toxicity 2. The
    // sword itself keeps damage 3 and has one use left.
    EXPECT_EQ(Shown(CardAt("d0"), "Damage") + Shown(CardAt("d0"), "Health") + Shown(CardAt("d0"), "Toxicity"), "422");
    EXPECT_EQ(Shown(CardAt("h0"), "Damage") + Shown(CardAt("h0"), "Durability"), "31");
    // The foe strikes back for 4: armour absorbs 1 and health falls from 9 to 6.
    EXPECT_EQ(Shown(Hero(), "Health") + " " + Shown(Hero(), "Armor") + " " + Shown(Hero(), "Toxicity"), "6/10 0 2/5");
}

TEST_F(Cards, TheHeroLooksHurtFromHalfHealthOn)
{
    EnterStage("gate | | hp6");
    const Animator& figure = *Hero().Object().GetComponentInChildren<CharacterInteractionController>()->mainAnimator;
    EXPECT_EQ(figure.GetFloat(AnimatorKey("HealthFactor")), 1);
    // From 6 health to 5, exactly half of 10, so half already counts as hurt.
    Hero().TakeDamage(1, DamageType::Permanent);
    EXPECT_EQ(figure.GetFloat(AnimatorKey("HealthFactor")), 0);
    Hero().TakeDamage(9, DamageType::Physical);
    EXPECT_FALSE(figure.GetBool(AnimatorKey("Alive")));
}

// The dragged card, a speaker and a script's pick may each raise the same card, and each lowers it once.
TEST_F(Cards, RaisesNestAndTakeEveryPartOfTheCardAlong)
{
    EnterStage("gate | | hp5");
    const SceneObject& hero = Hero().Object();
    // Collects the layers of all parts, hidden ones included. One part left behind would make the
    // set hold two layers and fail the comparison.
    const auto layers = [&hero] {
        std::set<int> found;
        for (const Sortable* part : hero.GetComponentsInChildren<Sortable>(true)) {
            found.insert(part->Object().Layer());
        }
        return found;
    };
    ASSERT_FALSE(hero.Find("Outline")->IsActive()) << "a hidden part must be raised too, for when it shows";

    // A lowering with no raise before it is owed by the next raise.
    const std::pair<bool, int> steps[] = {{true, 9},  {true, 9}, {false, 9}, {false, 0},
                                          {false, 0}, {true, 0}, {true, 9}};
    // Counting raises minus lowerings gives 1, 2, 1, 0, -1, 0, 1 over the steps, and the card is
    // on layer 9 only while that is above zero.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Hero().SetOnTopRender(steps[i].first);
        EXPECT_EQ(layers(), std::set{steps[i].second}) << "after step " << i + 1;
    }
}

TEST_F(Cards, TheHeroIsDealtWearingTheResonatorOnlyWhileTheRunHasIt)
{
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, false}, {0, false}, {1, true}};
    for (const auto& [flag, wears] : cases) {
        DynamicDataService& flags = Get<DynamicDataService>();
        // A missing key and a stored 0 are separate cases, both without the prop. The flag has to
        // be settled before EnterStage, because the hero is dealt there.
        flag ? flags.Set(DynamicDataKey::HasResonator, *flag) : flags.Remove(DynamicDataKey::HasResonator);
        EnterStage("gate | | hp5");
        EXPECT_EQ(IsDrawn(Hero(), "ResonatorProp"), wears) << flag.value_or(-1);
    }
}

TEST(CumulativeProperty, ClampsTheTrueResultRatherThanOverflowing)
{
    constexpr int LARGEST = std::numeric_limits<int>::max();
    CumulativePropertyInt armor(LARGEST, 5);
    // The true sum does not fit an int; wrapped around, it would be negative and end at the floor
    // instead of the ceiling.
    armor.Increase(LARGEST);
    EXPECT_EQ(armor.Value(), LARGEST);
    // A negative decrease is an increase, so it has to stop at the ceiling as well.
    armor.Decrease(-1);
    EXPECT_EQ(armor.Value(), LARGEST);
    armor.SetValue(-3);
    // From -3 the true result would lie below the lowest int; the value has to end at 0, not wrap
    // to something large.
    armor.Decrease(LARGEST);
    EXPECT_EQ(armor.Value(), 0);
}
