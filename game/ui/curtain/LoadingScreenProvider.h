#pragma once

#include "engine/assets/Task.h"
#include "game/framework/assets/LocalAssetLoader.h"
#include "game/ui/curtain/LoadingScreen.h"

namespace Quorvane::UI {

// The loading curtain from its addressed template; it is never unloaded.
class LoadingScreenProvider final : public Stable::AssetManagement::LocalAssetLoader {
public:
    using LocalAssetLoader::LocalAssetLoader;

    engine::assets::Task<LoadingScreen*> Load(engine::Transform* parent = nullptr) {
        return LocalAssetLoader::Load<LoadingScreen>("LoadingScreen", parent);
    }
    void Unload() override {}
};

}  // namespace Quorvane::UI
