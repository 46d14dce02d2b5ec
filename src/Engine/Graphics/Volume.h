// Post-processing: the effects, the profiles that hold them, and the camera's volume that shows one profile.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <optional>

namespace Engine {

struct Vignette {
    bool active = true;
    Color color = Color::Grey(0);
    float intensity = 0;
    float smoothness = 0.2f;

    void DeclareFields(Fields& fields);
};

struct ChromaticAberration {
    bool active = true;
    float intensity = 0;

    void DeclareFields(Fields& fields);
};

// Everything is equally out of focus.
struct DepthOfField {
    bool active = true;
    float gaussianMaxRadius = 0;

    void DeclareFields(Fields& fields);
};

// From -1 (pinched) to 1 (bulging).
struct LensDistortion {
    bool active = true;
    float intensity = 0;

    void DeclareFields(Fields& fields);
};

// An effect that is missing, inactive or at zero costs nothing.
struct PostEffects {
    std::optional<Vignette> vignette;
    std::optional<ChromaticAberration> chromaticAberration;
    std::optional<DepthOfField> depthOfField;
    std::optional<LensDistortion> lensDistortion;
};

class VolumeProfile : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    const PostEffects& Effects() const { return _effects; }

private:
    PostEffects _effects;
};

// Sits on the camera's object.
class Volume : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const VolumeProfile& Profile() const { return *_profile; }
    void SetProfile(const VolumeProfile& profile) { _profile = &profile; }
    // This volume's own copy of the current profile's effects. The copy keeps its address and its values for as long
    // as the volume lives, also while another profile is shown.
    PostEffects& Effects();

private:
    const VolumeProfile* _profile = nullptr;
    std::map<const VolumeProfile*, PostEffects> _copies;
};

} // namespace Engine
