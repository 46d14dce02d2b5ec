// The interface root of a playing scene.
#include "Game/Adventure/UI/GameUI.h"

namespace Quillmoor {

// Keeps plain pointers to the injected objects, which must outlive this one; Inject has to run
// before PlayTransition, which uses the transition unchecked.
void GameUI::Inject(Container& container, SceneTransitionUI& sceneTransition)
{
    _container = &container;
    _sceneTransition = &sceneTransition;
}

Task<> GameUI::PlayTransition(bool isOpen)
{
    // True covers the scene and false reveals it.
    return isOpen ? _sceneTransition->Show() : _sceneTransition->Hide();
}

Placement GameUI::ChildPlacement(bool isInjected) const
{
    // A child that needs no injection gets a null container.
    return {.parent = &Object(), .container = isInjected ? _container : nullptr};
}

} // namespace Quillmoor
