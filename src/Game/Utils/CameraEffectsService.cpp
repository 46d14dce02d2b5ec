// Animates the effects of the camera's volume. The tweens die with the volume, whose values they write.
#include "Game/Utils/CameraEffectsService.h"

#include "Engine/Graphics/Volume.h"
#include "Engine/Tween/Tweens.h"

namespace Quillmoor {
namespace {

// Drives the post-processing values of one volume with tweens. Tint flashes the vignette and lets
// it fade back to the profile's own values; the intoxication hit and the dizziness first switch
// the profile, then animate the live effects. Where an effect they need is missing, they return
// early with a finished task or an empty sequence. The hit restores the default profile on
// completion, while the dizziness repeats without end and leaves that to its caller.
constexpr Color BLACK = Color::Grey(0);

struct HitStrength {
    float haze;
    float distortion;
};
constexpr HitStrength WEAK_HIT{0.5f, 0.3f};
constexpr HitStrength STRONG_HIT{1, 0.5f};
constexpr float LENS_SHAKE_FREQUENCY = 5;

constexpr float DIZZY_VIGNETTE = 0.45f;
constexpr ShakeSettings DIZZY_THROB{.strength = {0, 0, 0.5f}, .duration = 2, .frequency = 0.5f};
constexpr float DIZZY_LEAST_HAZE = 0.6f;
constexpr float DIZZY_MOST_ABERRATION = 1;
constexpr float DIZZY_MOST_BLUR = 1.5f;
// An even number of yoyo cycles ends on the starting value, so the endless sequence repeats
// without a jump.
constexpr TweenSettings DIZZY_ABERRATION_SWAY{1, Ease::Linear, 4, CycleMode::Yoyo};
constexpr TweenSettings DIZZY_BLUR_SWAY{1, Ease::Linear, 2, CycleMode::Yoyo};

// T is deduced from value, from and to at once, so the three must agree: hence 0.0f below, where a
// plain 0 would not compile. The callback keeps a reference to value, which must stay in place as
// long as the tween runs.
template <class T>
Tween Drive(Volume& volume, T& value, T from, T to, const TweenSettings& settings)
{
    return Tweens::Custom(volume, from, to, settings, [&value](T current) { value = current; });
}

// A shake works on a vector, so the scalar effect rides on its z, and the strengths are given
// along that axis.
auto WriteDepthTo(float& value)
{
    return [&value](Vec3 swung) { value = swung.z; };
}

} // namespace

void CameraEffectsService::DeclareFields(Fields& fields)
{
    fields("volume", _volume);
    fields("damageColor", _damageColor);
    fields("healColor", _healColor);
    fields("actionColor", _actionColor);
    fields("toxicColor", _toxicColor);
    fields("toxicDamageColor", _toxicDamageColor);
    fields("intoxicColor", _intoxicColor);
    fields("intensity", _intensity);
    fields("smoothness", _smoothness);
    fields("defaultProfile", _defaultProfile);
    fields("intoxicationProfile", _intoxicationProfile);
    fields("dizzinessProfile", _dizzinessProfile);
}

Task<> CameraEffectsService::Tint(float duration, Color color)
{
    Volume& volume = *_volume;
    std::optional<Vignette>& vignette = volume.Effects().vignette;
    if (!vignette) {
        return CompletedTask();
    }

    // As authored: the live values may still be raised by another flash.
    const Vignette& resting = *volume.Profile().Effects().vignette;
    // The ease-in keeps the flash strong at first: at half time only 0.125 of the way back is
    // done.
    const TweenSettings fade{duration, Ease::InCubic};
    return Sequence::Create(*this)
        .Group(Drive(volume, vignette->color, color, BLACK, fade))
        .Group(Drive(volume, vignette->intensity, _intensity, resting.intensity, fade))
        .Group(Drive(volume, vignette->smoothness, _smoothness, resting.smoothness, fade));
}

Sequence CameraEffectsService::PlayIntoxicationHit(float duration, bool isWeak)
{
    Volume& volume = *_volume;
    // The profile is set before the effects are read, so that the tweens write to those of the new
    // one.
    volume.SetProfile(*_intoxicationProfile);
    PostEffects& effects = volume.Effects();
    if (!effects.chromaticAberration || !effects.depthOfField || !effects.lensDistortion) {
        return Sequence::Create(*this);
    }

    // Comes after the profile switch, because Tint takes its vignette and resting values from the
    // current profile.
    Tint(duration, _intoxicColor).Forget();
    const HitStrength strength = isWeak ? WEAK_HIT : STRONG_HIT;
    const TweenSettings fade{duration, Ease::OutCubic};
    const ShakeSettings shake{FORWARD * strength.distortion, duration, LENS_SHAKE_FREQUENCY};
    const Sequence hit =
        Sequence::Create(*this)
            .Group(Drive(volume, effects.chromaticAberration->intensity, strength.haze, 0.0f, fade))
            .Group(Drive(volume, effects.depthOfField->gaussianMaxRadius, strength.haze, 0.0f, fade))
            .Group(Tweens::Shake(volume, Vec3(0), shake, WriteDepthTo(effects.lensDistortion->intensity)));
    hit.OnComplete([this] { ToDefaultProfile(); });
    return hit;
}

Sequence CameraEffectsService::PlayDizziness()
{
    Volume& volume = *_volume;
    volume.SetProfile(*_dizzinessProfile);
    PostEffects& effects = volume.Effects();
    if (!effects.vignette || !effects.chromaticAberration || !effects.depthOfField) {
        return Sequence::Create(*this);
    }

    // The live effects may be switched off, and an inactive one would show nothing of its tween.
    effects.vignette->active = effects.chromaticAberration->active = effects.depthOfField->active = true;
    return Sequence::Create(*this, {.cycles = ENDLESS})
        .Group(Tweens::Punch(volume, FORWARD * DIZZY_VIGNETTE, DIZZY_THROB, WriteDepthTo(effects.vignette->intensity)))
        .Group(Drive(volume, effects.chromaticAberration->intensity, DIZZY_LEAST_HAZE, DIZZY_MOST_ABERRATION,
                     DIZZY_ABERRATION_SWAY))
        .Group(
            Drive(volume, effects.depthOfField->gaussianMaxRadius, DIZZY_LEAST_HAZE, DIZZY_MOST_BLUR, DIZZY_BLUR_SWAY));
}

void CameraEffectsService::ToDefaultProfile()
{
    _volume->SetProfile(*_defaultProfile);
}

} // namespace Quillmoor
