#pragma once

#include "engine/di/Installer.h"

namespace Quorvane::Infrastructure {

// The game states and their machine on their own, without the StateFactory the machine needs;
// the project-wide installer makes the same bindings.
class StateMachineInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Quorvane::Infrastructure
