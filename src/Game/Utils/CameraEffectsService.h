// The stage camera's post-processing: flashes when the hero is hurt, and the haze of poison.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Volume;
class VolumeProfile;
} // namespace Engine

namespace Quillmoor {

class CameraEffectsService : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Flashes the vignette of the current profile, if it has one.
    Task<> Tint(float duration, Color color);
    Task<> PlayDamage(float duration) { return Tint(duration, _damageColor); }
    Task<> PlayToxic(float duration) { return Tint(duration, _toxicColor); }
    Task<> PlayToxicDamage(float duration) { return Tint(duration, _toxicDamageColor); }
    // Good news has no flash.
    Task<> PlayHeal(float /*duration*/) { return CompletedTask(); }
    Task<> PlayAction(float /*duration*/) { return CompletedTask(); }

    // Ends on the default profile.
    Sequence PlayIntoxicationHit(float duration, bool isWeak);
    // Endless: the caller stops it and calls ToDefaultProfile.
    Sequence PlayDizziness();
    void ToDefaultProfile();

private:
    Ref<Volume> _volume;
    Color _damageColor;
    Color _healColor;
    Color _actionColor;
    Color _toxicColor;
    Color _toxicDamageColor;
    Color _intoxicColor;
    float _intensity = 0;
    float _smoothness = 0;
    const VolumeProfile* _defaultProfile = nullptr;
    const VolumeProfile* _intoxicationProfile = nullptr;
    const VolumeProfile* _dizzinessProfile = nullptr;
};

} // namespace Quillmoor
