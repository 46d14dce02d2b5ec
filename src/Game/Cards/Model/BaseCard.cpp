// What every card on the field does.
#include "Game/Cards/Model/BaseCard.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/ObjectLayers.h"
#include "Game/Cards/View/BaseCardView.h"
#include "Game/Interactable/Creatures/ActiveInteractionController.h"

namespace Quillmoor {

// Holds the state that all kinds of card share and keeps the collider, hints, layer, sounds and
// selection animation in step with it. Setup stores the definition and then goes through SetOpen
// and SetHolder, the same setters that later changes use. Derived kinds extend Setup and supply
// the view through View(). Leaving play is one-way here: once the flag is set, the collider cannot
// be enabled again.
void BaseCard::DeclareFields(Fields& fields)
{
    fields.Optional("activeInteraction", activeInteraction);
    fields.Optional("hintsContainer", _hintsContainer);
    _selectedCollider = Object().GetComponent<BoxCollider>();
    // Reported while loading because the collider methods below use the pointer without a null
    // check.
    if (!_selectedCollider) {
        fields.Fail("view", "a card needs a BoxCollider on its own object");
    }
}

BaseCard& BaseCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    if (!config) {
        throw std::invalid_argument("Card config is null");
    }
    _config = config;
    SetOpen(isOpen);
    SetHolder(cardHolder);
    // Reads _isOpen, so it has to follow SetOpen.
    View().SetContent(_isOpen);
    return *this;
}

void BaseCard::SetOnTopRender(bool isOnTop)
{
    // Counts nested requests: true, true, false leaves 1 and the card stays on top; the next false
    // brings 0 and the default layer. A false without its true would leave -1, and the next true
    // would reach just 0.
    _onTopCounter += isOnTop ? 1 : -1;
    for (const Sortable* drawn : Object().GetComponentsInChildren<Sortable>(true)) {
        drawn->Object().SetLayer(_onTopCounter > 0 ? ObjectLayers::OnTop : ObjectLayers::Default);
    }
}

void BaseCard::TriggerActiveInteraction(BaseCard& target)
{
    activeInteraction.Instantiate().TriggerInteraction(target.GetActiveInteractionPosition());
}

Vec3 BaseCard::GetActiveInteractionPosition() const
{
    return Object().Position() + UP - FORWARD;
}

void BaseCard::SetHolder(CardHolder holder)
{
    // A closed card changes holder silently. Setup sets the face before the holder, so a card set
    // up open at a new place already makes the sound.
    if (holder != _holder && _isOpen) {
        PlaySlideCard();
    }
    _holder = holder;
}

void BaseCard::SetOpen(bool isOpen)
{
    if (isOpen != _isOpen) {
        PlayFlippedCardAudio();
    }
    // Stands outside the change check, so that the hints are also hidden when a new card, closed
    // by default, is set up closed.
    if (_hintsContainer) {
        _hintsContainer->SetActive(isOpen);
    }
    _isOpen = isOpen;
}

Tween BaseCard::GetOpenTween(float duration) const
{
    return View().GetOpenContentTween(duration);
}

Tween BaseCard::GetCloseTween(float duration) const
{
    return View().GetCloseContentTween(duration);
}

bool BaseCard::ColliderIsActive() const
{
    return _selectedCollider->IsEnabled();
}

void BaseCard::SetActiveCollider(bool isActive)
{
    // A request to enable is ignored once the card is leaving, which covers a late UnmarkMovable.
    _selectedCollider->SetEnabled(isActive && !_isLeavingPlay);
}

void BaseCard::BeginLeavingPlay()
{
    _isLeavingPlay = true;
    _overviewSequence.Stop();
    SetActiveCollider(false);
    if (_hintsContainer) {
        _hintsContainer->SetActive(false);
    }
}

void BaseCard::Highligh(bool isChoosen)
{
    _canInteractWithSelected = true;
    View().Highlight(isChoosen);
}

void BaseCard::Unhighlight()
{
    _canInteractWithSelected = false;
    View().Unhighlight();
}

void BaseCard::MarkOverviewable(Sequence sequence)
{
    ChangeOverviewableAnimation(std::move(sequence));
    _isOverviewable = true;
}

void BaseCard::UnmarkOverviewable(Sequence sequence)
{
    ChangeOverviewableAnimation(std::move(sequence));
    _isOverviewable = false;
}

void BaseCard::ChangeOverviewableAnimation(Sequence sequence)
{
    // Stopped before the handle is overwritten, because afterwards the card has no way to reach
    // the old animation.
    _overviewSequence.Stop();
    _overviewSequence = std::move(sequence);
}

void BaseCard::MarkMovable()
{
    // A held card has its collider off until UnmarkMovable turns it on again.
    SetActiveCollider(false);
    _isMovable = true;
}

void BaseCard::UnmarkMovable()
{
    _overviewSequence.Stop();
    SetActiveCollider(true);
    _isMovable = false;
}

void BaseCard::UnfocesCard()
{
    // Calling an empty std::function throws, so a card that was never given a callback does
    // nothing here.
    if (onFocusedRemoved) {
        onFocusedRemoved();
    }
}

void BaseCard::PlayFlippedCardAudio() const
{
    PlayEffect(BasicCardSounds().GetRandomCardFlipSound());
}

void BaseCard::PlaySlideCard() const
{
    PlayEffect(BasicCardSounds().GetRandomCardSlideSound());
}

void BaseCard::PlayerTappedCard() const
{
    PlayEffect(BasicCardSounds().GetRandomCardHitSound());
}

} // namespace Quillmoor
