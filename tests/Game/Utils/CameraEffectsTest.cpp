// The flashes and the haze of the stage's camera.
#include "Engine/Graphics/Volume.h"
#include "Game/Utils/CameraEffectsService.h"
#include "Support/WorldTest.h"

namespace Quillmoor {
namespace {

// Runs the camera's flashes, intoxication hits and dizziness against the real stage camera and
// reads the results from its Volume. The effects change the volume's live settings or swap its
// profile, so tests compare these with the loaded profiles, which hold the resting look. Time is
// advanced in small amounts to look at an effect midway and again after its end.
class CameraEffectsTest : public WorldTest {
protected:
    const VolumeProfile& Profile(const std::string& name)
    {
        return content.Load<VolumeProfile>("config/volumes/" + name);
    }

    SceneObject& camera = Make("templates/stage/camera");
    CameraEffectsService& effects = *camera.GetComponent<CameraEffectsService>();
    Volume& volume = *camera.GetComponent<Volume>();
};

TEST_F(CameraEffectsTest, OverlappingFlashesEndAtTheRestingLook)
{
    // A copy of the resting values, while `shown` refers to the live ones and follows the flashes.
    const Vignette resting = *Profile("default").Effects().vignette;
    const Vignette& shown = *volume.Effects().vignette;

    const Task<> first = effects.PlayDamage(0.5f);
    Pass(0.2f);
    EXPECT_GT(shown.intensity, resting.intensity + 0.2f);
    EXPECT_GT(shown.color.r, shown.color.g);

    const Task<> second = effects.PlayToxic(0.5f);
    Pass(0.1f);
    EXPECT_GT(shown.color.g, shown.color.r) << "The later flash shows";
    // The first flash runs until 0.5 seconds and it is now 0.3, so being covered by the second
    // must not end it early.
    EXPECT_FALSE(first.IsDone());

    // Now at 0.7 seconds, when the second flash, begun at 0.2, has run its half second too.
    Pass(0.4f);
    EXPECT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_FLOAT_EQ(shown.intensity, resting.intensity);
    EXPECT_FLOAT_EQ(shown.smoothness, resting.smoothness);
    EXPECT_EQ(shown.color, Color::Grey(0));
}

TEST_F(CameraEffectsTest, AProfileWithoutAVignetteDoesNotFlash)
{
    const VolumeProfile bare;
    volume.SetProfile(bare);
    // There is nothing to animate, so the task comes back already finished instead of leaving its
    // caller waiting.
    EXPECT_TRUE(effects.PlayDamage(0.5f).IsDone());
}

TEST_F(CameraEffectsTest, AnIntoxicationHitWearsOff)
{
    // The strong hit comes second and has to start from the default profile that the weak one left
    // behind.
    for (const auto& [isWeak, haze, distortion] : {std::tuple(true, 0.5f, 0.3f), std::tuple(false, 1.0f, 0.5f)}) {
        effects.PlayIntoxicationHit(1, isWeak);
        Step();
        ASSERT_EQ(&volume.Profile(), &Profile("intoxication"));
        const PostEffects& shown = volume.Effects();
        EXPECT_NEAR(shown.chromaticAberration->intensity, haze, 0.05f);
        EXPECT_NEAR(shown.depthOfField->gaussianMaxRadius, haze, 0.05f);

        Pass(0.09f); // The lens is at its first peak.
        EXPECT_GT(shown.lensDistortion->intensity, distortion * 0.6f);
        EXPECT_LE(shown.lensDistortion->intensity, distortion);

        // Together with the first step this completes the hit's one second.
        Pass(0.9f);
        EXPECT_EQ(&volume.Profile(), &Profile("default"));
    }
}

TEST_F(CameraEffectsTest, DizzinessRepeatsEveryFourSecondsUntilItIsStopped)
{
    const Sequence dizziness = effects.PlayDizziness();
    const PostEffects& shown = volume.Effects();
    Pass(3); // The blur has had its two cycles.
    EXPECT_NEAR(shown.chromaticAberration->intensity, 1, 0.02f);
    EXPECT_NEAR(shown.depthOfField->gaussianMaxRadius, 0.6f, 0.02f);

    // Five seconds in, the effect is one second into its second round, where blur and vignette are
    // strong again.
    Pass(2);
    EXPECT_NEAR(shown.depthOfField->gaussianMaxRadius, 1.5f, 0.02f);
    EXPECT_NEAR(shown.vignette->intensity, 0.7f, 0.02f);

    dizziness.Stop();
    Pass(0.5f);
    // Stopping freezes the values where they are and does not bring back the resting look.
    EXPECT_NEAR(shown.depthOfField->gaussianMaxRadius, 1.5f, 0.02f);
}

} // namespace
} // namespace Quillmoor
