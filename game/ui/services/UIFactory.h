/*
 * Keeps two parents for a scene's interface, one for windows and one for pop-ups, and makes copies
 * of window templates under them. The static data maps an id to its template, and both creation
 * methods share one private routine that differs only in the parent it is given.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/staticdata/IStaticDataService.h"
#include "game/ui/windows/WindowBase.h"

namespace Quorvane::UI::Services {

// Makes the interface roots of a scene and the windows under them.
class UIFactory final : public Quorvane::Services::IService {
public:
    using Dependencies = engine::di::Dependencies<engine::di::Container, Stable::AssetManagement::IAssets,
                                                  Quorvane::Services::StaticData::IStaticDataService>;
    // The three services are held by reference, not owned, so they must outlive the factory.
    UIFactory(engine::di::Container& container, Stable::AssetManagement::IAssets& assets,
              Quorvane::Services::StaticData::IStaticDataService& staticDataService)
        : _container(container), _assets(assets), _staticDataService(staticDataService) {}

    void CreateUIRoot();
    // A copy of the id's window template under the interface root, injected; null without a row.
    Windows::WindowBase* CreateWindow(Windows::WindowId id);
    // Works like CreateWindow with the pop-up root as parent, and returns null in the same cases.
    Windows::WindowBase* CreatePopup(Windows::WindowId id);
    void CleanUp() {}

    // Null until CreateUIRoot has run, and after it too if the root could not be instantiated.
    engine::Transform* UIRoot() const { return _uiRoot.Get(); }
    engine::Transform* UIPopupRoot() const { return _uiPopupRoot.Get(); }

private:
    Windows::WindowBase* CreateUnder(Windows::WindowId id, engine::Transform* parent);

    engine::di::Container& _container;
    Stable::AssetManagement::IAssets& _assets;
    Quorvane::Services::StaticData::IStaticDataService& _staticDataService;
    engine::Handle<engine::Transform> _uiRoot;
    engine::Handle<engine::Transform> _uiPopupRoot;
};

}  // namespace Quorvane::UI::Services
