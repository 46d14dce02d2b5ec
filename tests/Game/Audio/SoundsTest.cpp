// The application's audio manager and its libraries.
#include "Game/Audio/Sounds.h"

#include "Engine/Core/Random.h"
#include "Game/Audio/DialogueVoiceConfig.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Quillmoor;

namespace {

using SoundsTest = WorldTest;

// Both scenes bring a manager of their own. The first must outlive its scene, and the second scene
// must end up without its copy. Once the first is destroyed, asking for a manager raises an error.
TEST_F(SoundsTest, TheFirstManagerServesUntilItIsDestroyed)
{
    content.Define("first", "children: [{template: templates/audio_manager}]");
    content.Define("second", "children: [{template: templates/audio_manager}]");
    world.LoadScene("First").Forget();
    Step();
    const Ref<QuillmoorAudioManager> first = Audio();

    world.LoadScene("Second").Forget();
    Step(2);
    EXPECT_EQ(first, &Audio());
    EXPECT_EQ(world.ActiveScene().Root().ChildCount(), 0);

    first->Object().Destroy();
    EXPECT_RAISES(Audio(), "There is no audio manager");
}

TEST_F(SoundsTest, APickIsOneDrawFromTheGameGenerator)
{
    LoadTemplate("templates/audio_manager").Instantiate();
    const auto& cards = BasicCardSounds();
    for (int seed = 0; seed < 10; ++seed) {
        Random::Seed(seed);
        const ClipList picks{cards.GetRandomCardFlipSound(), cards.GetRandomCardBuyingSound(true),
                             cards.GetRandomCardBuyingSound(false), GameSounds().GetRandomScrollCollect()};
        // The same seed replays the same sequence, and braces evaluate from left to right, so both
        // lists must draw in the same order. An extra draw in one getter would shift the picks
        // after it. Ten seeds make a chance match unlikely.
        Random::Seed(seed);
        EXPECT_EQ(picks, (ClipList{Random::Pick(cards.CardFlipSounds), Random::Pick(cards.CardNewBuyingSounds),
                                   Random::Pick(cards.CardBuyingSounds), Random::Pick(GameSounds().ScrollCollect)}));
    }
}

TEST_F(SoundsTest, AVoiceThatCouldNotSpeakIsRefused)
{
    content.Define("mute", "{type: Configs/Game/DialogueVoiceConfig, clips: []}");
    // This voice has a clip, so only its frequency can be refused.
    content.Define("stuck", "{type: Configs/Game/DialogueVoiceConfig, clips: [voices/doc_1], frequency: 0}");
    EXPECT_RAISES(content.Load<DialogueVoiceConfig>("mute"), "clips: expected at least one clip");
    EXPECT_RAISES(content.Load<DialogueVoiceConfig>("stuck"), "frequency: expected 1 or more");
}

} // namespace
