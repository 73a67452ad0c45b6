#pragma once

#include "engine/di/Installer.h"

namespace Quorvane::Infrastructure {

// A trial of factory bindings: IEnemyFactory as EnemyFactory, resolved once every binding exists.
// No scene of the game names it.
class TestBindFactoryInstaller final : public engine::di::Installer, public engine::di::IInitializable {
public:
    void InstallBindings(engine::di::Container& container) override;
    void Initialize() override;

private:
    engine::di::Container* _container = nullptr;
};

}  // namespace Quorvane::Infrastructure
