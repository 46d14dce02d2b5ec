// The three map scripts, in the chapters that carry them.
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Image.h"
#include "Game/Core/Save/SaveService.h"
#include "MapTest.h"

namespace Quillmoor {
namespace {

// Plays the scripted chapters against the clock and compares the caption, the paw, the black
// screen and the map state at chosen moments. While a script holds the map its state is Init, and
// the player may choose a path only in PathSelection. The moments sit close to the changes they
// check, so a new duration in a script means new numbers here.
class MapScenariosTest : public MapTest {
protected:
    static constexpr int LAST_OF_LAB = 7;

    float Darkness() { return player.Get<Image>("Black Screen").Alpha(); }
    SceneObject& Paw() { return player.Find("Paw"); }

    bool Says(const char* key)
    {
        const auto& caption = player.Get<Text>("Caption");
        // A caption that is still fading does not count, as its alpha has to be exactly 1.
        return caption.IsActiveAndEnabled() && caption.Alpha() == 1 &&
               caption.GetText() == LocalizedString{key}.Value();
    }
};

TEST_F(MapScenariosTest, TheOpeningIsNarratedOverBlackAndThenPointsTheWay)
{
    Open(EDGE, ENTRY);
    Pass(1.9f);
    EXPECT_EQ(Darkness(), 1);
    EXPECT_FALSE(player.Find("Caption").IsActive());
    Pass(6);
    EXPECT_TRUE(Says("map.narration.sets_out"));
    Pass(1.9f);
    EXPECT_EQ(Darkness(), 0);
    // The black is gone, but the script still holds the map, so this click must be ignored.
    player.Click(OnScreen(0));
    EXPECT_EQ(State(), MapState::Init);
    EXPECT_FALSE(Paw().IsActive());

    Pass(0.3f);
    EXPECT_TRUE(Paw().IsActive() && Says("map.tip.first_point"));
    player.Click(OnScreen(0));
    Pass(0.45f);
    EXPECT_FALSE(Paw().IsActive());
    EXPECT_EQ(player.Find("Pawn").Position(), Map().Map()->EnterPlace->Position()) << "the tip fades before the walk";
    Pass(3);
    EXPECT_FALSE(player.Find("Caption").IsActive());
    EXPECT_EQ(Position().PointIndex, 0);
}

TEST_F(MapScenariosTest, TheNarratorSpeaksAgainOnTheFirstPointOnly)
{
    Open(EDGE, 0);
    Pass(1.4f);
    EXPECT_TRUE(Says("map.narration.got_up"));
    EXPECT_EQ(State(), MapState::Init);
    Pass(0.2f);
    EXPECT_EQ(State(), MapState::PathSelection);

    // Other points of the chapter and the other chapters open without a script, ready for a choice
    // at once.
    for (const auto& [chapter, point] : {std::pair(EDGE, 1), std::pair(BRAMBLES, 0), std::pair(LAB, ENTRY)}) {
        Open(chapter, point);
        EXPECT_EQ(State(), MapState::PathSelection) << chapter;
    }
}

TEST_F(MapScenariosTest, TheShortTutorialPointsAtWhereThePointWillLand)
{
    Open(BRAMBLES, ENTRY);
    Pass(1.1f);
    EXPECT_TRUE(Paw().IsActive() && Says("map.tip.choose_path"));
    const SceneObject& first = Map().GetPoint(0).Object();
    // The point must still be in the air here. Had it landed, a paw aimed at its current place
    // would pass the check below as well.
    ASSERT_GT(first.Position().y, 1);
    Pass(DROP_IN);
    EXPECT_LT(glm::distance(Vec2(Paw().Position()), OnScreen(first.Position())), 1);
}

TEST_F(MapScenariosTest, TheEndBoxHoldsTheChapterUntilOk)
{
    Open(LAB, LAST_OF_LAB);
    Pass(1);
    player.Click("EndBox/Wishlist");
    // Each click opens a link, but neither closes the box nor lets the chapter go on.
    player.Click("EndBox/Wishlist");
    Pass(5);
    EXPECT_EQ(platform.OpenedLinks().size(), 2U);
    EXPECT_EQ(State(), MapState::Init);

    player.Click("EndBox/Ok");
    Pass(5);
    EXPECT_EQ(Position().LocationIndex, DEEPWOOD);
    EXPECT_EQ(world.ActiveScene().Root().Find("EndBox"), nullptr);
}

TEST_F(MapScenariosTest, NoChapterTransitFollowsTheEndBoxsExit)
{
    const Subscription leaving = Session().SessionFinished().Subscribe([&] { world.LoadScene("Second").Forget(); });
    Open(LAB, LAST_OF_LAB);
    Pass(1);
    player.Click("EndBox/Exit");
    // Long enough for a transit to show, since after Ok the next chapter is reached within 5 s.
    Pass(10);
    EXPECT_EQ(world.ActiveScene().Name(), "Second");
    EXPECT_EQ(Position().LocationIndex, LAB);
    EXPECT_FALSE(runtime.Resolve<SaveService>().CanContinueGame());
}

} // namespace
} // namespace Quillmoor
