#include "game/framework/unused/TestBindFactoryInstaller.h"

#include "game/framework/unused/EnemyFactory.h"

namespace Quorvane::Infrastructure {

void TestBindFactoryInstaller::InstallBindings(engine::di::Container& container) {
    _container = &container;
    // Bound as initialisable so the container calls Initialize after the other bindings.
    container.Bind<TestBindFactoryInstaller>().As<engine::di::IInitializable>().FromInstance(*this);
    container.Bind<Factory::EnemyFactory>().As<Factory::IEnemyFactory>();
}

void TestBindFactoryInstaller::Initialize() {
    if (_container)
        _container->Resolve<Factory::IEnemyFactory>();
}

}  // namespace Quorvane::Infrastructure
