// The stage's tutorial overlay, whose pointer can also show a drag.
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"

#include "Engine/Graphics/Camera.h"
#include "Game/Map/UI/TutorialPointerUI.h"

namespace Quillmoor {

void AdventureTutorialScreenUI::ShowPointerDragg(Vec3 from, Vec3 to)
{
    const Camera& camera = Camera::Main();
    Pointer().StartDragging(camera.WorldToScreenPoint(from), camera.WorldToScreenPoint(to));
}

} // namespace Quillmoor
