// The blips of a speaker's voice.
#include "Game/TextEffects/TypewriterAudio.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Text/Typewriter.h"
#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/TextEffects/SimpleHash.h"
#include "Support/WorldTest.h"

#include <set>

namespace Quillmoor {
namespace {

// Feeds characters to a speaker's voice and checks when it blips, at what pitch, with which clip
// and from which of two audio sources. Most tests call the character handler directly to leave
// timing out of it; only the crossfade runs a real typewriter. The voice is handed over by pointer
// in Setup, so a test can change its fields afterwards and the next character follows them.
class TypewriterAudioTest : public WorldTest {
protected:
    TypewriterAudioTest()
    {
        voice.Clips = {AudioSystem::Current().FindClip("voices/doc_1"),
                       AudioSystem::Current().FindClip("voices/doc_2")};
        voice.Frequency = 1;
        audio.Setup(&voice);
    }

    bool Blips(char16_t c)
    {
        // Stopped first, so that a playing source can only be the work of this character.
        first.Stop();
        audio.CharacterRenderedHandler(c);
        return first.IsPlaying();
    }

    SceneObject& box = Make(R"(
components:
  - Text: {text: Hello}
  - Typewriter
  - TypewriterAudio: {typeWriter: ., audioSources: [First, Second]}
children:
  - {name: First, components: [AudioSource]}
  - {name: Second, components: [AudioSource]}
)");
    TypewriterAudio& audio = *box.GetComponent<TypewriterAudio>();
    AudioSource& first = *box.Find("First")->GetComponent<AudioSource>();
    AudioSource& second = *box.Find("Second")->GetComponent<AudioSource>();
    DialogueVoiceConfig voice;
};

TEST_F(TypewriterAudioTest, TheCharacterPicksThePitchAndNoClipComesTwiceRunning)
{
    voice.MinMaxPitch = {0.9f, 1.1f};
    std::set<long> hundredths;
    for (char16_t c = u' '; c <= u'я'; ++c) {
        const AudioClip* previous = first.Clip();
        audio.CharacterRenderedHandler(c);
        // With two clips this means strict alternation.
        ASSERT_NE(first.Clip(), previous);
        hundredths.insert(std::lround(first.Pitch() * 100));
    }
    // Pitches move in hundredths and the upper bound is left out: 0.9 to 1.1 gives 90 to 109,
    // which is 20 values.
    EXPECT_EQ(hundredths.size(), 20u);
    EXPECT_EQ(*hundredths.begin(), 90);
    EXPECT_EQ(*hundredths.rbegin(), 109);
    EXPECT_EQ(std::lround(first.Pitch() * 100), 90 + SimpleHash::GetHash(0x44F) % 20);

    // Bounds less than a hundredth apart leave no steps to pick from, so the pitch is the exact
    // minimum.
    voice.MinMaxPitch = {1.234f, 1.239f};
    audio.CharacterRenderedHandler(u'a');
    EXPECT_FLOAT_EQ(first.Pitch(), 1.234f);
}

TEST_F(TypewriterAudioTest, EachLineCountsItsBlipsFromItsFirstCharacter)
{
    voice.Frequency = 3;
    for (int line = 0; line < 2; ++line) {
        audio.Setup(&voice);
        std::string heard;
        for (const char16_t c : std::u16string_view(u"a b c")) {
            heard += Blips(c) ? '!' : '.';
        }
        // Spaces count as characters, so every third one falls on the first "a" and on the space
        // after "b". If the second line did not start its count anew, it would read ".!..!".
        EXPECT_EQ(heard, "!..!.");
    }
}

TEST_F(TypewriterAudioTest, AVoiceThatCannotBlipIsSilent)
{
    voice.Frequency = 0;
    EXPECT_FALSE(Blips(u'a'));
    // Put back to 1, so that the empty clip list alone explains the silence.
    voice.Frequency = 1;
    voice.Clips.clear();
    EXPECT_FALSE(Blips(u'a'));
    audio.Setup(nullptr);
    EXPECT_FALSE(Blips(u'a'));
}

TEST_F(TypewriterAudioTest, ACrossfadeHandsOverBetweenTheSources)
{
    voice.CrossfadeDuration = 0.1f;
    // Far more than the five letters of "Hello", so only the first one blips and a single handover
    // runs.
    voice.Frequency = 99;
    box.GetComponent<Typewriter>()->Play();
    Pass(0.14f);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_NEAR(second.Volume(), 0.25f, 0.12f);
    // The two volumes add up to 1 during the handover; once it is over both are back at full.
    EXPECT_FLOAT_EQ(first.Volume(), 1 - second.Volume());

    Pass(0.1f);
    EXPECT_EQ(first.Volume(), 1);
    EXPECT_EQ(second.Volume(), 1);
}

} // namespace
} // namespace Quillmoor
