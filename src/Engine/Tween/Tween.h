// Handles to running tweens and sequences of them.
//
// A tween starts when it is made and dies with its target, an object or a component. One that a component started for
// anything but a component also dies when a hook of that component fails. Whoever awaits a stopped or orphaned tween
// is resumed.
#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class TweenState;

enum class CycleMode {
    Restart,
    Yoyo, // Back and forth: every second cycle runs from the end value to the start value.
};

inline constexpr int ENDLESS = -1;

struct TweenSettings {
    float duration = 0; // Of one cycle.
    Ease ease = DEFAULT_EASE;
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    float startDelay = 0;
    float endDelay = 0;
    bool useUnscaledTime = false;
};

// A default handle refers to no tween: it is not alive, and every operation on it does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state)
        : _state(std::move(state))
    {
    }

    bool IsAlive() const;
    // Leaves the value where it stands; no callback runs.
    void Stop() const;
    // Jumps to the end (of an endless tween: of its current cycle) and runs the callbacks. Called from one of its own
    // callbacks or its children's, it lets the running step return first, and then goes on to the end: it ends once.
    void Complete() const;

    // Not called when the tween is stopped or orphaned. For a tween that is over, it is called at once.
    Tween OnComplete(std::function<void()> callback) const;
    // Called after each new value. It may replace itself.
    Tween OnUpdate(std::function<void()> callback) const;

    operator Task<>() const; // NOLINT(google-explicit-constructor): a tween serves wherever a task does.
    Task<> operator co_await() const { return *this; }

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

struct SequenceSettings {
    int cycles = 1;
    bool useUnscaledTime = false;
};

// Tweens on one timeline, to be added in the frame they are made. An empty sequence is over at once.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Belongs to the current scene.
    static Sequence Create(SequenceSettings settings = {}) { return Create(Scope::Current(), settings); }
    // Dies with `owner`, an object or a component; needed when its callbacks use the owner.
    static Sequence Create(const Detail::HasLifetime auto& owner, SequenceSettings settings = {})
    {
        return Create(Detail::ScopeOf(owner), settings);
    }

    // Starts together with the element added just before it.
    Sequence Group(const Tween& tween) const;
    // Starts after everything added so far.
    Sequence Chain(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence ChainDelay(float seconds) const;
    Sequence ChainCallback(std::function<void()> callback) const;

private:
    using Tween::Tween;
    static Sequence Create(const std::shared_ptr<Scope>& scope, SequenceSettings settings);
};

} // namespace Engine
