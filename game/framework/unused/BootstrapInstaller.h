#pragma once

#include "engine/di/Installer.h"

namespace Quorvane::Infrastructure {

// The start scene's installer; it binds nothing, as every service lives in the project-wide container.
class BootstrapInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container&) override {}
};

}  // namespace Quorvane::Infrastructure
