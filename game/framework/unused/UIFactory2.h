#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/framework/IService.h"
#include "game/framework/assets/IAssets.h"
#include "game/framework/staticdata/IStaticDataService.h"
#include "game/ui/windows/WindowId.h"

namespace Quorvane::Infrastructure::Factory {

// An earlier window factory; no caller in the game (UI::Services::UIFactory is the live one). Its
// copies are not injected.
class UIFactory2 final : public Quorvane::Services::IService {
public:
    using Dependencies = engine::di::Dependencies<Stable::AssetManagement::IAssets,
                                                  Quorvane::Services::StaticData::IStaticDataService>;
    UIFactory2(Stable::AssetManagement::IAssets& assets,
               Quorvane::Services::StaticData::IStaticDataService& staticData)
        : _assets(assets), _staticData(staticData) {}

    void CreateUIRoot();
    void CreateUIPopupRoot();
    // A copy of the id's window template under the matching root; null (logged) without a row.
    engine::GameObject* CreateWindow(UI::Windows::WindowId id);
    engine::GameObject* CreatePopup(UI::Windows::WindowId id);

    engine::Transform* UIRoot() const { return _uiRoot.Get(); }
    engine::Transform* UIPopupRoot() const { return _uiPopupRoot.Get(); }

private:
    engine::GameObject* CreateUnder(UI::Windows::WindowId id, engine::Transform* root);

    Stable::AssetManagement::IAssets& _assets;
    Quorvane::Services::StaticData::IStaticDataService& _staticData;
    engine::Handle<engine::Transform> _uiRoot;
    engine::Handle<engine::Transform> _uiPopupRoot;
};

}  // namespace Quorvane::Infrastructure::Factory
