// The engine's cameras, renderers, particles and colliders.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddEngineTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
