// The fields of post-processing content.
#include "Engine/Graphics/Volume.h"

#include "Engine/Assets/Fields.h"

namespace Engine {

// Names the content fields of the effects, the profile and the volume, and gives a volume its own
// effects to change. What content sets lands in a profile's _effects, and Volume::Effects copies
// it from there.
void Vignette::DeclareFields(Fields& fields)
{
    fields("active", active);
    fields("color", color);
    fields("intensity", intensity);
    fields("smoothness", smoothness);
}

void ChromaticAberration::DeclareFields(Fields& fields)
{
    fields("active", active);
    fields("intensity", intensity);
}

void DepthOfField::DeclareFields(Fields& fields)
{
    fields("active", active);
    fields("gaussianMaxRadius", gaussianMaxRadius);
}

void LensDistortion::DeclareFields(Fields& fields)
{
    fields("active", active);
    fields("intensity", intensity);
}

void VolumeProfile::DeclareFields(Fields& fields)
{
    fields("vignette", _effects.vignette);
    fields("chromaticAberration", _effects.chromaticAberration);
    fields("depthOfField", _effects.depthOfField);
    fields("lensDistortion", _effects.lensDistortion);
}

void Volume::DeclareFields(Fields& fields)
{
    fields("profile", _profile);
}

PostEffects& Volume::Effects()
{
    // Only the first call for a profile copies its effects; later calls return that copy with any
    // changes made since. _profile is dereferenced on each call, so it must be set.
    return _copies.try_emplace(_profile, _profile->Effects()).first->second;
}

} // namespace Engine
