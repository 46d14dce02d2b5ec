// Audio sources, the audio manager and the sound libraries.
#include "App/Types/Types.h"

namespace Quillmoor {

void AddAudioTypes(Engine::TypeRegistry&) {}

} // namespace Quillmoor
