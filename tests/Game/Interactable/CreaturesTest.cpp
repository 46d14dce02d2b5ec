// The creatures' figures as they ship: their drivers, sounds, eyes and bones.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Game/Audio/Sounds.h"
#include "Game/Interactable/Creatures/ActiveInteractionController.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"
#include "Support/HeardEffects.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Quillmoor;

namespace {

// Triggers the shipped creature figures and compares their animator states, sounds and scene
// objects. The audio manager is instantiated first, before any figure, and the expected clips come
// from its libraries. Triggers are heard at once, but the animator shows their state only after a
// step, so the tests step before they read a state name. Each reading of HeardEffects covers just
// the sounds since the previous one.
class CreaturesTest : public WorldTest {
protected:
    CreaturesTest() { LoadTemplate("templates/audio_manager").Instantiate(); }

    static CharacterInteractionController& Figure(const std::string& id)
    {
        return LoadTemplate<CharacterInteractionController>("templates/creatures/" + id).Instantiate();
    }
};

TEST_F(CreaturesTest, AFigureDiesOnceIgnoresBlowsAndGetsUpInSilence)
{
    auto& wren = Figure("wren");
    const CreatureAudioLibrary& sounds = Audio().BramblewoodCreatureAudioLibrary();
    wren.TriggerAttackAnimation(); // Before it has started.
    EXPECT_EQ(HeardEffects(), ClipList{sounds.AttackSound()});
    Step();
    EXPECT_EQ(wren.mainAnimator->StateName(), "Attack");

    // The test takes no step between this blow and the death, so the hit has not been played when
    // the figure dies. It must not surface after the revival.
    wren.TriggerHitAnimation();
    EXPECT_EQ(HeardEffects(), ClipList{sounds.HitSound()});
    wren.ToggleOnAlive(false);
    EXPECT_EQ(HeardEffects(), ClipList{sounds.KilledSound()});
    Step(2);

    // The sounds were last read before these calls, so the empty list at the end proves that a
    // dead figure is silent for all four and that getting up is silent too.
    wren.ToggleOnAlive(false);
    wren.TriggerHitAnimation();
    wren.TriggerAttackAnimation();
    wren.TriggerEnterAnimation();
    Step();
    EXPECT_EQ(wren.mainAnimator->StateName(), "Dead");

    wren.ToggleOnAlive(true);
    Step(2);
    EXPECT_EQ(wren.mainAnimator->StateName(), "GetUp"); // The fatal hit does not play late.
    EXPECT_EQ(HeardEffects(), ClipList{});
}

TEST_F(CreaturesTest, TheHeroIdlesAsSheFeelsAndRunsEitherWay)
{
    auto& wren = Figure("wren");
    const auto state = [&] {
        Step(3);
        return wren.mainAnimator->StateName();
    };
    EXPECT_EQ(state(), "Idle");
    wren.SetHealthFactor(false);
    EXPECT_EQ(state(), "HurtIdle");
    // Running covers the hurt idle without clearing it: the figure must fall back to HurtIdle, not
    // Idle, when it stops.
    wren.ToggleRunning(true);
    EXPECT_EQ(state(), "Run");
    wren.ToggleRunning(false);
    EXPECT_EQ(state(), "HurtIdle");
    wren.SetHealthFactor(true);
    EXPECT_EQ(state(), "Idle");
    wren.SetFoxMenuIdle();
    EXPECT_EQ(state(), "MenuIdle");
}

TEST_F(CreaturesTest, TheSoundLibraryIsSelectedAtTheStart)
{
    const std::string own = "soundLibrary: sound/libraries/creature_glass";
    // A selected library wins over the figure's own, the figure's own wins over the default, and
    // with neither the enemy library is used.
    const std::pair<std::string, const CreatureAudioLibrary*> cases[] = {
        {own, &content.Load<CreatureAudioLibrary>("sound/libraries/creature_glass")},
        {"", &Audio().EnemyCreatureAudioLibrary()},
        {"selectedSounds: standardEnemy, " + own, &Audio().EnemyCreatureAudioLibrary()},
        {"selectedSounds: starndardBramblewoodCreature, " + own, &Audio().BramblewoodCreatureAudioLibrary()},
    };
    for (const auto& [fields, library] : cases) {
        const SceneObject& figure = Make("{template: templates/creatures/rigs/folk, components: "
                                         "[CharacterInteractionController: {mainAnimator: ., " +
                                         fields + "}]}");
        Step();
        EXPECT_EQ(figure.GetComponent<CharacterInteractionController>()->soundLibrary, library) << fields;
    }
    // Without sounds this template must raise an error and not fall back to the enemy library.
    EXPECT_RAISES(Make("{template: templates/creatures/rigs/scrap, with: {sounds: ~}}"), "its own sound library");
}

TEST_F(CreaturesTest, OnlyLivingFriendsNoticeAClickAndTurnTheirEyesToIt)
{
    auto& wren = Figure("wren");
    auto& doc = Figure("doc");
    const auto& enemy = Figure("scientist");
    Step();
    // The list holds the friends in the order they were created. The enemy is missing from it, and
    // its IdleOffset stays 0.
    EXPECT_EQ(InteractionController::AllInteractions, (std::vector<InteractionController*>{&wren, &doc}));
    EXPECT_NE(wren.mainAnimator->GetFloat(AnimatorKey("IdleOffset")), 0);
    EXPECT_EQ(enemy.mainAnimator->GetFloat(AnimatorKey("IdleOffset")), 0);
    // The entry has to go at once, without a step, or a click could still reach a destroyed
    // figure.
    doc.Object().Destroy();
    EXPECT_EQ(InteractionController::AllInteractions.size(), 1u);

    for (const Vec3 spot : {Vec3(-50, 1, 0), Vec3(30, 40, 0)}) {
        InteractionController::PlayerClicked(spot, 1);
        Pass(1.5f);
        for (const std::string side : {"L", "R"}) {
            const SceneObject& eye = *wren.Object().Find("Gaze" + side);
            EXPECT_TRUE(eye.IsActive());
            EXPECT_FALSE(wren.Object().Find("Pupil" + side)->IsActive());
            // Both spots lie about 50 units out, so their direction from the origin is close
            // enough to the one from the eye. A dot product above 0.99 allows roughly 8 degrees.
            EXPECT_GT(glm::dot(Normalized(eye.Child(0).Position() - eye.Position()), Normalized(spot)), 0.99f);
        }
    }
}

TEST_F(CreaturesTest, EveryFigureHasItsBodyFourFirstChildrenDown)
{
    int figures = 0;
    for (const auto& file : std::filesystem::directory_iterator(content.Folder() / "templates/creatures")) {
        if (file.is_regular_file() && file.path().stem() != "big_rabbit") {
            // Counts first children only, so a new object put in front at one of these levels
            // breaks the chain.
            EXPECT_EQ(Figure(file.path().stem()).Object().Child(0).Child(0).Child(0).Child(0).Name(), "Body") << file;
            ++figures;
        }
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(figures, 0);
}

TEST_F(CreaturesTest, AnEffectSoundsAtItsTargetAndLastsTwoSecondsOfGameTime)
{
    // A Ref turns false once its object is gone, which the end of the test relies on.
    const Ref<ActiveInteractionController> effect =
        Make("components: [ActiveInteractionController: {audioCue: effects/slash}]")
            .GetComponent<ActiveInteractionController>();
    effect->TriggerInteraction({1, 2, 3});
    EXPECT_EQ(HeardEffects(), ClipList{effect->AudioCue});
    EXPECT_EQ(effect->Object().Position(), Vec3(1, 2, 3));

    Time::SetScale(0.5f);
    // At half speed 3.9 s are 1.95 s of game time, and the next 0.2 s bring it to 2.05, past the
    // limit of 2.
    Pass(3.9f);
    EXPECT_TRUE(effect);
    Pass(0.2f);
    EXPECT_FALSE(effect);
}

} // namespace
