// Texts, their effects and the widgets.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddInterfaceTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
