#pragma once

namespace Quorvane::Gameplay {

// Something the player's body can push.
class IPushable {
public:
    virtual void Push() = 0;

protected:
    ~IPushable() = default;
};

}  // namespace Quorvane::Gameplay
