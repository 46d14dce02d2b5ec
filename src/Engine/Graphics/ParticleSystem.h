// Bursts and streams of small sprites, in the object's XY plane.
#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Graphics/Renderer.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Sprite;

// Nothing is simulated: a particle's whole life follows from its number, and is worked out only when it is drawn.
// Nor does it draw from the game's random generator, so a change of looks cannot change a run.
class ParticleSystem : public Renderer {
public:
    void DeclareFields(Fields& fields) override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

    // Starts from the beginning, unless it is looping already.
    void Play();
    // Until the last particle is gone.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void Update() override;

    double Age() const;
    void DrawParticle(QuadBatch& batch, std::uint64_t number, float age) const;

    // A Vec2 here is a range to draw from, unless it is the area or the gravity.
    std::vector<const Sprite*> _sprites;
    std::vector<Color> _colors{Color()};
    int _burst = 0;
    float _rate = 0;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    bool _prewarm = false;
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    bool _additive = false;
    bool _alignToDirection = false;
    Vec2 _lifetime{1};
    Vec2 _area{0};
    Vec2 _radius{0};
    Vec2 _direction{0, 360};
    Vec2 _speed{0};
    float _drag = 0;
    Vec2 _gravity{0};
    float _wander = 0;
    Vec2 _scale{1};
    Vec2 _angle{0};
    Vec2 _spin{0};
    Curve _scaleOverLife{{{0, 1}}};
    Curve _alphaOverLife{{{0.6f, 1}, {1, 0}}};

    bool _hasStarted = false;
    double _startTime = 0;
    std::uint64_t _seed = 0;
};

} // namespace Engine
