// The fields of the card definitions.
#include "Game/Cards/Configs/CardConfigs.h"

#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

// Binds the members of each card definition to the keys of its data. Each kind that adds fields
// first has the base read the name, description, hints and template, and then reads its own.
// Numbers that define a kind, such as a weapon's damage and durability, are required, while voices
// and abilities are optional. Armour, detox, heal and gold cards have no version of their own and
// use that of AmountCardConfig.
void BaseCardConfig::DeclareFields(Fields& fields)
{
    fields.Required("cardName", CardName);
    fields("cardDescription", CardDescription);
    fields("hints", Hints);
    fields("cardTemplate", CardTemplate);
}

void AmountCardConfig::DeclareFields(Fields& fields)
{
    // This override replaces the base's version, so without the call the name and template would
    // stay unread.
    BaseCardConfig::DeclareFields(fields);
    fields.Required("amount", Amount);
}

void EmptyCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields("destroyDelay", DestroyDelay);
}

void ToxicTrapCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields.Required("toxicity", Toxicity);
    fields("destroyDelay", DestroyDelay);
}

void WeaponCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields.Required("damage", Damage);
    fields.Required("durability", Durability);
    fields("noDamageBack", NoDamageBack);
}

void HeroCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields("damage", Damage);
    // A hero may have no voice, so whoever reads VoiceConfig has to allow for null.
    fields.Optional("voiceConfig", VoiceConfig);
}

// An entry inside an enemy's CardsSpawnsAfterDeath rather than a card, so there are no base fields
// to read.
void EnemyCardConfig::CardProbability::DeclareFields(Fields& fields)
{
    fields("config", Config);
    fields.Required("weight", Weight);
}

void EnemyCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields.Required("damage", Damage);
    fields.Required("maxHealth", MaxHealth);
    fields("toxicity", Toxicity);
    fields.Optional("voiceConfig", VoiceConfig);
    // The data makes the ability through CreateAbility; an enemy without one leaves this null.
    fields.Optional("abilityData", AbilityData);
    fields("isCardsAfterDeathClosed", IsCardsAfterDeathClosed);
    fields("cardsSpawnsAfterDeath", CardsSpawnsAfterDeath);
}

void NPCCardConfig::DeclareFields(Fields& fields)
{
    BaseCardConfig::DeclareFields(fields);
    fields.Optional("voiceConfig", VoiceConfig);
}

} // namespace Quillmoor
