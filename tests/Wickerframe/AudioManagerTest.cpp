// The audio manager's volumes, pools and music channels, as they are heard.
#include "Wickerframe/AudioManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Support/ListeningTest.h"

using namespace Engine;
using Wickerframe::AudioManager;

namespace {

// Plays clips through the manager into the loopback device and compares what comes out with the
// decoded files. Share tells how loudly a clip sounds from a given position, and Level whether
// anything sounds at all. Hear moves playback on, so the offsets in the tests add up the seconds a
// clip has already played.
class AudioManagerTest : public ListeningTest {
protected:
    AudioSource& Source(const char* pool, int index) const
    {
        return *manager.Object().Find(pool)->Child(index).GetComponent<AudioSource>();
    }

    // Two seconds of the first tune on channel 0, then one of the second on channel 1.
    void PlayIntoDanger()
    {
        // Leaves the first tune paused at 2 seconds and the second playing at 1 second; the
        // offsets in the tests below count from there.
        manager.PlayMusic(calm, 0, true);
        Hear(2);
        manager.PlayMusic(danger, 1, true);
        EXPECT_NEAR(Share(Hear(1), Decode(danger->File())), 1, 0.01);
    }

    AudioManager& manager = LoadTemplate<AudioManager>("templates/audio_manager").Instantiate();
    const AudioClip* calm = Clip("music/menu");
    const AudioClip* danger = Clip("music/danger");
    const AudioClip* line = Clip("narration/map_1");
    const AudioClip* otherLine = Clip("narration/rescue_3");
};

TEST_F(AudioManagerTest, AVolumeBecomesDecibelsWithinTheMixersRange)
{
    // The gain is 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Volumes above 1 are held
    // at 0 dB, while zero, negative values and NaN land on the floor of -80.
    const std::pair<float, float> cases[] = {{1, 0},   {2, 0},    {0.5f, -6.02f}, {0.1f, -20},
                                             {0, -80}, {-1, -80}, {NAN, -80}};
    for (const auto& [volume, decibels] : cases) {
        manager.SetVolume("MusicVolume", volume);
        EXPECT_NEAR(*AudioSystem::Current().Mixer().Parameter("MusicVolume"), decibels, 0.01) << volume;
    }
    manager.SetSFXVolume(2);
    // The limit applies to the mixer alone; the manager reports the volume as it was set.
    EXPECT_EQ(manager.SFXVolume(), 2);
}

TEST_F(AudioManagerTest, EachVolumeReachesItsOwnGroupWhileItPlays)
{
    const AudioClip* effect = Clip("effects/whispers");
    manager.PlaySoundEffect(effect, false, 1);
    manager.PlayNarratorAudio(line, false);
    manager.PlayMusic(calm, 0, true);
    Make("components: [AudioSource: {clip: narration/rescue_3, group: Dialogues}]").GetComponent<AudioSource>()->Play();
    Hear(0.5);

    // Four different volumes, so that a clip routed to the wrong group shows up as a wrong share.
    // The tolerance is wide because clips that sound together also correlate slightly with one
    // another.
    manager.SetSFXVolume(0.8f);
    manager.SetNarratorVolume(0.5f);
    manager.SetMusicVolume(0.25f);
    manager.SetDialoguesVolume(0);
    const Samples mix = Hear(4);
    const auto share = [&](const AudioClip* clip) { return Share(mix, Decode(clip->File()), SampleAt(0.5)); };
    EXPECT_NEAR(share(effect), 0.8, 0.07);
    EXPECT_NEAR(share(line), 0.5, 0.07);
    EXPECT_NEAR(share(calm), 0.25, 0.07);
    EXPECT_NEAR(share(otherLine), 0, 0.07);
}

TEST_F(AudioManagerTest, ABusyPoolDropsAnEffectAndAFreedSourceIsReused)
{
    const AudioClip* held = Clip("effects/resonator");
    const AudioClip* brief = Clip("effects/click");
    const AudioClip* late = Clip("effects/heal");
    const int size = manager.Object().Find("Effects")->ChildCount();
    for (int i = 0; i < size; ++i) {
        // Source 3 alone gets the short clip, so it is the one that is free again after half a
        // second.
        manager.PlaySoundEffect(i == 3 ? brief : held, false, 1.2f);
    }
    manager.PlaySoundEffect(late, false, 1);
    for (int i = 0; i < size; ++i) {
        EXPECT_TRUE(Source("Effects", i).IsPlaying() && Source("Effects", i).Clip() != late) << i;
    }

    Hear(0.5);
    manager.PlaySoundEffect(late, false, 1);
    EXPECT_EQ(Source("Effects", 3).Clip(), late);
    // The source played at 1.2 before, so reuse must also set the pitch anew.
    EXPECT_EQ(Source("Effects", 3).Pitch(), 1);

    manager.StopSoundEffect(held);
    // Sources 0 and 1 hold the same clip, and stopping it by clip ends just the first.
    EXPECT_FALSE(Source("Effects", 0).IsPlaying());
    EXPECT_TRUE(Source("Effects", 1).IsPlaying());
}

TEST_F(AudioManagerTest, NarrationPausesAndResumesByClipOrAllTogether)
{
    const Samples first = Decode(line->File());
    const Samples second = Decode(otherLine->File());
    manager.PlayNarratorAudio(line, false);
    manager.PlayNarratorAudio(otherLine, false);
    manager.PlayNarratorAudio(Clip("narration/map_2"), false);
    Hear(1);

    manager.PauseNarratorAudio(otherLine, false);
    // The second line stops at 1 second while the first goes on from there to 2.
    EXPECT_NEAR(Share(Hear(1), first, SampleAt(1)), 1, 0.01);
    manager.PauseNarratorAudio(nullptr, true);
    EXPECT_LT(Level(Hear(0.5)), SILENCE);
    manager.ResumeNarratorAudio(otherLine, false);
    // The pause did not move the line on: it continues from 1 second.
    EXPECT_NEAR(Share(Hear(1), second, SampleAt(1)), 1, 0.01);

    manager.SwitchPlayerRunning(otherLine, line);
    // The switch starts the first line from its beginning, though it was paused at 2 seconds.
    EXPECT_NEAR(Share(Hear(7), first), 1, 0.01);
    manager.StopNarratorAudio(nullptr, true);
    EXPECT_LT(Level(Hear(0.5)), SILENCE);
}

TEST_F(AudioManagerTest, TheCrossFadeBringsThePausedChannelBackWhereItWas)
{
    const Samples calmTune = Decode(calm->File());
    const Samples dangerTune = Decode(danger->File());
    PlayIntoDanger();

    manager.ResumeMusicChannel(0, 1);
    EXPECT_EQ(Source("Music", 0).Volume(), 0) << "it must not sound at full volume before the first frame";
    Hear(STEP); // The mixer smooths the first step of the gain.
    // The ease is an out-cubic; what is left once its two shares are taken away must be next to nothing.
    for (int frame = 1; frame < 100; ++frame) {
        // The share of the outgoing tune: in frame 49 it is 0.5 cubed, or 0.125, which leaves
        // 0.875 for the incoming one. Frame 0 was heard above, hence the count from 1.
        const double out = std::pow(1 - (frame + 1) / 100.0, 3);
        Samples rest = Hear(STEP);
        for (std::size_t i = 0; i < rest.size(); ++i) {
            rest[i] -= static_cast<float>((1 - out) * calmTune[SampleAt(2 + frame * 0.01) + i] +
                                          out * dangerTune[SampleAt(1 + frame * 0.01) + i]);
        }
        ASSERT_LT(Level(rest), -48) << "in frame " << frame;
    }

    // A hundred frames of fade have taken the first tune from 2 seconds to 3. The other channel is
    // stopped and has its full volume back for its next use.
    EXPECT_NEAR(Share(Hear(1), calmTune, SampleAt(3)), 1, 0.001);
    EXPECT_FALSE(Source("Music", 1).IsPlaying());
    EXPECT_EQ(Source("Music", 1).Volume(), 1);
}

TEST_F(AudioManagerTest, NewMusicHaltsTheFadeAndStartsFromItsBeginning)
{
    PlayIntoDanger();
    manager.ResumeMusicChannel(0, 1);
    Hear(0.5);
    // With time at a standstill the fade must wait too, though a whole second is heard.
    Time::SetScale(0);
    Hear(1);
    Time::SetScale(1);

    const AudioClip* death = Clip("music/death");
    manager.PlayMusic(death, 0, true);
    EXPECT_NEAR(Share(Hear(2), Decode(death->File())), 1, 0.001);
    // Half of the fade leaves 0.5 cubed, or 0.125. The value still stands two seconds after the
    // new music began, so the fade has been halted and not finished.
    EXPECT_NEAR(Source("Music", 1).Volume(), 0.125, 0.01);
}

TEST_F(AudioManagerTest, WithoutAFadeTheChannelsChangeAtOnceAndStoppingSparesThePausedOne)
{
    const Samples calmTune = Decode(calm->File());
    PlayIntoDanger();
    manager.ResumeMusicChannel(0, 0);
    EXPECT_NEAR(Share(Hear(1), calmTune, SampleAt(2)), 1, 0.01);
    EXPECT_FALSE(Source("Music", 1).IsPlaying());

    // This pauses the first tune at 3 seconds. Stopping all music silences the second but keeps
    // that position, from which the tune resumes below.
    manager.PlayMusic(danger, 1, true);
    manager.StopAllMusic();
    EXPECT_LT(Level(Hear(0.5)), SILENCE);
    manager.ResumeMusicChannel(0, 0);
    EXPECT_NEAR(Share(Hear(1), calmTune, SampleAt(3)), 1, 0.01);
}

} // namespace
