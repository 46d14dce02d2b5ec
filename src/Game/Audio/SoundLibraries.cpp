// The definitions that hold the game's clips.
#include "Game/Audio/SoundLibraries.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Random.h"

// Binds the clips of each sound library to their keys and serves random picks from the lists.
// Lists go through DeclareClipList, which reports an empty one while the definitions load, so that
// Random::Pick has something to choose from when a sound is played. Single clips are bound
// directly and handed out as they are.
void CreatureAudioLibrary::DeclareFields(Engine::Fields& fields)
{
    fields("hitSound", hitSound);
    fields("attackSound", attackSound);
    // Definitions must use this key letter for letter, and a change here has to be made in them as
    // well.
    fields("klledSound", klledSound);
}

namespace Quillmoor {

using namespace Engine;

// Any new list that is picked from at random belongs here rather than in a plain field, or an
// empty one would come to light only when its sound is due.
void DeclareClipList(Fields& fields, std::string_view key, ClipList& clips)
{
    fields.Required(key, clips);
    if (clips.empty()) {
        // Reported under the list's own key, so the message points to the entry at fault.
        fields.Fail(key, "expected at least one clip");
    }
}

void BasicCardSounds::DeclareFields(Fields& fields)
{
    DeclareClipList(fields, "cardFlipSounds", CardFlipSounds);
    DeclareClipList(fields, "cardSlideSounds", CardSlideSounds);
    DeclareClipList(fields, "cardHitSounds", CardHitSounds);
    DeclareClipList(fields, "cardDealingSounds", CardDealingSounds);
    DeclareClipList(fields, "cardDiscardingSounds", CardDiscardingSounds);
    DeclareClipList(fields, "cardSellingSounds", CardSellingSounds);
    DeclareClipList(fields, "cardNewBuyingSounds", CardNewBuyingSounds);
    DeclareClipList(fields, "cardBuyingSounds", CardBuyingSounds);
}

// Nothing remembers the last pick, so the same clip may come up twice running. The other card
// getters work the same way on their own lists.
const AudioClip* BasicCardSounds::GetRandomCardFlipSound() const
{
    return Random::Pick(CardFlipSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardSlideSound() const
{
    return Random::Pick(CardSlideSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardHitSound() const
{
    return Random::Pick(CardHitSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardDealingSound() const
{
    return Random::Pick(CardDealingSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardDiscardingSound() const
{
    return Random::Pick(CardDiscardingSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardSellingSound() const
{
    return Random::Pick(CardSellingSounds);
}

const AudioClip* BasicCardSounds::GetRandomCardBuyingSound(bool isCardNew) const
{
    // Chooses the list first and then one clip from it, so either kind of purchase costs a single
    // draw: true takes from CardNewBuyingSounds, false from CardBuyingSounds.
    return Random::Pick(isCardNew ? CardNewBuyingSounds : CardBuyingSounds);
}

void GameSounds::DeclareFields(Fields& fields)
{
    // The two lists have random getters; the three single clips after them are read straight from
    // their members.
    DeclareClipList(fields, "toxicityDamage", ToxicityDamage);
    DeclareClipList(fields, "scrollCollect", ScrollCollect);
    fields("newChapterEntered", NewChapterEntered);
    fields("transitionEnter", TransitionEnter);
    fields("transitionExit", TransitionExit);
}

const AudioClip* GameSounds::GetRandomToxicityDamage() const
{
    return Random::Pick(ToxicityDamage);
}

const AudioClip* GameSounds::GetRandomScrollCollect() const
{
    return Random::Pick(ScrollCollect);
}

void UISounds::DeclareFields(Fields& fields)
{
    fields("click", Click);
    // The pause window plays this one when it opens and closes, and Click for its settings and
    // exit buttons.
    fields("click2", Click2);
}

// All four lists need a clip, so a chapter cannot leave one empty to mean silence.
void LocationMusicLibrary::DeclareFields(Fields& fields)
{
    DeclareClipList(fields, "map", Map);
    DeclareClipList(fields, "game", Game);
    DeclareClipList(fields, "shop", Shop);
    DeclareClipList(fields, "danger", Danger);
}

void MusicLibrary::DeclareFields(Fields& fields)
{
    fields("mainMenu", MainMenu);
    fields("death", Death);
    // Refers to a whole library with four lists of its own, not to a clip.
    fields("defaultLocationMusic", DefaultLocationMusic);
}

} // namespace Quillmoor
