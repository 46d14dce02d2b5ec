// The main menu, the settings screen and the shell around a playing scene.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddMenuTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
