// Fills the stage scene's container.
#pragma once

#include "Game/Common.h"

namespace Engine {
// Declares the installer that receives the stage's scene objects and configs from content and
// passes them to the container.
class Container;
}

namespace Quillmoor {

// Names are enough here because the members are only references and pointers; the source file
// includes the full definitions that it needs for binding.
class AdventureTutorialScreenUI;
class BlackScenarioTint;
class CameraEffectsService;
class CardPriceTagFactory;
class CardsAnimationsConfig;
class CardsResolverHintsConfig;
class CardsShopConfig;
class DialogueScreenUI;
class GameUI;
class InteractableRaycaster;
class PopupHintsContainerUI;
class ProgressNavigatorUI;

class AdventureInstaller : public Installer {
public:
    void DeclareFields(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<CardPriceTagFactory> _cardPriceTagFactory;
    // Configs are const assets held by plain pointer and not owned here, while scene components
    // are held through Ref.
    const CardsShopConfig* _cardsShopConfig = nullptr;
    Ref<InteractableRaycaster> _interactionRaycaster;
    Ref<CameraEffectsService> _cameraEffect;
    Ref<PopupHintsContainerUI> _popupHintsContainer;
    Ref<AdventureTutorialScreenUI> _tutorialScreen;
    const CardsAnimationsConfig* _cardsAnimationsConfig = nullptr;
    Ref<BlackScenarioTint> _scenarioTint;
    Ref<DialogueScreenUI> _dialogueScreen;
    Ref<GameUI> _gameUI;
    Ref<ProgressNavigatorUI> _progressNavigator;
    const CardsResolverHintsConfig* _cardsResolverHints = nullptr;
};

} // namespace Quillmoor
