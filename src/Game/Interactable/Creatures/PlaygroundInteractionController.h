// The playground's controls: a panel that plays the figures' animations, and the clicks that they watch.
#pragma once

#include "Game/Common.h"

#include <vector>

namespace Engine {
class Button;
class Pointer;
class UserInterface;
} // namespace Engine

namespace Quillmoor {

class ActiveInteractionController;
class CharacterInteractionController;

class PlaygroundInteractionController : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void OnAlivePressed() { SetAlive(true); }
    void OnKilledPressed() { SetAlive(false); }
    void OnHitPressed();
    void OnAttackedPressed();
    void OnEnterPressed();

    Ref<SceneObject> interactionContainer;
    std::vector<Ref<CharacterInteractionController>> SelectedInteraction;
    bool craetureIsAlive = true;
    Ref<ActiveInteractionController> activeInteraction;

private:
    void Start() override;
    void SetAlive(bool isAlive);
    template <class Action>
    void ForEachFigure(Action action);

    Ref<Button> _killButton;
    Ref<Button> _aliveButton;
    Ref<Button> _hitButton;
    Ref<Button> _attackButton;
    Ref<Button> _enterButton;
};

// Tells the figures where a click beside the interface meets its object's XY plane.
class PlaygroundClickPlane : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(const Pointer& pointer, const UserInterface& interface);

private:
    void Update() override;

    float _focusTime = 2;
    const Pointer* _pointer = nullptr;
    const UserInterface* _interface = nullptr;
};

} // namespace Quillmoor
