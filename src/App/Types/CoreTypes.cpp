// The application's installer, its start-up and its configuration.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddCoreTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
