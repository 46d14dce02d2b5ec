// The short way to the audio manager.
#include "Game/Audio/Sounds.h"

#include <stdexcept>

namespace Quillmoor {

QuillmoorAudioManager& Audio()
{
    if (QuillmoorAudioManager* manager = QuillmoorAudioManager::Instance()) {
        return *manager;
    }
    throw std::logic_error("There is no audio manager");
}

} // namespace Quillmoor
