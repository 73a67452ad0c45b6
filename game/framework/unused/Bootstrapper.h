#pragma once

namespace Quorvane::Infrastructure {

// An early start-up hook, kept empty; no caller in the game (start-up is BootstrapState's).
class Bootstrapper {
public:
    static void Initialize() {}
};

}  // namespace Quorvane::Infrastructure
