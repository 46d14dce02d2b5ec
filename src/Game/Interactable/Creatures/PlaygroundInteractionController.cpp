// The playground's panel and clicks.
#include "Game/Interactable/Creatures/PlaygroundInteractionController.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/UI/UserInterface.h"
#include "Engine/UI/Widgets.h"
#include "Game/Interactable/Creatures/ActiveInteractionController.h"
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

namespace Quillmoor {

// Wires a panel of buttons to the figures in SelectedInteraction, and turns clicks on a plane into
// points for figures to look at. The buttons act through ForEachFigure. Clicks go from Update
// along a camera ray to the static registry, so they reach whatever is registered there, selected
// or not. Inject must supply the pointer and the interface before the plane's first Update.
void PlaygroundInteractionController::DeclareFields(Fields& fields)
{
    fields.Optional("interactionContainer", interactionContainer);
    fields("selectedInteraction", SelectedInteraction);
    fields.Optional("activeInteraction", activeInteraction);
    fields("killButton", _killButton);
    fields("aliveButton", _aliveButton);
    fields("hitButton", _hitButton);
    fields("attackButton", _attackButton);
    fields("enterButton", _enterButton);
}

void PlaygroundInteractionController::Start()
{
    Listen(_killButton->Clicked(), [this] { OnKilledPressed(); });
    Listen(_aliveButton->Clicked(), [this] { OnAlivePressed(); });
    Listen(_hitButton->Clicked(), [this] { OnHitPressed(); });
    Listen(_attackButton->Clicked(), [this] { OnAttackedPressed(); });
    Listen(_enterButton->Clicked(), [this] { OnEnterPressed(); });
    // The first state is set by the same path as a click, so the figures and the two buttons agree
    // from the start.
    OnAlivePressed();
}

template <class Action>
void PlaygroundInteractionController::ForEachFigure(Action action)
{
    for (const Ref<CharacterInteractionController>& figure : SelectedInteraction) {
        // Empty entries are skipped, so a figure that is gone does not stop the others.
        if (figure) {
            // std::invoke accepts both the lambda in SetAlive and the member function pointers
            // that the other handlers pass.
            std::invoke(action, *figure);
        }
    }
}

void PlaygroundInteractionController::SetAlive(bool isAlive)
{
    craetureIsAlive = isAlive;
    // Just one of the pair shows at a time: the button that would change the state.
    _aliveButton->Object().SetActive(!isAlive);
    _killButton->Object().SetActive(isAlive);
    ForEachFigure([isAlive](CharacterInteractionController& figure) { figure.ToggleOnAlive(isAlive); });
}

void PlaygroundInteractionController::OnHitPressed()
{
    ForEachFigure(&CharacterInteractionController::TriggerHitAnimation);
}

void PlaygroundInteractionController::OnAttackedPressed()
{
    ForEachFigure(&CharacterInteractionController::TriggerAttackAnimation);
}

void PlaygroundInteractionController::OnEnterPressed()
{
    ForEachFigure(&CharacterInteractionController::TriggerEnterAnimation);
}

void PlaygroundClickPlane::DeclareFields(Fields& fields)
{
    fields("focusTime", _focusTime);
}

void PlaygroundClickPlane::Inject(const Pointer& pointer, const UserInterface& interface)
{
    _pointer = &pointer;
    _interface = &interface;
}

void PlaygroundClickPlane::Update()
{
    if (!_pointer->WentDown() || _interface->IsPointerOverInterface()) {
        return;
    }
    const Ray ray = Camera::Main().ScreenPointToRay(_pointer->Position());
    const Vec3 normal = Object().Rotation() * FORWARD;
    // Only a ray that runs along the normal counts. Zero means it is parallel to the plane and
    // would divide by zero; a negative value means it comes from the other side.
    if (const float approach = glm::dot(ray.direction, normal); approach > 0) {
        // With the plane 10 units ahead along the normal, a ray with approach 1 travels 10 and a
        // slanted one with approach 0.5 travels 20.
        const float distance = glm::dot(Object().Position() - ray.origin, normal) / approach;
        InteractionController::PlayerClicked(ray.PointAt(distance), _focusTime);
    }
}

} // namespace Quillmoor
