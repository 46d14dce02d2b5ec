// The visions of the rescue: the big rabbit, and the whispers that float up around it.
#include "Game/Scenario/RescueEffects.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Text/Text.h"
#include "Engine/Tween/Tweens.h"

namespace Quillmoor {

namespace {

// Dims a model through one material, and runs a timed swarm of fading texts under a sound whose
// pitch follows a curve. Execute spawns the texts, plans their appearances and groups one small
// sequence for each into _textsSequence, which DestroyEffect stops.
constexpr int COPY_COUNT = 10;
constexpr float SCHEDULE_LENGTH = 15;

} // namespace

// Puts the first renderer's material on the others, so that one write for each colour dims the
// whole body.
void BigRabbitNPC::FadeOut(float duration)
{
    const std::vector<Renderer*> renderers = Object().GetComponentsInChildren<Renderer>();
    if (renderers.empty()) {
        return;
    }
    const std::shared_ptr<Material> material = renderers.front()->SharedMaterial();
    for (Renderer* renderer : renderers) {
        renderer->SetSharedMaterial(material);
    }
    // The lambda holds the shared pointer by value, which keeps the material alive until the tween
    // is done. At progress 0.1 the body is at grey 0.6 and the glow at 0.9.
    Tweens::Progress(*this, {duration, Ease::Linear}, [material](float progress) {
        material->color = Color::Grey(1 - Clamp01(4 * progress));
        material->SetColor("_EmissionColor", Color::Grey(1 - Clamp01(progress)));
    });
}

void BigRabbitMessagesEffect::DeclareFields(Fields& fields)
{
    fields("audioSource", _audioSource);
    fields("effectDuration", _effectDuration);
    fields("audioPitchCurve", _audioPitchCurve);
    fields("textMesh", _textMesh);
    fields("minSpawnPoint", _minSpawnPoint);
    fields("maxSpawnPoint", _maxSpawnPoint);
    fields("offsetSpawnPoint", _offsetSpawnPoint);
    fields("delayCurve", _delayCurve);
    fields("durationCurve", _durationCurve);
}

Task<> BigRabbitMessagesEffect::Execute()
{
    _audioSource->Play();
    const std::vector<TextData> schedule = Schedule(SpawnTexts());
    _textsSequence = Sequence::Create(*this);
    for (const TextData& data : schedule) {
        // Grouped, not chained, because each delay counts from the start of the effect.
        _textsSequence.Group(CreateSequence(data));
    }
    return Tweens::Progress(*this, {_effectDuration, Ease::Linear},
                            [this](float progress) { _audioSource->SetPitch(_audioPitchCurve.Evaluate(progress)); });
}

Sequence BigRabbitMessagesEffect::CreateSequence(const TextData& data)
{
    // Applied when the delay ends, not now: a text serves several appearances, and posing it here
    // would leave it in the last one's pose. The data is captured by value, as the schedule is
    // gone once Execute returns.
    const auto pose = [data] {
        data.TextMesh->Object().SetLocalScale(data.StartScale);
        data.TextMesh->Object().SetRotation(Euler(90, 0, data.StartRotation));
    };
    return Sequence::Create(*this)
        .ChainDelay(data.Delay)
        .ChainCallback(pose)
        .Chain(Tweens::Alpha(*data.TextMesh, data.StartAlpha, 0, {data.Duration, Ease::InCubic}));
}

void BigRabbitMessagesEffect::DestroyEffect()
{
    _textsSequence.Stop();
    Object().Destroy();
}

// The template's own text, then its copies, on alternate sides.
std::vector<Ref<Text>> BigRabbitMessagesEffect::SpawnTexts()
{
    std::vector<Ref<Text>> texts{_textMesh};
    // Chance picks only the first side; the ten copies then alternate, five to each. With an
    // offset of 2 and a right limit of 6, a random value of 0.5 gives x = 4.
    bool isRight = Random::Value() > 0.5f;
    for (int i = 0; i < COPY_COUNT; ++i, isRight = !isRight) {
        const float x = isRight ? Lerp(_offsetSpawnPoint, _maxSpawnPoint.x, Random::Value())
                                : Lerp(_minSpawnPoint.x, -_offsetSpawnPoint, Random::Value());
        const float z = Lerp(_minSpawnPoint.z, _maxSpawnPoint.z, Random::Value());
        const Placement placement{.parent = &Object(), .position = Vec3(x, 0, z), .rotation = NO_ROTATION};
        texts.emplace_back(InstantiateCopy(_textMesh->Object(), placement).GetComponent<Text>());
    }
    return texts;
}

std::vector<BigRabbitMessagesEffect::TextData>
BigRabbitMessagesEffect::Schedule(const std::vector<Ref<Text>>& texts) const
{
    // The template's text comes first, with no delay.
    std::vector<TextData> schedule{{.TextMesh = texts.front(), .Duration = 3, .StartScale = 0.2f}};
    while (schedule.back().Delay < SCHEDULE_LENGTH) {
        const float time = schedule.back().Delay;
        // Both curves are read at the time of the previous appearance. If that was at 6 seconds,
        // progress is 0.4, and a delay of 0.5 there puts the next one at 6.5. The last appearance
        // may therefore start after the 15 seconds.
        const float progress = time / SCHEDULE_LENGTH;
        const float next = time + _delayCurve.Evaluate(progress);
        if (next <= time) {
            break; // It would never reach its end.
        }
        // Goes round the texts in turn: with eleven of them, entry 11 takes the template again.
        schedule.push_back({
            .TextMesh = texts[schedule.size() % texts.size()],
            .Delay = next,
            .Duration = _durationCurve.Evaluate(progress),
            .StartAlpha = Random::Range(0.6f, 1.0f),
            .StartScale = Random::Range(0.15f, 0.5f),
            .StartRotation = Random::Range(-15.0f, 15.0f),
        });
    }
    return schedule;
}

} // namespace Quillmoor
