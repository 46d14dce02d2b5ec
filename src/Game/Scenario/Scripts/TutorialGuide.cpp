// The guidance of one tutorial step: a hint, the pointer, and the cards to use raised above the dimmed board.
#include "Game/Scenario/Scripts/TutorialGuide.h"

#include "Game/Adventure/Services/CardDragAndDropService.h"
#include "Game/Adventure/UI/AdventureTutorialScreenUI.h"
#include "Game/Scenario/BlackScenarioTint.h"

namespace Quillmoor {

namespace {

// Shows and removes the guidance of a tutorial step. Both Ask methods go through Show, which
// prints the hint, dims the board and raises the cards, and then they place the pointer. The
// raised cards are the shared state: TakeDownIfFollowed compares the first with the cards of the
// current move and empties the list, after which a new step can be shown.
constexpr float HINT_FADE = 0.25f;
constexpr float LAST_HINT_FADE = 0.15f;

} // namespace

TutorialGuide::TutorialGuide(AdventureTutorialScreenUI& screen, BlackScenarioTint& tint,
                             CardDragAndDropService& dragAndDrop)
    : _screen(screen)
    , _tint(tint)
    , _dragAndDrop(dragAndDrop)
{
}

void TutorialGuide::AskForTap(const LocalizedString& hint, BaseCard& card, BaseCard* alsoRaised)
{
    Show(hint, card, alsoRaised);
    _screen.ShowPointerClick(card.Object().Position());
}

void TutorialGuide::AskForDrag(const LocalizedString& hint, BaseCard& from, BaseCard& onto)
{
    // The destination goes in as the target, so a drag counts as followed once its pair holds that
    // card, not when the source is merely picked up.
    Show(hint, onto, &from);
    _screen.ShowPointerDragg(from.Object().Position(), onto.Object().Position());
}

bool TutorialGuide::TakeDownIfFollowed()
{
    const BaseCard* target = _raisedCards.empty() ? nullptr : _raisedCards.front().Get();
    if (!target || (target != _dragAndDrop.SelectedCard() && target != _dragAndDrop.SecondCard())) {
        return false;
    }

    _screen.HidePointer();
    _screen.HideText(HINT_FADE);
    _tint.Hide();
    // Emptying the list makes the next call return false until another step is shown.
    for (const Ref<BaseCard>& card : std::exchange(_raisedCards, {})) {
        if (card) {
            card->SetOnTopRender(false);
        }
    }
    return true;
}

void TutorialGuide::Dismiss()
{
    _screen.HideText(LAST_HINT_FADE);
}

void TutorialGuide::Show(const LocalizedString& hint, BaseCard& target, BaseCard* alsoRaised)
{
    _screen.ShowText(hint);
    _tint.ShowDialogueTint();
    for (BaseCard* card : {&target, alsoRaised}) {
        if (card) {
            card->SetOnTopRender(true);
            _raisedCards.emplace_back(card);
        }
    }
}

} // namespace Quillmoor
