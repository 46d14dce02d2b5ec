// The tunes of a stage: the chapter's own, and the danger tune while enemies crowd the desk.
#include "Engine/Audio/AudioSource.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Support/StageTest.h"

using namespace Quillmoor;

namespace {

class MusicTest : public StageTest {
protected:
    const LocationMusicLibrary& ChapterMusic()
    {
        const int chapter = Get<SessionService>().SessionNavigator().LocationIndex();
        const LocationMusicLibrary* own = Get<LocationStorageConfig>().GetLocationVariants(chapter).Music;
        return own ? *own : *Audio().Musics().DefaultLocationMusic;
    }

    bool IsPlayingOneOf(const ClipList& clips)
    {
        for (AudioSource* source : app.GetWorld().ApplicationScene().Root().GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying() && std::ranges::count(clips, source->Clip()) > 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MusicTest, TwoOpenEnemiesBringTheDangerTuneAndTheLastToFallFadesItOut)
{
    EnterStage("?foe1/1 foe1/1 ?heal3 ?heal3 | sword3x9 | hp10");
    // One open enemy is no danger; the layer then stays while any is left.
    const std::pair<const char*, bool> moves[] = {{"d2", false}, {"d0", true}, {"h0>d0", true}, {"h0>d1", false}};
    for (const auto& [move, isDanger] : moves) {
        Play(move);
        EXPECT_EQ(Get<MusicService>().IsDanger(), isDanger) << move;
        EXPECT_EQ(IsPlayingOneOf(ChapterMusic().Danger), isDanger || std::string(move) == "h0>d1") << move;
    }

    Pass(1.1f);
    EXPECT_FALSE(IsPlayingOneOf(ChapterMusic().Danger));
    EXPECT_TRUE(IsPlayingOneOf(ChapterMusic().Game));
}

} // namespace
