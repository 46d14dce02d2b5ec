// The tunes of a chapter, and the danger tune while enemies crowd the desk.
#include "App/SceneTable.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/SessionService.h"
#include "Support/StageTest.h"
#include "Support/WorldTest.h"

#include <gmock/gmock.h>

using namespace Quillmoor;

namespace {

using Clips = std::vector<std::string>;

// The default library's, which the first chapter plays.
const Clips STAGE_TUNES{"music/stage_1", "music/stage_2"};
const Clips DANGER_TUNES{"music/danger"};

// The names of the clips that play.
Clips Playing(World& world)
{
    Clips names;
    for (const AudioSource* source : world.ApplicationScene().Root().GetComponentsInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->Clip()) {
            names.push_back(source->Clip()->Name());
        }
    }
    return names;
}

bool IsPlayingOneOf(World& world, const Clips& clips)
{
    return std::ranges::any_of(Playing(world),
                               [&](const std::string& name) { return std::ranges::count(clips, name); });
}

class MusicTest : public StageTest {};

TEST_F(MusicTest, TwoOpenEnemiesBringTheDangerTuneAndTheLastToFallFadesItOut)
{
    World& world = app.GetWorld();
    EnterStage("?foe1/1 foe1/1 ?heal3 ?heal3 | sword3x9 | hp10");
    // One open enemy is no danger; the layer then stays while any is left.
    const std::pair<const char*, bool> moves[] = {{"d2", false}, {"d0", true}, {"h0>d0", true}, {"h0>d1", false}};
    for (const auto& [move, isDanger] : moves) {
        Play(move);
        EXPECT_EQ(Get<MusicService>().IsDanger(), isDanger) << move;
        EXPECT_EQ(IsPlayingOneOf(world, DANGER_TUNES), isDanger || std::string(move) == "h0>d1") << move;
    }

    Pass(1.1f);
    EXPECT_FALSE(IsPlayingOneOf(world, DANGER_TUNES));
    EXPECT_TRUE(IsPlayingOneOf(world, STAGE_TUNES));
}

// A chapter table whose last chapter, unlike the one before it, has tunes of its own.
class ChapterMusicTest : public WorldTest {
protected:
    ChapterMusicTest()
    {
        content.Define("config/chapters", R"(
type: Configs/Game/LocationStorageConfig
locations:
  - {variants: [maps/edge_1], music: sound/libraries/music_marsh}
  - {variants: [maps/edge_1]}
  - {variants: [maps/edge_1], music: sound/libraries/music_lab}
)");
        world.LoadApplication(APPLICATION_CONTENT);
    }
};

TEST_F(ChapterMusicTest, AChapterPlaysItsOwnTunesAndOnesPastTheTablePlayTheLastChapters)
{
    struct Case {
        int chapter;
        Clips map, stage;
    };
    const Case cases[] = {
        {0, {"music/marsh_map"}, {"music/marsh_stage"}}, {1, {"music/map"}, STAGE_TUNES},
        {2, {"music/lab_map"}, {"music/lab_stage"}},     {3, {"music/lab_map"}, {"music/lab_stage"}},
        {40, {"music/lab_map"}, {"music/lab_stage"}},
    };
    auto& music = runtime.Resolve<MusicService>();
    for (const auto& [chapter, map, stage] : cases) {
        runtime.Resolve<SessionService>().SessionNavigator().SetupData({chapter, 0, -1, {}, 0});
        music.PlayMap();
        EXPECT_THAT(Playing(world), testing::ElementsAre(testing::AnyOfArray(map))) << chapter;
        music.PlayGame();
        EXPECT_THAT(Playing(world), testing::ElementsAre(testing::AnyOfArray(stage))) << chapter;
    }
}

} // namespace
