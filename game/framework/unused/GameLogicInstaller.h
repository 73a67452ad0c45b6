#pragma once

#include "engine/di/Installer.h"

namespace Quorvane::Infrastructure {

// An installer for the game facade; it binds nothing, as every service lives in the project-wide container.
class GameLogicInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container&) override {}
};

}  // namespace Quorvane::Infrastructure
