// The stage scene, its fields and its decks.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddStageTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
