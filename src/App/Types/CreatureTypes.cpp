// The animator and the drivers of the creatures' figures.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddCreatureTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
