// The kinds of card whose numbers never change.
#include "Game/Cards/Model/SimpleCards.h"

#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/Cards/Configs/CardConfigs.h"

namespace Quillmoor {

// Sets up the card kinds that take their numbers straight from the definition. Each Setup lets
// BaseCard store the definition, then narrows it to the class the kind accepts, and then fills the
// view. The getters read the narrowed pointer, so they need a finished Setup. Function cards skip
// the narrowing.
template <class TConfig, class TView>
BaseCard& AmountCard<TConfig, TView>::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _amountConfig = BaseCard::AcceptConfig<TConfig>();
    // The explicit this-> is needed because _view belongs to a base class that depends on a
    // template parameter. Using config directly is possible since BaseCard::Setup has already
    // thrown on null.
    this->_view->SetName(config->CardName);
    // Amount() reads _amountConfig, so this has to come after the assignment.
    this->_view->SetAmount(Amount());
    return *this;
}

template <class TConfig, class TView>
int AmountCard<TConfig, TView>::Amount() const
{
    return _amountConfig->Amount;
}

// The template bodies live in this source file, so every pair in use must be instantiated here. A
// new kind needs a line here and the matching extern line in the header, or linking fails.
template class AmountCard<ArmorCardConfig, ArmorCardView>;
template class AmountCard<DetoxCardConfig, DetoxCardView>;
template class AmountCard<GoldCardConfig, GoldCardView>;
template class AmountCard<HealCardConfig, HealCardView>;

BaseCard& EmptyCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _emptyConfig = AcceptConfig<EmptyCardConfig>();
    _view->SetName(config->CardName);
    return *this;
}

float EmptyCard::DestroyDelay() const
{
    return _emptyConfig->DestroyDelay;
}

BaseCard& ToxicTrapCard::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _trapConfig = AcceptConfig<ToxicTrapCardConfig>();
    _view->SetName(config->CardName);
    // Shows the same number that Toxicity() gives to game code, and so must follow the assignment
    // of _trapConfig.
    _view->SetAmount(Toxicity());
    return *this;
}

int ToxicTrapCard::Toxicity() const
{
    return _trapConfig->Toxicity;
}

float ToxicTrapCard::DestroyDelay() const
{
    return _trapConfig->DestroyDelay;
}

BaseCard& NPC_Card::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    BaseCard::Setup(config, isOpen, cardHolder);
    _npcConfig = AcceptConfig<NPCCardConfig>();
    _view->SetName(config->CardName);
    return *this;
}

const DialogueVoiceConfig* NPC_Card::VoiceConfig() const
{
    return _npcConfig->VoiceConfig;
}

template <class TView>
BaseCard& FunctionCard<TView>::Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder)
{
    // No AcceptConfig follows, so any non-null definition passes.
    BaseCard::Setup(config, isOpen, cardHolder);
    this->_view->SetName(config->CardName);
    return *this;
}

template class FunctionCard<DiscardCardView>;
template class FunctionCard<SellCardView>;

} // namespace Quillmoor
