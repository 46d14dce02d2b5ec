// Audio sources, on the silent device and through the loopback.
#include "Engine/Audio/AudioSource.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Support/ListeningTest.h"

using namespace Engine;

namespace {

// Checks when sources start, pause, loop and end, and what is then heard. Playback is one row of
// the timing tests, which run on a silent device, with a loaded clip and with a streamed one, so
// that the same timing is demanded of each. The stream tests instead compare what they hear with
// the fully decoded tune.
struct Playback {
    const char* name;
    bool isSilent;
    const char* clip;
};

// The game must run the same whether or not anything is heard.
class AudioTimingTest : public ListeningTest, public testing::WithParamInterface<Playback> {
protected:
    AudioTimingTest()
        : ListeningTest(!GetParam().isSilent)
    {
        // Fast enough for a whole tune to be over in a few seconds.
        source.SetClip(Clip(GetParam().clip));
        source.SetPitch(source.Clip()->IsStreamed() ? 8 : 1);
        // The time the clip takes at this pitch, so the tests can count in seconds heard.
        length = source.Clip()->Length() / source.Pitch();
    }

    // Allows 0.05 seconds either way: the source must still play just before the given time and be
    // done just after it.
    void ExpectEndAfter(double seconds)
    {
        Hear(seconds - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        Hear(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }

    AudioSource& source = Make().AddComponent<AudioSource>();
    double length = 0;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioTimingTest,
                         testing::Values(Playback{"Silent", true, "effects/heal"},
                                         Playback{"Loaded", false, "effects/heal"},
                                         Playback{"Streamed", false, "music/danger"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(AudioTimingTest, PlaysForItsLengthByPitchAndTheRealClock)
{
    // Game time stands still, so only the real clock can bring the clip to its end.
    Time::SetScale(0);
    source.Play();
    Hear(length / 2);
    source.SetPitch(source.Pitch() / 2);
    // Half the clip is left, and at half the pitch it takes twice as long: length / 2 * 2 =
    // length.
    ExpectEndAfter(length);

    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "a clip that has ended stays ended";
}

TEST_P(AudioTimingTest, PlayResumesAPausedClipAndRestartsAnyOther)
{
    source.Play();
    Hear(0.3);
    // Starts the playing clip over, so the pause below falls at 0.4 seconds and not at 0.7.
    source.Play();
    Hear(0.4);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Waits longer than the clip has left, to show that its place does not move during the pause.
    Hear(length);
    source.Play();
    ExpectEndAfter(length - 0.4);

    source.Play();
    Hear(0.4);
    source.Pause();
    // Discards the paused place, so the next Play takes the full length.
    source.Stop();
    source.Play();
    ExpectEndAfter(length);
}

TEST_P(AudioTimingTest, LoopsUntilItsObjectIsSwitchedOff)
{
    source.Play();
    source.SetLoop(true);
    // Half a length past the first end, which only a looping clip outlasts.
    Hear(length * 1.5);
    EXPECT_TRUE(source.IsPlaying());

    source.Object().SetActive(false);
    // Has no effect while the object is inactive.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

class AudioStreamTest : public ListeningTest {
protected:
    AudioSource& source =
        *Make("components: [AudioSource: {clip: music/danger, loop: true}]").GetComponent<AudioSource>();
    const Samples tune = Decode(source.Clip()->File());
};

TEST_F(AudioStreamTest, GoesRoundWithoutLosingASample)
{
    source.Play();
    Hear(49);
    // Makes sure the tune ends before 49.5 seconds, so the two seconds heard from 49 onward span
    // the join.
    ASSERT_LT(tune.size(), SampleAt(49.5));
    EXPECT_NEAR(Share(Hear(2), tune, SampleAt(49)), 1, 0.001);
}

TEST_F(AudioStreamTest, PlaysThroughAStallAndRecoversFromALongOne)
{
    source.Play();
    Hear(1);
    // A stall of 8 seconds still yields the tune unbroken from its first second on.
    EXPECT_NEAR(Share(Stall(8), tune, SampleAt(1)), 1, 0.001);

    Stall(10);
    ASSERT_LT(Level(Stall(0.1)), SILENCE);
    // Falling silent in a long stall is not an end: the source still counts as playing and is
    // heard again afterwards.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Level(Hear(3)), Level(tune), 4);

    Stall(15);
    source.Pause();
    EXPECT_LT(Level(Hear(0.5)), SILENCE);
    source.Play();
    EXPECT_NEAR(Level(Hear(3)), Level(tune), 4);

    // Destroying the object must silence what is already under way.
    source.Object().Destroy();
    EXPECT_LT(Level(Hear(0.1)), SILENCE);
}

// Plays its neighbour for the first time, and then fails.
class Cueing final : public Component {
    void Start() override
    {
        Object().GetComponent<AudioSource>()->Play();
        throw std::runtime_error("out of cues");
    }
};

// The player's volumes reach a source for as long as it lives, whoever played it first.
TEST_F(AudioStreamTest, FollowsTheMixerThoughWhoeverFirstPlayedItFailed)
{
    types.AddComponents<Cueing>();
    const Log::Capture log;
    Make("components: [AudioSource: {clip: music/danger, loop: true}, Cueing]");
    const double level = Level(Hear(1));
    ASSERT_GT(level, SILENCE);
    AudioSystem::Current().Mixer().SetParameter("SFXVolume", -60);
    Hear(1); // The device takes a little while to bring the change to what it has queued.
    EXPECT_NEAR(Level(Hear(1)), level - 60, 2);
    // The one error is the exception from Cueing, which is logged and does not end the run.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(AudioStreamTest, AnUnknownClipIsAContentError)
{
    EXPECT_RAISES(Make("components: [AudioSource: {clip: music/none}]"),
                  "test.yaml:1: clip: there is no clip named music/none");
}

} // namespace
