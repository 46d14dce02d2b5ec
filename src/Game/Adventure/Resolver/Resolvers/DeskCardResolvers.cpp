// The rules of empty, gold, passage and trap cards with the hero.
#include "Game/Adventure/Resolver/Resolvers/DeskCardResolvers.h"

#include "Game/Adventure/Services/CardDestructionService.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Adventure/Services/CardsFailResolveMessageService.h"
#include "Game/Adventure/Services/TurnEndService.h"
#include "Game/Audio/SoundLibraries.h"
#include "Game/Audio/Sounds.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Utils/CameraEffectsService.h"

namespace Quillmoor {

namespace {
// Plays out the hero's meeting with empty, gold, passage and toxic trap cards. Each has a path
// that opens the card and then marks the turn finished, while gold and passages do something else
// once face up. Empty cards and traps are removed after a delay that nobody awaits, so Resolve
// ends while they still lie on the desk. Values needed after an await are copied from the card
// beforehand.
constexpr float FLASH_DURATION = 0.5f;
}

EmptyHeroResolver::EmptyHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                                     TurnEndService& turnEndService)
    : _cardOpenService(cardOpenService)
    , _cardDestructionService(cardDestructionService)
    , _turnEndService(turnEndService)
{
}

Task<> EmptyHeroResolver::Resolve(EmptyCard& card, HeroCard&)
{
    const float destroyDelay = card.DestroyDelay();
    const Ref<BaseCard> opened = co_await _cardOpenService.OpenCard(card);
    _turnEndService.MarkTurnFinished();
    // The delay was read before the await because the card may be gone after it; then there is
    // nothing left to remove.
    if (opened) {
        // Takes the card out of reach for the length of the delay. A trap gets no such treatment
        // and can be met again.
        opened->SetActiveCollider(false);
        _cardDestructionService.DestroyCardAfter(opened, destroyDelay).Forget();
    }
}

GoldHeroResolver::GoldHeroResolver(CardOpenService& cardOpenService, CardDestructionService& cardDestructionService,
                                   TurnEndService& turnEndService, CameraEffectsService& cameraEffects, Wallet& wallet)
    : _cardOpenService(cardOpenService)
    , _cardDestructionService(cardDestructionService)
    , _turnEndService(turnEndService)
    , _cameraEffects(cameraEffects)
    , _wallet(wallet)
{
}

Task<> GoldHeroResolver::Resolve(GoldCard& card, HeroCard&)
{
    if (!card.IsOpen()) {
        co_await _cardOpenService.OpenCard(card);
        _turnEndService.MarkTurnFinished();
        // The first meeting only turns the card over; cashing it in takes a second one.
        co_return;
    }

    const int amount = card.Amount(); // The card is gone once it has flown.
    co_await _cardDestructionService.DestroyCardInUsage(card);
    // The wallet is filled once the flight is over, and the sound and flash go with it. This path
    // does not mark the turn finished.
    _wallet.Add(amount);
    PlayEffect(GameSounds().GetRandomScrollCollect());
    _cameraEffects.PlayAction(FLASH_DURATION).Forget();
}

PassageHeroResolver::PassageHeroResolver(CardOpenService& cardOpenService, TurnEndService& turnEndService,
                                         CardsFailResolveMessageService& failResolveMessageService)
    : _cardOpenService(cardOpenService)
    , _turnEndService(turnEndService)
    , _failResolveMessageService(failResolveMessageService)
{
}

Task<> PassageHeroResolver::Resolve(PassageCard& card, HeroCard&)
{
    // The lock is tested first, so it counts whether the card is face up or not. IsPossible
    // accepts every pair, so the hint for the refusal has to be shown from here. The turn goes on.
    if (card.IsLocked()) {
        _failResolveMessageService.TryShowMessage(ResolveResult::NeedOpenAllCards);
        card.PlayClickLockedAnimation();
    } else if (card.IsOpen()) {
        _turnEndService.MarkTurnFinished();
        // Leaving takes both marks. A face-down passage gets only the first, so it is opened in
        // one meeting and taken in another.
        _turnEndService.MarkPassage();
    } else {
        co_await _cardOpenService.OpenCard(card);
        _turnEndService.MarkTurnFinished();
    }
}

ToxicTrapHeroResolver::ToxicTrapHeroResolver(CardOpenService& cardOpenService,
                                             CardDestructionService& cardDestructionService,
                                             TurnEndService& turnEndService, CameraEffectsService& cameraEffects)
    : _cardOpenService(cardOpenService)
    , _cardDestructionService(cardDestructionService)
    , _turnEndService(turnEndService)
    , _cameraEffects(cameraEffects)
{
}

Task<> ToxicTrapHeroResolver::Resolve(ToxicTrapCard& card, HeroCard& hero)
{
    // The removal that an earlier springing started may take the card away during this one.
    const int toxicity = card.Toxicity();
    const float destroyDelay = card.DestroyDelay();
    const Ref<BaseCard> trap = co_await _cardOpenService.OpenCard(card);

    _turnEndService.MarkTurnFinished();
    if (trap) {
        // Needs the card, so it is skipped if the card went away during the opening. The toxicity
        // below was copied and reaches the hero either way.
        trap->TriggerActiveInteraction(hero);
    }
    hero.IncreaseToxicity(toxicity);
    _cameraEffects.PlayToxic(FLASH_DURATION).Forget();
    // Not awaited, so the hero can act during the delay, and each further springing adds the
    // toxicity again.
    _cardDestructionService.DestroyCardAfter(trap, destroyDelay).Forget();
}

} // namespace Quillmoor
