// The interface root of a playing scene: it makes windows and plays the scene transition.
#pragma once

#include "Game/Adventure/UI/SceneTransitionUI.h"

namespace Quillmoor {

class IGameUI {
public:
    virtual ~IGameUI() = default;

    template <class T>
    T& CreateWithInjection(const Template<T>& source)
    {
        return source.Instantiate(ChildPlacement(true));
    }
    template <class T>
    T& Create(const Template<T>& source)
    {
        return source.Instantiate(ChildPlacement(false));
    }
    // True covers the screen, false reveals it.
    virtual Task<> PlayTransition(bool isOpen) = 0;

private:
    virtual Placement ChildPlacement(bool isInjected) const = 0;
};

class GameUI final : public Component, public IGameUI {
public:
    void Inject(Container& container, SceneTransitionUI& sceneTransition);

    Task<> PlayTransition(bool isOpen) override;

private:
    Placement ChildPlacement(bool isInjected) const override;

    Container* _container = nullptr;
    SceneTransitionUI* _sceneTransition = nullptr;
};

} // namespace Quillmoor
