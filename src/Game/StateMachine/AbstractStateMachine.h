// The keyed state machine that drives the application, the map and the stage.
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Events/Stream.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Quillmoor {

class IState {
public:
    virtual ~IState() = default;

    // Starts the state's work and returns at once. Leaving the state does not end that work.
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

template <class TKey>
class IStateMachineTransitor {
public:
    virtual ~IStateMachineTransitor() = default;

    // Takes effect at once, also from inside a state's own Enter.
    virtual void TransitTo(TKey stateKey) = 0;
};

template <class TKey>
class IStateMachine : public IStateMachineTransitor<TKey> {
public:
    virtual TKey CurrentKey() const = 0;
    virtual void Dispose() = 0;
};

template <class TKey>
class IStateMachineBinder {
public:
    virtual ~IStateMachineBinder() = default;

    virtual IStateMachineBinder& Bind(TKey stateKey, std::unique_ptr<IState> state) = 0;
    virtual IStateMachine<TKey>& StartFrom(TKey stateKey) = 0;
};

template <class TKey>
class AbstractStateMachine : public IStateMachineBinder<TKey>, public IStateMachine<TKey> {
public:
    using State = TKey;

    IStateMachineBinder<TKey>& Bind(TKey stateKey, std::unique_ptr<IState> state) override
    {
        if (!state) {
            throw std::invalid_argument("State argument is null");
        }
        if (!_states.emplace(stateKey, std::move(state)).second) {
            throw std::logic_error("State with key " + Engine::EnumName(stateKey) + " already exist");
        }
        return *this;
    }

    IStateMachine<TKey>& StartFrom(TKey stateKey) override
    {
        Enter(stateKey, Find(stateKey));
        return *this;
    }

    TKey CurrentKey() const override { return _currentKey; }
    // Fires before the new state starts its work. For watching: a handler must not make a transition.
    const Engine::Stream<TKey>& Entered() const { return _entered; }

    void TransitTo(TKey stateKey) override
    {
        std::shared_ptr<IState> next = Find(stateKey);
        if (!_currentState) {
            throw std::logic_error("The state machine has not been started");
        }
        _currentState->Exit();
        Enter(stateKey, std::move(next));
    }

    void Dispose() override
    {
        if (_currentState) {
            _currentState->Exit();
        }
        _states.clear();
    }

private:
    std::shared_ptr<IState> Find(TKey stateKey) const
    {
        const auto found = _states.find(stateKey);
        if (found == _states.end()) {
            throw std::logic_error("State with key " + Engine::EnumName(stateKey) + " is missing");
        }
        return found->second;
    }

    void Enter(TKey stateKey, std::shared_ptr<IState> state)
    {
        _currentKey = stateKey;
        _currentState = std::move(state);
        _entered.Fire(stateKey);
        _currentState->Enter();
    }

    std::map<TKey, std::shared_ptr<IState>> _states;
    std::shared_ptr<IState> _currentState;
    TKey _currentKey{};
    Engine::Subject<TKey> _entered;
};

} // namespace Quillmoor
