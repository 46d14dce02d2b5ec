// Stage scripts, dialogue and their screens and effects.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddScenarioTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
