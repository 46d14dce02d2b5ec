// The kinds of card whose numbers never change.
#pragma once

#include "Game/Cards/Model/CardKind.h"

namespace Quillmoor {

// Declares the plain card kinds, most of them thin classes over two templates. AmountCard pairs a
// definition class with a view class, and FunctionCard needs a view alone. The definitions are
// used here through pointers, so forward declarations are enough and users of the header do not
// pull in the definition classes.
struct ArmorCardConfig;
struct DetoxCardConfig;
struct EmptyCardConfig;
struct GoldCardConfig;
struct HealCardConfig;
struct NPCCardConfig;
struct ToxicTrapCardConfig;

// A card that is a name and one amount.
template <class TConfig, class TView>
class AmountCard : public CardKind<TView> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    // Valid after Setup; before that the definition pointer is null.
    int Amount() const;

private:
    const TConfig* _amountConfig = nullptr;
};

// Tells including files not to instantiate the member functions themselves; the source file
// provides them once for each pair.
extern template class AmountCard<ArmorCardConfig, ArmorCardView>;
extern template class AmountCard<DetoxCardConfig, DetoxCardView>;
extern template class AmountCard<GoldCardConfig, GoldCardView>;
extern template class AmountCard<HealCardConfig, HealCardView>;

// A class of its own rather than an alias, so that other headers can forward-declare it by name.
class ArmorCard : public AmountCard<ArmorCardConfig, ArmorCardView> {};
class DetoxCard : public AmountCard<DetoxCardConfig, DetoxCardView> {};
class GoldCard : public AmountCard<GoldCardConfig, GoldCardView> {};
class HealCard : public AmountCard<HealCardConfig, HealCardView> {};

// Has no amount, just a name and a delay, and therefore does not build on AmountCard.
class EmptyCard : public CardKind<EmptyCardView> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    float DestroyDelay() const;

private:
    const EmptyCardConfig* _emptyConfig = nullptr;
};

// Keeps its own definition pointer instead of using AmountCard, because it reads a delay besides
// its one shown number.
class ToxicTrapCard : public CardKind<ToxicTrapCardView> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    int Toxicity() const;
    float DestroyDelay() const;

private:
    const ToxicTrapCardConfig* _trapConfig = nullptr;
};

// Speaks, so it has to supply VoiceConfig, which the speaking base leaves abstract. The voice
// comes from the definition and needs Setup first.
class NPC_Card : public SpeakingCardKind<NPCCardView> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
    const DialogueVoiceConfig* VoiceConfig() const override;

private:
    const NPCCardConfig* _npcConfig = nullptr;
};

// A fixture of the field that hand cards are dropped on. It takes any definition, for its name.
template <class TView>
class FunctionCard : public CardKind<TView> {
public:
    // Stores no narrowed definition, because nothing beyond the name is read from it.
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;
};

extern template class FunctionCard<DiscardCardView>;
extern template class FunctionCard<SellCardView>;

class DiscardCard : public FunctionCard<DiscardCardView> {};
class SellCard : public FunctionCard<SellCardView> {};

} // namespace Quillmoor
