/*
 * Moves the game between states chosen by type: Enter finds the class in the table that Initialize
 * filled, exits the current state, records the new one and then enters it. A state may itself ask
 * for the next change, as BootstrapState does at the end of its routine.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "game/framework/states/IState.h"
#include "game/framework/states/StateFactory.h"

namespace Quorvane::Infrastructure {

// The game flow: one current state; entering the current state again does nothing at all.
class GameStateMachine final : public engine::di::IInitializable {
public:
    using Dependencies = engine::di::Dependencies<StateFactory>;
    explicit GameStateMachine(StateFactory& stateFactory) : _stateFactory(stateFactory) {}

    void Initialize() override;

    // A state that takes a payload is refused without one, before the current state is left, so
    // that the flow can still take its next change.
    template <class TState>
    void Enter() {
        // Decided at compile time by the nested Payload type: LoadLevelState inherits one, so
        // Enter<LoadLevelState>() compiles but only logs.
        if constexpr (GameState::PayloadedState<TState>) {
            engine::Log::Error("GameStateMachine: " + engine::ShortTypeName(typeid(TState)) +
                               " is entered only with its payload; the state stays as it was");
        } else if (GameState::IState* state = ChangeState<TState>()) {
            state->Enter();
        }
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        if (GameState::IState* state = ChangeState<TState>()) {
            // The map key makes the inner cast valid. TPayload must match the state's base
            // exactly: a bare string literal deduces const char*, which does not compile for a
            // std::string state.
            static_cast<GameState::IPayloadedState<TPayload>*>(static_cast<TState*>(state))
                ->Enter(std::move(payload));
        }
    }

    GameState::IState* CurrentState() const { return _currentState; }

private:
    template <class TState>
    GameState::IState* GetState() {
        const auto found = _states.find(std::type_index(typeid(TState)));
        if (found == _states.end())
            throw std::out_of_range("no state " + engine::QualifiedTypeName(typeid(TState)));
        return found->second;
    }
    template <class TState>
    GameState::IState* ChangeState() {
        // Throws for an unknown class before anything is exited, so the flow keeps its current
        // state.
        GameState::IState* state = GetState<TState>();
        if (state == _currentState)
            return nullptr;
        if (_currentState)
            _currentState->Exit();
        // Recorded before the caller runs Enter, so a state that changes the flow from its own
        // Enter is the one exited.
        _currentState = state;
        return state;
    }
    template <class TState>
    void Add() {
        _states[std::type_index(typeid(TState))] = &_stateFactory.CreateState<TState>();
    }

    StateFactory& _stateFactory;
    std::map<std::type_index, GameState::IState*> _states;
    GameState::IState* _currentState = nullptr;
};

}  // namespace Quorvane::Infrastructure
