// The map's tutorial overlay.
#pragma once

#include "Game/Map/UI/TutorialScreenUI.h"

namespace Quillmoor {

class MapTutorialScreenUI : public TutorialScreenUI {};

} // namespace Quillmoor
