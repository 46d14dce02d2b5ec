// The running state of a tween or sequence, and the world's list of them.
#pragma once

#include "Engine/Tween/Tween.h"

#include <optional>
#include <vector>

namespace Engine {

class TweenState {
public:
    // Receives the eased progress: 0 at the start value, 1 at the end value. Empty for a sequence or a pause.
    using Apply = std::function<void(float)>;

    // Starts at once, on the world's list.
    static std::shared_ptr<TweenState> Start(std::shared_ptr<Scope> scope, const TweenSettings& settings, Apply apply);

    TweenState(std::shared_ptr<Scope> scope, const TweenSettings& settings, Apply apply);

    // Not once its target is gone, nor once the component that started it for others has failed.
    bool IsAlive() const
    {
        return _status == Status::Running && _scope->IsOpen() && !(_starter && _starter->HasFailed());
    }
    bool WasCompleted() const { return _status == Status::Completed; }
    void Stop();
    void Complete();
    // Completes a sequence to which nothing was added.
    void CompleteIfEmpty();
    Task<> Ended();

    void AddCompleteCallback(std::function<void()> callback) { _onComplete.push_back(std::move(callback)); }
    void SetUpdateCallback(std::function<void()> callback)
    {
        _onUpdate = callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
    }

    float Duration() const { return _settings.duration; }
    float LastChildStart() const { return _children.empty() ? 0 : _children.back().start; }
    void AddChild(float start, const std::shared_ptr<TweenState>& child);
    const std::shared_ptr<Scope>& Lifetime() const { return _scope; }

private:
    friend class TweenList;

    enum class Status { Running, Completed, Stopped };

    struct Child {
        float start;
        std::shared_ptr<TweenState> state;
    };

    double Clock() const;
    double CycleLength() const { return double{_settings.startDelay} + _settings.duration + _settings.endDelay; }
    double End() const { return CycleLength() * _settings.cycles; }
    // Only ever forward, until Rewind.
    void Seek(double time);
    void Show(double timeInCycle);
    void Rewind();
    void RewindChildren();
    void Call(const std::function<void()>& callback);

    std::shared_ptr<Scope> _scope;
    std::shared_ptr<Scope> _starter; // The component that started it for its target, if any, and answers for it.
    TweenSettings _settings;
    Apply _apply;
    std::shared_ptr<const std::function<void()>> _onUpdate; // Shared, so that a running callback may replace itself.
    std::vector<std::function<void()>> _onComplete;
    std::vector<Child> _children;
    std::optional<TaskSource> _ended;
    double _startTime;
    int _cycle = 0;
    Status _status = Status::Running;
    bool _isChild = false;
    bool _isListed = false;
    // Within its own Seek, where a Complete from a callback waits for the running step to return.
    bool _isSeeking = false;
    bool _isCompleting = false;
};

class TweenList {
public:
    void Add(std::shared_ptr<TweenState> tween)
    {
        tween->_isListed = true;
        _tweens.push_back(std::move(tween));
    }
    // Moves every tween to the present, then resumes those who awaited the ones that are over.
    void Update();
    // Shows the start of the tweens made since Update.
    void ShowNew() { SeekFrom(_shownCount); }
    // The tweens that are running or have yet to resume their waiters.
    std::size_t Count() const { return _tweens.size(); }
    // For a child that ended and was revived by its sequence within one update, and so never left the list.
    void ResumeWithTheEnded(TaskSource waiters) { _revived.push_back(std::move(waiters)); }

private:
    void SeekFrom(std::size_t first);

    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::vector<TaskSource> _revived;
    std::size_t _shownCount = 0;
};

} // namespace Engine
