// Gives a speaker a voice: a blip for every few characters that the typewriter reveals.
#pragma once

#include "Game/Common.h"

#include <vector>

namespace Engine {
class AudioSource;
class Typewriter;
} // namespace Engine

namespace Quillmoor {

class DialogueVoiceConfig;

class TypewriterAudio : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Due at the start of every line. With no voice, or one that cannot blip, the line is silent.
    void Setup(const DialogueVoiceConfig* config);
    // The character itself picks the pitch and the clip, so a word always sounds the same.
    void CharacterRenderedHandler(char16_t c);

private:
    void OnEnable() override;
    void OnDisable() override { _subscription.Dispose(); }

    float PitchFor(int hash) const;
    int NextClipIndex(int hash);
    int OtherSourceIndex() const;
    AudioSource& CurrentSource() const { return *_audioSources.at(_currentSourceIndex); }
    AudioSource& OtherSource() const { return *_audioSources.at(OtherSourceIndex()); }
    Task<> Crossfade(float duration);

    Ref<Typewriter> _typeWriter;
    std::vector<Ref<AudioSource>> _audioSources; // A cross-fade takes two.
    int _counter = 0;
    const DialogueVoiceConfig* _voiceConfig = nullptr;
    int _previousClipIndex = -1;
    int _currentSourceIndex = 0;
    Subscription _subscription;
};

} // namespace Quillmoor
