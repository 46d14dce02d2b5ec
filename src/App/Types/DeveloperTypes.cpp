// What only the developer scenes hold.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddDeveloperTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
