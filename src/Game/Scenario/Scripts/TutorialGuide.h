// The guidance of one tutorial step: a hint, the pointer, and the cards to use raised above the dimmed board.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class AdventureTutorialScreenUI;
class BlackScenarioTint;
class CardDragAndDropService;

class TutorialGuide {
public:
    TutorialGuide(AdventureTutorialScreenUI& screen, BlackScenarioTint& tint, CardDragAndDropService& dragAndDrop);

    void AskForTap(const LocalizedString& hint, BaseCard& card, BaseCard* alsoRaised = nullptr);
    void AskForDrag(const LocalizedString& hint, BaseCard& from, BaseCard& onto);

    // Takes the guidance down if the move's pair holds the card pointed at. That happens once for each step, however
    // many moves the step takes.
    bool TakeDownIfFollowed();
    // Fades whatever hint is left when the deck ends.
    void Dismiss();

private:
    void Show(const LocalizedString& hint, BaseCard& target, BaseCard* alsoRaised);

    AdventureTutorialScreenUI& _screen;
    BlackScenarioTint& _tint;
    CardDragAndDropService& _dragAndDrop;
    std::vector<Ref<BaseCard>> _raisedCards; // The one pointed at comes first. Empty while nothing is shown.
};

} // namespace Quillmoor
