// The stage's tutorial overlay, whose pointer can also show a drag.
#pragma once

#include "Game/Map/UI/TutorialScreenUI.h"

namespace Quillmoor {

class AdventureTutorialScreenUI : public TutorialScreenUI {
public:
    // Both are world points.
    void ShowPointerDragg(Vec3 from, Vec3 to);
};

} // namespace Quillmoor
