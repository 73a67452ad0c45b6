#pragma once

namespace Quorvane::Infrastructure::GameState {

// A state that can be left; nothing implements it (the game's states are IState).
class IExitableState {
public:
    virtual ~IExitableState() = 0;
};

inline IExitableState::~IExitableState() = default;

}  // namespace Quorvane::Infrastructure::GameState
