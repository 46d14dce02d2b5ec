// The big rabbit's fade and the schedule of the whispers.
#include "Game/Scenario/RescueEffects.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Text/Text.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Checks two timed effects at moments chosen from their durations: the rabbit's fade through its
// last renderer's material, and the whispers through their texts and the task that Execute
// returns. The whispers' effect is built from an inline template in which only the gap between
// whispers varies.
class RescueEffectsTest : public WorldTest {
protected:
    BigRabbitMessagesEffect& MakeMessages(const std::string& gap)
    {
        return *Make(R"(
children: [{name: Whisper, components: [Text: {color: "#ffffff00"}]}]
components:
  - AudioSource
  - BigRabbitMessagesEffect:
      audioSource: .
      effectDuration: 2
      audioPitchCurve: [[0, 1], [1, 2]]
      textMesh: Whisper
      minSpawnPoint: [-5, 0, -1]
      maxSpawnPoint: [5, 0, 1]
      offsetSpawnPoint: 3
      durationCurve: [[0, 1]]
      delayCurve: [[0, )" +
                     gap + "]]")
                    .GetComponent<BigRabbitMessagesEffect>();
    }
};

TEST_F(RescueEffectsTest, TheWholeRabbitGoesDarkBeforeItsGlowDies)
{
    BigRabbitNPC& rabbit = LoadTemplate<BigRabbitNPC>("templates/story/big_rabbit").Instantiate();
    rabbit.FadeOut(2);
    Pass(0.5f);
    // The last renderer stands for the whole rabbit. A quarter of the two seconds has passed: the
    // colour is already black, while the glow is at 1 - 0.5 / 2 = 0.75.
    const Material& last = rabbit.Object().GetComponentsInChildren<Renderer>().back()->GetMaterial();
    EXPECT_NEAR(last.color.r, 0, 0.01f);
    EXPECT_NEAR(last.emission.r, 0.75f, 0.01f);
}

TEST_F(RescueEffectsTest, WhispersAppearInTurnOnAlternateSides)
{
    BigRabbitMessagesEffect& effect = MakeMessages("1.5");
    const Task<> sound = effect.Execute();
    const std::vector<Text*> texts = effect.Object().GetComponentsInChildren<Text>();
    ASSERT_EQ(texts.size(), 11u);

    Pass(0.1f);
    EXPECT_NEAR(texts[0]->Alpha(), 1, 0.01f);
    EXPECT_FLOAT_EQ(texts[0]->Object().LocalScale().x, 0.2f);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Checked just before the gap runs out, so a whisper that came early would be caught.
        EXPECT_EQ(texts[i]->Alpha(), 0);
        Pass(1.5f);
        EXPECT_GT(texts[i]->Alpha(), 0.59f);
        // The sound lasts the effect's 2 s. It is still going at 0.1 + 1.5 = 1.6 s and over by 3.1
        // s, long before the last whisper.
        EXPECT_EQ(sound.IsDone(), i > 1);

        const float x = texts[i]->Object().Position().x;
        EXPECT_GE(std::abs(x), 3);
        // A negative product means opposite sides of the centre. The first pair is exempt, so the
        // alternation is only checked from the second whisper on.
        EXPECT_TRUE(i == 1 || x * texts[i - 1]->Object().Position().x < 0);
    }
    EXPECT_FLOAT_EQ(effect.Object().GetComponent<AudioSource>()->Pitch(), 2);

    Pass(1.5f);
    EXPECT_EQ(texts[0]->Alpha(), 0) << "the schedule has gone past its end";
}

TEST_F(RescueEffectsTest, AGapOfNothingEndsTheSchedule)
{
    BigRabbitMessagesEffect& effect = MakeMessages("0");
    const Task<> sound = effect.Execute();
    Pass(0.5f);
    // With no gap the second whisper never shows, yet the sound still plays to its end.
    EXPECT_EQ(effect.Object().GetComponentsInChildren<Text>()[1]->Alpha(), 0);
    Pass(2);
    EXPECT_TRUE(sound.IsDone());
}

} // namespace
} // namespace Quillmoor
