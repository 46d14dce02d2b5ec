// Cards, their views and their definitions.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddCardTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
