// The stage's services, definitions and scene components.
#include "Game/Adventure/Core/AdventureInstaller.h"

#include "Engine/Injection/Container.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Core/Dialogue.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverFactory.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsAnimationsConfig.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/CardsHighlightService.h"
#include "Game/Adventure/Services/DeckExitCardLockerService.h"
#include "Game/Adventure/Services/EnemiesHitService.h"
#include "Game/Adventure/Services/HandCollectorService.h"
#include "Game/Adventure/Services/HeroToxicityEffectService.h"
#include "Game/Adventure/Services/ShopCardsDealer.h"
#include "Game/Adventure/Services/ShopService.h"
#include "Game/Adventure/Services/SpawnCardAfterDeathService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Adventure/StateMachine/AdventureStateMachineFactory.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Adventure/UI/ProgressNavigatorUI.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Core/Economy/CharacterStats.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/SessionService.h"
#include "Game/Hints/PopupHintsContainerUI.h"
#include "Game/Hints/PopupHintsService.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Scenario/AdventureScenarioService.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Game/Scenario/DialogueScreenUI.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

// Joins the stage's scene objects and configs to its services. DeclareFields names the members
// that content fills, and InstallBindings then registers those objects as instances, next to the
// services that are bound by type alone. The fields must be filled first, since InstallBindings
// dereferences every one of them without a check.
void AdventureInstaller::DeclareFields(Fields& fields)
{
    // The strings are the names used in content, so renaming a member is harmless while changing a
    // string cuts the link to existing data. The two need not match: "gameUi" fills _gameUI.
    fields("cardPriceTagFactory", _cardPriceTagFactory);
    fields("cardsShopConfig", _cardsShopConfig);
    fields("interactionRaycaster", _interactionRaycaster);
    fields("cameraEffect", _cameraEffect);
    fields("popupHintsContainer", _popupHintsContainer);
    fields("tutorialScreen", _tutorialScreen);
    fields("cardsAnimationsConfig", _cardsAnimationsConfig);
    fields("scenarioTint", _scenarioTint);
    fields("dialogueScreen", _dialogueScreen);
    fields("gameUi", _gameUI);
    fields("progressNavigator", _progressNavigator);
    fields("cardsResolverHints", _cardsResolverHints);
}

void AdventureInstaller::InstallBindings(Container& container)
{
    // AdventureBootstrap::Setup takes this factory to create the stage's state machine.
    container.BindCached<AdventureStateMachineFactory>();
    // Configs are plain pointers that start as null, so one that content leaves out would be
    // dereferenced as null here.
    container.BindInstance<CardsAnimationsConfig>(*_cardsAnimationsConfig);
    container.BindInstance<CardsShopConfig>(*_cardsShopConfig);

    container.BindInstance<CardPriceTagFactory>(*_cardPriceTagFactory);
    container.BindCached<CardFactory>();
    // Each dealer is bound under its own class and not under a shared base, so a service has to
    // name the very dealer it needs.
    container.BindCached<DeskCardsDealer>();
    container.BindCached<ShopCardsDealer>();
    container.BindCached<HandCardsDealer>();
    container.BindCached<HeroCardsDealer>();
    container.BindCached<FunctionalCardsDealer>();

    container.BindInstance<InteractableRaycaster>(*_interactionRaycaster);
    container.BindCached<CardDragAndDropService>();
    // Bound under its interface, with a lambda doing the creation, so users do not depend on the
    // concrete resolver. The lambda holds the container by reference and must not be called after
    // the container is gone.
    container.BindFactory<IInteractablePairsResolverService>(
        [&container] { return InteractablePairsResolverFactory(container).Create(); });
    container.BindCached<InteractablePairsResolverAddService>();
    container.BindInstance<CardsResolverHintsConfig>(*_cardsResolverHints);
    container.BindCached<CardsFailResolveMessageService>();

    container.BindCached<CardOpenService>();
    container.BindCached<HandCollectorService>();
    container.BindCached<CardDestructionService>();
    container.BindCached<EnemiesHitService>();
    container.BindCached<TurnEndService>();
    container.BindCached<CardsHighlightService>();
    container.BindCached<HeroToxicityEffectService>();
    container.BindCached<SpawnCardAfterDeathService>();
    container.BindCached<DeckExitCardLockerService>();
    container.BindCached<ShopService>();
    // The holder can be handed out while it is still empty. Services may keep it from the start,
    // but should ask it for the field or the hero only once BuildFied has run and the hero has
    // been dealt.
    container.BindCached<CardsFieldHolder>();
    container.BindCached<AdventureNavigationService>();

    container.BindInstance<CameraEffectsService>(*_cameraEffect);
    // Speeches need this tint and the dialogue screen bound below: DialogueFactory passes only the
    // config, cast, callbacks or phrases itself and leaves these two to the container.
    container.BindInstance<BlackScenarioTint>(*_scenarioTint);
    container.BindInstance<PopupHintsContainerUI>(*_popupHintsContainer);
    container.BindCached<PopupHintsService>();

    container.BindCached<AdventureScenarioService>();
    container.BindInstance<AdventureTutorialScreenUI>(*_tutorialScreen);
    container.BindInstance<DialogueScreenUI>(*_dialogueScreen);
    container.BindCached<DialogueFactory>();

    // Registered as IGameUI, so asking for GameUI itself does not find this binding. The
    // conversion to the interface needs the full class definition, which is why GameUI.h is
    // included.
    container.BindInstance<IGameUI>(*_gameUI);
    container.BindInstance<ProgressNavigatorUI>(*_progressNavigator);
}

} // namespace Quillmoor
