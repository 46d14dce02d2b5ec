// Gives a speaker a voice: a blip for every few characters that the typewriter reveals.
#include "Game/TextEffects/TypewriterAudio.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Typewriter.h"
#include "Game/Audio/DialogueVoiceConfig.h"
#include "Game/TextEffects/SimpleHash.h"

namespace Quillmoor {

// Turns revealed characters into short sounds. The typewriter's event reaches
// CharacterRenderedHandler, which counts characters, derives pitch and clip from a hash of the one
// that is due, and plays on the current source directly or through a cross-fade. Without a config
// from Setup the handler returns at once.
void TypewriterAudio::DeclareFields(Fields& fields)
{
    fields("typeWriter", _typeWriter);
    fields("audioSources", _audioSources);
    if (_audioSources.empty()) {
        fields.Fail("audioSources", "a voice needs at least one source");
    }
}

void TypewriterAudio::OnEnable()
{
    _subscription =
        _typeWriter->CharacterRendered().Subscribe([this](char16_t c) { CharacterRenderedHandler(c); }, OwnScope());
}

void TypewriterAudio::Setup(const DialogueVoiceConfig* config)
{
    _voiceConfig = config;
    // From zero, the first character of the line sounds; with a frequency of 3, so do the 4th and
    // the 7th.
    _counter = 0;
    _previousClipIndex = -1;
    _currentSourceIndex = 0;
}

void TypewriterAudio::CharacterRenderedHandler(char16_t c)
{
    if (!_voiceConfig || _voiceConfig->Clips.empty() || _voiceConfig->Frequency < 1) {
        return;
    }
    if (_counter++ % _voiceConfig->Frequency != 0) {
        return;
    }

    if (_voiceConfig->HasCrossfade()) {
        // The swap precedes pitch and clip, so they go to the incoming source while the outgoing
        // one plays on.
        _currentSourceIndex = OtherSourceIndex();
    } else {
        CurrentSource().Stop();
    }

    const int hash = SimpleHash::GetHash(c);
    CurrentSource().SetPitch(PitchFor(hash));
    CurrentSource().SetClip(_voiceConfig->Clips[NextClipIndex(hash)]);

    if (_voiceConfig->HasCrossfade()) {
        Crossfade(_voiceConfig->CrossfadeDuration).Forget();
    } else {
        CurrentSource().Play();
    }
}

// In hundredths, from the lowest pitch up to but not including the highest.
float TypewriterAudio::PitchFor(int hash) const
{
    const Vec2 range = _voiceConfig->MinMaxPitch;
    const int lowest = static_cast<int>(range.x * 100);
    const int steps = static_cast<int>(range.y * 100) - lowest;
    // With a range of 0.5 to 1.5, lowest is 50 and steps is 100: a hash of 230 gives 30 + 50, a
    // pitch of 0.8. Equal ends would make the divisor zero, hence the separate case.
    return steps == 0 ? range.x : static_cast<float>(hash % steps + lowest) / 100;
}

int TypewriterAudio::NextClipIndex(int hash)
{
    const int count = static_cast<int>(_voiceConfig->Clips.size());
    const int index = hash % count;
    // Avoids the same clip twice running: of 3 clips, a repeated 2 becomes 0. A single clip still
    // repeats.
    _previousClipIndex = index == _previousClipIndex ? (index + 1) % count : index;
    return _previousClipIndex;
}

int TypewriterAudio::OtherSourceIndex() const
{
    return (_currentSourceIndex + 1) % static_cast<int>(_audioSources.size());
}

// A later blip may swap the sources meanwhile, so each step asks for them anew.
Task<> TypewriterAudio::Crossfade(float duration)
{
    const auto mix = [this](float share) {
        OtherSource().SetVolume(1 - share);
        CurrentSource().SetVolume(share);
    };
    mix(0);
    CurrentSource().Play();

    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float progress = Clamp01(elapsed / duration);
        // Squared, the new voice comes in late: at half time it has 0.25 of the volume and the old
        // one 0.75.
        mix(progress * progress);
        co_await NextFrame();
    }

    // Both sources return to full volume, since a blip without cross-fade sets none.
    OtherSource().SetVolume(1);
    OtherSource().Stop();
    CurrentSource().SetVolume(1);
}

} // namespace Quillmoor
