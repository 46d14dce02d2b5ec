// Handles to running tweens and sequences.
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenState.h"

namespace Engine {

bool Tween::IsAlive() const
{
    return _state && _state->IsAlive();
}

void Tween::Stop() const
{
    if (_state) {
        _state->Stop();
    }
}

void Tween::Complete() const
{
    if (const std::shared_ptr<TweenState> state = _state) { // A callback may replace this handle.
        state->Complete();
    }
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (IsAlive()) {
        _state->AddCompleteCallback(std::move(callback));
    } else if (_state && _state->WasCompleted()) {
        // Runs in the caller's own context, so an exception reaches the caller instead of
        // TweenState::Call.
        callback();
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    // Replaces the previous update callback, whereas completion callbacks add up.
    if (_state) {
        _state->SetUpdateCallback(std::move(callback));
    }
    return *this;
}

Tween::operator Task<>() const
{
    if (!_state) {
        return CompletedTask();
    }
    // An empty sequence completes here, so its waiter need not wait for the next update of the
    // list.
    _state->CompleteIfEmpty();
    return _state->Ended();
}

Sequence Sequence::Create(const std::shared_ptr<Scope>& scope, SequenceSettings settings)
{
    return Sequence(
        TweenState::Start(scope, {.cycles = settings.cycles, .useUnscaledTime = settings.useUnscaledTime}, nullptr));
}

Sequence Sequence::Group(const Tween& tween) const
{
    // The last added counts, not the latest in time: after an Insert at 0, the next Group starts
    // at 0 too.
    return Insert(_state ? _state->LastChildStart() : 0, tween);
}

Sequence Sequence::Chain(const Tween& tween) const
{
    // The duration is the latest end so far: with children ending at 2 and 3, the next starts at
    // 3.
    return Insert(_state ? _state->Duration() : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (!_state) {
        throw std::logic_error("A sequence must come from Sequence::Create");
    }
    if (tween._state) {
        _state->AddChild(time, tween._state);
    }
    // The list no longer advances a child by itself, so one added to a sequence that is over would
    // never end.
    if (!IsAlive()) {
        tween.Stop();
    }
    return *this;
}

Sequence Sequence::ChainDelay(float seconds) const
{
    return Chain(Tween(TweenState::Start(_state ? _state->Lifetime() : Scope::Current(), {seconds}, nullptr)));
}

Sequence Sequence::ChainCallback(std::function<void()> callback) const
{
    const Tween instant(TweenState::Start(_state ? _state->Lifetime() : Scope::Current(), {}, nullptr));
    // A child without length completes when the sequence reaches it, and again in each cycle,
    // since rewinding revives it.
    return Chain(instant.OnComplete(std::move(callback)));
}

} // namespace Engine
