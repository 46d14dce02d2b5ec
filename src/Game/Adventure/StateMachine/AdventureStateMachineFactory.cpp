// Which state stands behind which key.
#include "Game/Adventure/StateMachine/AdventureStateMachineFactory.h"

#include "Engine/Injection/Container.h"
#include "Engine/Platform/Screen.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Resolver/InteractablePairsResolverService.h"
#include "Game/Adventure/Services/AdventureNavigationService.h"
#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/Services/CardsDealerService.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/CardsHighlightService.h"
#include "Game/Adventure/Services/DeckExitCardLockerService.h"
#include "Game/Adventure/Services/EnemiesHitService.h"
#include "Game/Adventure/Services/HeroToxicityEffectService.h"
#include "Game/Adventure/Services/ShopCardsDealer.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Adventure/StateMachine/MoveStates.h"
#include "Game/Adventure/StateMachine/ShopStates.h"
#include "Game/Adventure/StateMachine/StageStates.h"
#include "Game/Adventure/UI/GameUI.h"
#include "Game/Adventure/UI/ProgressNavigatorUI.h"
#include "Game/Core/Services/AnalyticService.h"
#include "Game/Core/Services/DeviceSettingsService.h"
#include "Game/Core/Services/MusicService.h"
#include "Game/Core/Services/WebService.h"
#include "Game/Core/SessionService.h"
#include "Game/Hints/PopupHintsService.h"
#include "Game/Input/InputService.h"
#include "Game/Interactable/InteractableRaycaster.h"
#include "Game/Scenario/AdventureScenarioService.h"
#include "Game/Scenario/BlackScenarioTint.h"

namespace Quillmoor {

// Assembles the machine that plays one point, binding a state object to each key it needs. The
// four states that carry a card's move are the same for stages and shops, while the opening, the
// end of a move and the passage are chosen by the type of point. The container builds each state
// and is handed the machine, through which the states later ask for transitions.
AdventureStateMachineFactory::AdventureStateMachineFactory(Container& container)
    : _container(container)
{
}

std::unique_ptr<AdventureStateMachine> AdventureStateMachineFactory::Create(LocationPointType pointType) const
{
    using enum AdventureState;

    // The machine has to exist before its states, which are given a reference to it. Returning the
    // unique_ptr moves only the pointer, so those references stay good.
    auto machine = std::make_unique<AdventureStateMachine>();
    // A new type of point would get the shop's states without any error, so a stage-like one needs
    // to be added here.
    const bool isStage = pointType == LocationPointType::Adventure;
    if (isStage) {
        machine->Bind(Init, _container.Create<AdventureInitState>(*machine));
    } else {
        machine->Bind(Init, _container.Create<ShopInitState>(*machine));
    }

    // These states finish a move by going to EndMove, so both branches below have to bind that
    // key.
    machine->Bind(Selection, _container.Create<AdventureSelectionState>(*machine));
    machine->Bind(Preparation, _container.Create<AdventurePreparationState>(*machine));
    machine->Bind(Moving, _container.Create<AdventureMovingState>(*machine));
    machine->Bind(Applying, _container.Create<AdventureApplyingState>(*machine));

    if (isStage) {
        machine->Bind(EndMove, _container.Create<AdventureEndMoveState>(*machine));
        machine->Bind(Passage, _container.Create<AdventurePassageToNextStageState>(*machine));
        machine->Bind(PlayerDead, _container.Create<AdventurePlayerDeadState>(*machine));
    } else {
        // No PlayerDead state is bound here, so states used in a shop must not ask for that
        // transition.
        machine->Bind(EndMove, _container.Create<ShopEndMoveState>(*machine));
        machine->Bind(Passage, _container.Create<ShopExitState>(*machine));
    }
    return machine;
}

} // namespace Quillmoor
