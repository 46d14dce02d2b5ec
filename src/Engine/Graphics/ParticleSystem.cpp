// Where each particle is at a given age.
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/Sprite.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace Engine {
namespace {

// SplitMix64, which gives unrelated sequences even for neighbouring seeds.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : _state(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    // The top 24 bits, divided by 2 to the 24th, give a fraction from 0 to just below 1, which a
    // float can hold exactly.
    float In(Vec2 range) { return Lerp(range[0], range[1], static_cast<float>(Next() >> 40) * 0x1p-24f); }

    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        // The list must not be empty, or this divides by zero; DeclareFields refuses empty sprites
        // and colours for that reason.
        return items[Next() % items.size()];
    }

private:
    std::uint64_t _state;
};

// Shared by the particle systems and started from a fixed seed, so the same order of plays gives
// the same looks in each run.
Dice seeds(0);

} // namespace

void ParticleSystem::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields("sprites", _sprites);
    fields("colors", _colors);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("duration", _duration);
    fields("delay", _delay);
    fields("loop", _loop);
    fields("prewarm", _prewarm);
    fields("playOnEnable", _playOnEnable);
    fields("destroyWhenDone", _destroyWhenDone);
    fields("additive", _additive);
    fields("alignToDirection", _alignToDirection);
    fields("lifetime", _lifetime);
    fields("area", _area);
    fields("radius", _radius);
    fields("direction", _direction);
    fields("speed", _speed);
    fields("drag", _drag);
    fields("gravity", _gravity);
    fields("wander", _wander);
    fields("scale", _scale);
    fields("angle", _angle);
    fields("spin", _spin);
    fields("scaleOverLife", _scaleOverLife);
    fields("alphaOverLife", _alphaOverLife);
    if (_sprites.empty() || _colors.empty()) {
        fields.Fail(_sprites.empty() ? "sprites" : "colors", "at least one must be given");
    }
    if (_lifetime[0] <= 0 || _lifetime[1] < _lifetime[0]) {
        fields.Fail("lifetime", "expected the shortest and the longest, both above zero");
    }
}

void ParticleSystem::Play()
{
    // A loop that has started is left alone, so enabling it again does not make its particles
    // jump.
    if (!(_loop && _hasStarted)) {
        _hasStarted = true;
        // A delay puts the start in the future, which makes the age negative until then.
        // Prewarming puts it back by the longest lifetime: with 2 seconds and no delay, the age
        // begins at 2 and the stream is already full.
        _startTime = Time::Now() + _delay - (_prewarm ? _lifetime[1] : 0);
        _seed = seeds.Next();
    }
}

bool ParticleSystem::IsPlaying() const
{
    // A stream of duration 1 with lifetimes up to 2 lasts until age 3. Without a rate there is
    // only the burst, which is gone at age 2.
    return _hasStarted && (_loop || Age() < (_rate > 0 ? _duration : 0) + _lifetime[1]);
}

double ParticleSystem::Age() const
{
    return Time::Now() - _startTime;
}

void ParticleSystem::OnEnable()
{
    if (_playOnEnable) {
        Play();
    }
}

void ParticleSystem::Update()
{
    // A system that has never been started is kept, since it has nothing to be done with yet.
    if (_destroyWhenDone && _hasStarted && !IsPlaying()) {
        Object().Destroy();
    }
}

void ParticleSystem::Draw(QuadBatch& batch, const Camera&)
{
    const double age = Age();
    if (!IsPlaying() || age < 0) {
        return;
    }
    for (int i = 0; i < _burst; ++i) {
        // The burst is numbered downwards from the largest value, so its particles do not share
        // dice with the stream, which counts up from 0.
        DrawParticle(batch, ~static_cast<std::uint64_t>(i), static_cast<float>(age));
    }
    if (_rate > 0) {
        // Particle i is born at i / rate, so those born longer ago than the longest lifetime are
        // skipped. At age 5 with a rate of 10 and lifetimes up to 2, a loop draws numbers 30 to
        // 50.
        const auto oldest = static_cast<std::uint64_t>(std::max(0.0, age - _lifetime[1]) * _rate);
        const auto newest = static_cast<std::uint64_t>((_loop ? age : std::min<double>(age, _duration)) * _rate);
        for (std::uint64_t i = oldest; i <= newest; ++i) {
            DrawParticle(batch, i, static_cast<float>(age - static_cast<double>(i) / _rate));
        }
    }
}

void ParticleSystem::DrawParticle(QuadBatch& batch, std::uint64_t number, float age) const
{
    // The same seed and number give the same rolls in each frame, which keeps a particle steady.
    // Each roll uses up one value, so adding, removing or reordering rolls changes the looks of
    // existing effects.
    Dice dice(_seed + number);
    const float life = age / dice.In(_lifetime);
    // The caller goes by the longest lifetime, so particles that rolled a shorter one are dropped
    // here.
    if (life >= 1) {
        return;
    }

    const float direction = glm::radians(dice.In(_direction));
    // Speed that fades exponentially, summed over time. With a drag of 2 the result approaches 0.5
    // and never passes it; without drag the formula would divide by zero.
    const float travelTime = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    float distance = dice.In(_radius);
    distance += dice.In(_speed) * travelTime;
    Vec2 position = Vec2(std::cos(direction), std::sin(direction)) * distance + _gravity * age * age / 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float phase = dice.In({0, glm::radians(360.0f)});
        // Taking away the sine of the phase makes the sway zero at birth, so a particle starts
        // where it was placed.
        position[axis] += _wander * (std::sin(phase + age * dice.In({0.6f, 1.6f})) - std::sin(phase));
        position[axis] += _area[axis] * dice.In({-0.5f, 0.5f});
    }
    float angle = glm::radians(dice.In(_angle)) + (_alignToDirection ? direction : 0);
    angle += glm::radians(dice.In(_spin)) * age;
    const float scale = dice.In(_scale) * _scaleOverLife.Evaluate(life);
    Color color = dice.Pick(_colors) * GetMaterial().Tint();
    color.a *= _alphaOverLife.Evaluate(life);
    const Sprite& sprite = *dice.Pick(_sprites);

    const Mat4 placed = glm::translate(Object().LocalToWorld(), Vec3(position, 0));
    // The sprite is scaled first, then turned, then moved, so its size and angle do not affect
    // where it goes.
    batch.SetTransform(glm::scale(glm::rotate(placed, angle, FORWARD), Vec3(scale)));
    // SetTransform switches additive drawing off, so this has to come after it.
    batch.SetAdditive(_additive);
    batch.Draw(sprite, sprite.WorldArea(), color);
}

} // namespace Engine
