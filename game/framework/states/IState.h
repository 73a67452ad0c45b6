#pragma once

namespace Quorvane::Infrastructure::GameState {

// A state of the game flow.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// A state entered with a payload.
template <class TPayload>
class IPayloadedState : public IState {
public:
    using Payload = TPayload;
    using IState::Enter;
    virtual void Enter(TPayload payload) = 0;
};

template <class TState>
concept PayloadedState = requires {
    typename TState::Payload;
};

}  // namespace Quorvane::Infrastructure::GameState
