// The definitions that hold the game's clips. Every random pick draws once from the one generator.
#pragma once

#include "Wickerframe/AudioLibrary.h"

#include <vector>

// Groups clips into libraries that the audio manager points to and hands out as const references.
// Clips are plain pointers to const assets, filled by DeclareFields and not owned here. A sound
// with variants has a ClipList, and for card and game sounds a GetRandom method picks from it,
// while the music lists are public for their users to read. MusicLibrary in turn points to a
// LocationMusicLibrary.
class CreatureAudioLibrary : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    const Engine::AudioClip* HitSound() const { return hitSound; }
    const Engine::AudioClip* AttackSound() const { return attackSound; }
    const Engine::AudioClip* KilledSound() const { return klledSound; }

private:
    const Engine::AudioClip* hitSound = nullptr;
    const Engine::AudioClip* attackSound = nullptr;
    const Engine::AudioClip* klledSound = nullptr;
};

namespace Quillmoor {

using ClipList = std::vector<const Engine::AudioClip*>;

// Reads a list to pick from, which therefore must not be empty.
void DeclareClipList(Engine::Fields& fields, std::string_view key, ClipList& clips);

// The lists start empty, so the getters may be called only after DeclareFields has filled them
// without a failure.
class BasicCardSounds : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    const Engine::AudioClip* GetRandomCardFlipSound() const;
    const Engine::AudioClip* GetRandomCardSlideSound() const;
    const Engine::AudioClip* GetRandomCardHitSound() const;
    const Engine::AudioClip* GetRandomCardDealingSound() const;
    const Engine::AudioClip* GetRandomCardDiscardingSound() const;
    const Engine::AudioClip* GetRandomCardSellingSound() const;
    // isCardNew decides which of the two buying lists is drawn from.
    const Engine::AudioClip* GetRandomCardBuyingSound(bool isCardNew) const;

    ClipList CardFlipSounds;
    ClipList CardSlideSounds;
    ClipList CardHitSounds;
    ClipList CardDealingSounds;
    ClipList CardDiscardingSounds;
    ClipList CardSellingSounds;
    ClipList CardNewBuyingSounds;
    ClipList CardBuyingSounds;
};

// Offers two ways in: sounds with variants come from a getter, while single clips are public
// members, which SceneTransitionUI passes straight to PlayEffect.
class GameSounds : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    const Engine::AudioClip* GetRandomToxicityDamage() const;
    const Engine::AudioClip* GetRandomScrollCollect() const;

    ClipList ToxicityDamage;
    ClipList ScrollCollect;
    const Engine::AudioClip* NewChapterEntered = nullptr;
    const Engine::AudioClip* TransitionEnter = nullptr;
    const Engine::AudioClip* TransitionExit = nullptr;
};

// Has no getters, since each sound is a single clip. Reading one draws nothing from the random
// generator, so it does not shift later results.
class UISounds : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    const Engine::AudioClip* Click = nullptr;
    const Engine::AudioClip* Click2 = nullptr;
};

// One chapter's music.
class LocationMusicLibrary : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    // Like the three lists below, it holds at least one clip after a load without failures.
    ClipList Map;
    ClipList Game;
    ClipList Shop;
    ClipList Danger;
};

// Menu and death have one clip each, while locations have a library with a list for each
// situation.
class MusicLibrary : public Wickerframe::AudioLibrary {
public:
    void DeclareFields(Engine::Fields& fields) override;

    const Engine::AudioClip* MainMenu = nullptr;
    const Engine::AudioClip* Death = nullptr;
    // Points to a separate definition, which must stay loaded for as long as this one is used.
    const LocationMusicLibrary* DefaultLocationMusic = nullptr;
};

} // namespace Quillmoor
