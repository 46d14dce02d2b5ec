// The engine's cameras, renderers, particles and colliders.
#include "App/Types/Types.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Volume.h"
#include "Engine/Physics/BoxCollider.h"

namespace Quillmoor {

// Adds the engine's own scene components and one asset type to the registry, as the first step of
// AllTypes. The using directive is local to the function, so it reaches no other code.
void AddEngineTypes(Engine::TypeRegistry& types)
{
    using namespace Engine;
    types.AddComponents<Camera, Billboard, Volume, BoxCollider>();
    types.AddComponents<SortingGroup, SpriteRenderer, DropShadow, Backdrop, ScreenTint, ParticleSystem>();
    types.AddAsset<VolumeProfile>("VolumeProfile");
}

} // namespace Quillmoor
