// How tweens and sequences advance.
#include "Engine/Tween/TweenState.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

namespace Engine {

std::shared_ptr<TweenState> TweenState::Start(std::shared_ptr<Scope> scope, const TweenSettings& settings, Apply apply)
{
    auto state = std::make_shared<TweenState>(std::move(scope), settings, std::move(apply));
    World::Current().Tweens().Add(state);
    return state;
}

TweenState::TweenState(std::shared_ptr<Scope> scope, const TweenSettings& settings, Apply apply)
    : _scope(std::move(scope))
    , _starter(Scope::StarterFor(_scope))
    , _settings(settings)
    , _apply(std::move(apply))
    , _startTime(Clock())
{
}

double TweenState::Clock() const
{
    return _settings.useUnscaledTime ? Time::RealNow() : Time::Now();
}

void TweenState::Stop()
{
    if (_status == Status::Running) {
        _status = Status::Stopped;
        for (const Child& child : _children) {
            child.state->Stop();
        }
    }
}

void TweenState::Complete()
{
    if (_settings.cycles == ENDLESS) {
        _settings.cycles = _cycle + 1;
    }
    if (_isSeeking) {
        _isCompleting = true; // From one of its own callbacks or its children's: the running seek goes on to the end.
        return;
    }
    Seek(End());
}

void TweenState::CompleteIfEmpty()
{
    if (!_apply && _children.empty() && CycleLength() == 0) {
        Complete();
    }
}

Task<> TweenState::Ended()
{
    if (!IsAlive()) {
        return CompletedTask();
    }
    if (!_ended) {
        _ended.emplace();
    }
    return _ended->GetTask();
}

void TweenState::AddChild(float start, const std::shared_ptr<TweenState>& child)
{
    if (child->_settings.cycles == ENDLESS || child->_isChild) {
        throw std::logic_error("A sequence takes no endless tween and none that is in a sequence already");
    }
    child->_isChild = true;
    _children.push_back({start, child});
    _settings.duration =
        std::max(_settings.duration, start + static_cast<float>(child->CycleLength() * child->_settings.cycles));
}

void TweenState::Seek(double time)
{
    if (!_scope->IsOpen()) {
        Stop();
    }
    const bool wasSeeking = std::exchange(_isSeeking, true);
    bool hasCompleted = false;
    while (IsAlive()) {
        if (std::exchange(_isCompleting, false)) {
            time = std::max(time, End());
        }
        const double timeInCycle = time - _cycle * CycleLength();
        if (timeInCycle + Time::TOLERANCE < CycleLength()) {
            if (timeInCycle >= _settings.startDelay) {
                Show(timeInCycle - _settings.startDelay);
            }
            if (!_isCompleting) {
                break;
            }
            continue;
        }

        Show(_settings.duration);
        if (!IsAlive()) {
            break;
        }
        if (++_cycle == _settings.cycles || CycleLength() == 0) {
            _status = Status::Completed;
            hasCompleted = true;
            break;
        }
        RewindChildren();
    }
    _isSeeking = wasSeeking;
    _isCompleting = false;
    if (hasCompleted) {
        // A copy: a callback may revive this tween, and another then add to the list.
        for (const std::function<void()>& callback : std::vector(_onComplete)) {
            Call(callback);
        }
    }
}

void TweenState::Show(double timeInCycle)
{
    if (_apply) {
        const float progress = _settings.duration > 0 ? static_cast<float>(timeInCycle / _settings.duration) : 1;
        const float eased = Evaluate(_settings.ease, progress);
        const bool isReturning = _settings.cycleMode == CycleMode::Yoyo && _cycle % 2 == 1;
        Call([this, value = isReturning ? 1 - eased : eased] { _apply(value); });
    }
    for (std::size_t i = 0; i < _children.size() && IsAlive(); ++i) {
        if (timeInCycle + Time::TOLERANCE >= _children[i].start) {
            _children[i].state->Seek(std::max(timeInCycle - _children[i].start, 0.0));
        }
    }
    if (_onUpdate && IsAlive()) {
        const std::shared_ptr<const std::function<void()>> running = _onUpdate;
        Call(*running);
    }
}

void TweenState::Rewind()
{
    if (_status != Status::Stopped) {
        _status = Status::Running;
        _cycle = 0;
        _isCompleting = false;
        RewindChildren();
    }
}

// A child that ended in an earlier frame has left the list, which resumes its waiters, so it goes back on. One that
// ended just now, as the last of a cycle does, is still on it: its waiters are resumed as though it had left.
void TweenState::RewindChildren()
{
    for (const Child& child : _children) {
        if (child.state->WasCompleted() && child.state->_ended) {
            World::Current().Tweens().ResumeWithTheEnded(*std::exchange(child.state->_ended, std::nullopt));
        }
        child.state->Rewind();
        if (!child.state->_isListed && child.state->IsAlive()) {
            World::Current().Tweens().Add(child.state);
        }
    }
}

void TweenState::Call(const std::function<void()>& callback)
{
    const InScope inScope(_scope, _starter);
    try {
        callback();
    } catch (...) {
        // It would fail again in every frame, or in every cycle of its sequence, however far it has come.
        Stop();
        _status = Status::Stopped;
        ReportError(std::current_exception(), LabelOf(_scope, _starter));
    }
}

void TweenList::SeekFrom(std::size_t first)
{
    // By index: callbacks start further tweens.
    for (std::size_t i = first; i < _tweens.size(); ++i) {
        if (TweenState& tween = *_tweens[i]; !tween._isChild) {
            tween.Seek(tween.Clock() - tween._startTime);
        }
    }
    _shownCount = _tweens.size();
}

void TweenList::Update()
{
    SeekFrom(0);

    std::vector<TaskSource> ended = std::exchange(_revived, {});
    std::erase_if(_tweens, [&ended](const std::shared_ptr<TweenState>& tween) {
        if (tween->IsAlive()) {
            return false;
        }
        tween->Stop(); // A sequence orphaned after its turn has yet to stop its children.
        if (tween->_ended) {
            ended.push_back(*std::exchange(tween->_ended, std::nullopt)); // A revived child waits anew.
        }
        tween->_isListed = false;
        return true;
    });
    _shownCount = _tweens.size();
    for (const TaskSource& source : ended) {
        source.Complete();
    }
}

} // namespace Engine
