// The visions of the rescue: the big rabbit, and the whispers that float up around it.
#pragma once

#include "Engine/Core/Curve.h"
#include "Game/Common.h"

#include <vector>

namespace Engine {
class AudioSource;
class Text;
} // namespace Engine

namespace Quillmoor {

class BigRabbitNPC : public Component {
public:
    // The body is black after a quarter of the time; its glow takes all of it to die.
    void FadeOut(float duration);
};

class BigRabbitMessagesEffect : public Component {
public:
    // One appearance of one text.
    struct TextData {
        Ref<Text> TextMesh;
        float Delay = 0; // From the start of the effect.
        float Duration = 0;
        float StartAlpha = 1;
        float StartScale = 1;
        float StartRotation = 0;
    };

    void DeclareFields(Fields& fields) override;

    // Ends with the sound's pitch curve. The texts go on until their schedule ends or the effect is destroyed.
    Task<> Execute();
    Sequence CreateSequence(const TextData& data);
    void DestroyEffect();

private:
    std::vector<Ref<Text>> SpawnTexts();
    std::vector<TextData> Schedule(const std::vector<Ref<Text>>& texts) const;

    Ref<AudioSource> _audioSource;
    float _effectDuration = 0;
    Curve _audioPitchCurve;
    Ref<Text> _textMesh;
    Vec3 _minSpawnPoint{0};
    Vec3 _maxSpawnPoint{0};
    float _offsetSpawnPoint = 0; // Half the width of the lane left free around x = 0.
    Curve _delayCurve;           // Both by the schedule's progress.
    Curve _durationCurve;
    Sequence _textsSequence;
};

} // namespace Quillmoor
