// Drives a figure's animations and plays its sounds.
#include "Game/Interactable/Creatures/CharacterInteractionController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Random.h"
#include "Game/Audio/Sounds.h"
#include "Game/Interactable/Creatures/CreatureEyeController.h"

namespace Quillmoor {

using namespace Engine;

// Turns calls on a figure into animator parameters and sounds. Start offsets the idle, settles the
// sound library and registers the figure for clicks. The isAlive flag gates the enter, attack and
// hit triggers, and ToggleOnAlive keeps it in step with the animator. The enemy variant reuses the
// field loading but insists on a custom library.
void CharacterInteractionController::DeclareFields(Fields& fields)
{
    fields("isAlive", isAlive);
    fields("selectedSounds", selectedSounds);
    fields.Optional("soundLibrary", soundLibrary);
    fields("mainAnimator", mainAnimator);
    fields.Optional("mainEyeController", mainEyeController);
    fields("playerCanInteractWith", playerCanInteractWith);
}

void CharacterInteractionController::Start()
{
    // A random offset keeps figures that share an idle clip from moving in unison.
    mainAnimator->SetFloat(_idleOffsetAnimationHash, Random::Value());
    // With custom and no library assigned, the field becomes the enemy library here, and later
    // selections return that same one.
    soundLibrary = &SelectSoundLibrary();
    AddInteraction(*this);
}

const CreatureAudioLibrary& CharacterInteractionController::SelectSoundLibrary() const
{
    if (selectedSounds == CreatureSounds::starndardBramblewoodCreature) {
        return Audio().BramblewoodCreatureAudioLibrary();
    }
    // The pointer is tested before it is dereferenced: custom without a library gives the enemy
    // library, just as standardEnemy does.
    return selectedSounds == CreatureSounds::custom && soundLibrary ? *soundLibrary
                                                                    : Audio().EnemyCreatureAudioLibrary();
}

void CharacterInteractionController::ToggleOnAlive(bool alive)
{
    mainAnimator->SetBool(_aliveAnimationHash, alive);
    // Only the step from alive to dead makes the sound; a repeated call with false is silent. The
    // test needs the old value, so isAlive is written last.
    if (isAlive && !alive) {
        PlayDeathSound();
    }
    isAlive = alive;
}

void CharacterInteractionController::SetHealthFactor(bool isHealthy)
{
    mainAnimator->SetFloat(_healthFactorAnimationHash, isHealthy ? 1 : 0);
}

void CharacterInteractionController::ToggleRunning(bool isRunning)
{
    mainAnimator->SetBool(_runningAnimationHash, isRunning);
}

void CharacterInteractionController::SetFoxMenuIdle()
{
    mainAnimator->SetTrigger(_menuIdleAnimationHash);
}

void CharacterInteractionController::TriggerEnterAnimation()
{
    if (isAlive) {
        mainAnimator->SetTrigger(_enterAnimationHash);
    }
}

void CharacterInteractionController::TriggerAttackAnimation()
{
    if (isAlive) {
        mainAnimator->SetTrigger(_attackAnimationHash);
        PlayAttackSound();
    }
}

void CharacterInteractionController::TriggerHitAnimation()
{
    if (isAlive) {
        mainAnimator->SetTrigger(_hitAnimationHash);
        PlayHitSound();
    }
}

void CharacterInteractionController::PlayCardFlipSound()
{
    PlayEffect(BasicCardSounds().GetRandomCardFlipSound());
}

void CharacterInteractionController::PlayCardSlideSound()
{
    PlayEffect(BasicCardSounds().GetRandomCardSlideSound());
}

void CharacterInteractionController::PlayCardHitSound()
{
    PlayEffect(BasicCardSounds().GetRandomCardHitSound());
}

void CharacterInteractionController::FocusAttentionOnSpot(Vec3 spot, float focusTime)
{
    // A figure without an eye controller is still registered and called, and simply ignores the
    // click.
    if (mainEyeController) {
        mainEyeController->FocusEyesOnSpot(spot, focusTime);
    }
}

// These select afresh, as a figure may be asked for a sound in the frame it is made, before it has started.
void CharacterInteractionController::PlayDeathSound()
{
    PlayEffect(SelectSoundLibrary().KilledSound());
}

void CharacterInteractionController::PlayHitSound()
{
    PlayEffect(SelectSoundLibrary().HitSound());
}

void CharacterInteractionController::PlayAttackSound()
{
    PlayEffect(SelectSoundLibrary().AttackSound());
}

void EnemyCreatureInteractionController::DeclareFields(Fields& fields)
{
    CharacterInteractionController::DeclareFields(fields);
    // This has to follow the base call, which reads both fields: the default library is null and
    // would fail at once.
    if (!soundLibrary || selectedSounds != CreatureSounds::custom) {
        fields.Fail("soundLibrary", "an enemy plays its own sound library");
    }
}

} // namespace Quillmoor
