// What the stage shows over its cards: hints, the progress strip, the tint and the camera's effects.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddHintTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
