// Drives a figure's animations and plays its sounds.
#pragma once

#include "Game/Interactable/Creatures/InteractionController.h"

// A figure's state and controls: callers toggle or trigger it, and it passes this on to the
// animator and to sounds picked from a library. Change the living state through ToggleOnAlive,
// since writing isAlive directly leaves the animator's flag as it was and plays no death sound.
// Registration for clicks happens in Start, so a subclass that overrides Start must call the base
// or go without.
class CreatureAudioLibrary;
class CreatureEyeController;

namespace Quillmoor {

class CharacterInteractionController : public InteractionController {
public:
    enum class CreatureSounds { custom, standardEnemy, starndardBramblewoodCreature };

    void DeclareFields(Engine::Fields& fields) override;

    void ToggleOnAlive(bool alive);
    void SetHealthFactor(bool isHealthy);
    void ToggleRunning(bool isRunning);
    void SetFoxMenuIdle();

    // A dead figure ignores these three.
    void TriggerEnterAnimation();
    void TriggerAttackAnimation();
    void TriggerHitAnimation();

    void PlayCardFlipSound();
    void PlayCardSlideSound();
    void PlayCardHitSound();

    void FocusAttentionOnSpot(Engine::Vec3 spot, float focusTime) override;

    bool isAlive = true;
    CreatureSounds selectedSounds = CreatureSounds::custom;
    // A plain pointer that is not deleted here. The base Start replaces it with the library that
    // selectedSounds picks.
    const CreatureAudioLibrary* soundLibrary = nullptr;
    Engine::Ref<Engine::Animator> mainAnimator;
    Engine::Ref<CreatureEyeController> mainEyeController; // May be absent.
    bool playerCanInteractWith = true;

protected:
    void Start() override;

    // Overriding these changes the sound alone; the isAlive checks stay in the methods that call
    // them.
    virtual void PlayDeathSound();
    virtual void PlayHitSound();
    virtual void PlayAttackSound();

private:
    const CreatureAudioLibrary& SelectSoundLibrary() const;

    const Engine::AnimatorKey _enterAnimationHash{"Enter"};
    const Engine::AnimatorKey _attackAnimationHash{"Attack"};
    const Engine::AnimatorKey _hitAnimationHash{"Hit"};
    const Engine::AnimatorKey _aliveAnimationHash{"Alive"};
    const Engine::AnimatorKey _runningAnimationHash{"Running"};
    const Engine::AnimatorKey _idleOffsetAnimationHash{"IdleOffset"};
    const Engine::AnimatorKey _healthFactorAnimationHash{"HealthFactor"};
    const Engine::AnimatorKey _menuIdleAnimationHash{"FoxMenuIdle"};
};

// An enemy brings its own sound library, idles from the clip's start and takes no notice of clicks.
class EnemyCreatureInteractionController : public CharacterInteractionController {
public:
    void DeclareFields(Engine::Fields& fields) override;

private:
    // Skipping the base Start also leaves soundLibrary as it was loaded.
    void Start() override {}
};

} // namespace Quillmoor
