// What every card on the field has: a place, a face, a collider, a highlight and an action effect.
#pragma once

#include "Game/Adventure/Interaction/IInteractableArea.h"
#include "Game/Cards/Model/CardHolder.h"
#include "Game/Common.h"

#include <functional>

namespace Engine {
class BoxCollider;
}

namespace Quillmoor {

class ActiveInteractionController;
struct BaseCardConfig;
class BaseCardView;

class BaseCard : public Component, public IInteractableArea {
public:
    static Quat OpenCardRotation() { return NO_ROTATION; }
    static Quat ClosedCardRotation() { return Euler(0, 0, 180); }

    void DeclareFields(Fields& fields) override;

    virtual BaseCardView& View() const = 0;
    virtual BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder);
    virtual BaseCard& InitializeComponents(Container&) { return *this; }
    // Requests nest: the card is drawn normally again when every true has had its false.
    virtual void SetOnTopRender(bool isOnTop);
    // Plays this card's action effect at the target.
    virtual void TriggerActiveInteraction(BaseCard& target);
    virtual Vec3 GetActiveInteractionPosition() const;
    virtual void ContinueFocusOnCard(Vec3 /*worldPoint*/) {}

    const BaseCardConfig* Config() const { return _config; }
    const Template<Quillmoor::ActiveInteractionController>& ActiveInteractionController() const
    {
        return activeInteraction;
    }

    CardHolder Holder() const { return _holder; }
    void SetHolder(CardHolder holder);
    void SetPosition(Vec3 position) { Object().SetPosition(position); }

    bool IsOpen() const { return _isOpen; }
    // Neither turns the card nor scales its content; whoever opens it animates that.
    void SetOpen(bool isOpen);
    Quat FaceRotation() const { return _isOpen ? OpenCardRotation() : ClosedCardRotation(); }
    Tween GetOpenTween(float duration) const;
    Tween GetCloseTween(float duration) const;

    bool ColliderIsActive() const;
    void SetActiveCollider(bool isActive);

    // From here on the card is only flying out: nothing picks it, lifts it or removes it again.
    void BeginLeavingPlay();
    bool IsLeavingPlay() const { return _isLeavingPlay; }

    // Highlighted as a possible partner of the held card.
    bool CanInteractWithSelected() const { return _canInteractWithSelected; }
    void Highligh(bool isChoosen);
    void Unhighlight();

    // The card keeps one selection animation; a new one stops the old.
    bool IsOverviewable() const { return _isOverviewable; }
    void MarkOverviewable(Sequence sequence);
    void UnmarkOverviewable(Sequence sequence);
    void ChangeOverviewableAnimation(Sequence sequence);
    void CompleteOverviewableAnimation() { _overviewSequence.Complete(); }

    // Held or dragged.
    bool IsMovable() const { return _isMovable; }
    void MarkMovable();
    void UnmarkMovable();
    void MarkDraggable() { _overviewSequence.Stop(); }

    void BeginFocusOnCard(std::function<void()> callback) { onFocusedRemoved = std::move(callback); }
    void UnfocesCard();

    void PlayFlippedCardAudio() const;
    void PlaySlideCard() const;
    void PlayerTappedCard() const;

protected:
    // The definition as the class that this kind of card accepts.
    template <class TConfig>
    const TConfig* AcceptConfig() const
    {
        if (const auto* accepted = dynamic_cast<const TConfig*>(_config)) {
            return accepted;
        }
        throw std::invalid_argument("Card configuration mismatch");
    }

private:
    const BaseCardConfig* _config = nullptr;
    bool _isOpen = false;
    CardHolder _holder = CardHolder::None;
    bool _isOverviewable = false;
    Sequence _overviewSequence;
    bool _isMovable = false;
    bool _canInteractWithSelected = false;
    bool _isLeavingPlay = false;
    Template<Quillmoor::ActiveInteractionController> activeInteraction; // Only on cards that act.
    Ref<SceneObject> _hintsContainer;
    std::function<void()> onFocusedRemoved;
    Ref<BoxCollider> _selectedCollider;
    int _onTopCounter = 0;
};

} // namespace Quillmoor
