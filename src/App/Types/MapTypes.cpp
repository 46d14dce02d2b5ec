// The map scene, its templates and its scripts.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddMapTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
