#pragma once

#include <memory>
#include <string>

#include "engine/assets/AddressedAssets.h"
#include "engine/assets/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "game/framework/tools/Disposable.h"

namespace Quorvane::Stable::AssetManagement {

// Instantiates one addressed object, keeps it and unloads it again. A second Load overwrites the
// kept object without releasing it.
class LocalAssetLoader {
public:
    explicit LocalAssetLoader(engine::assets::AddressedAssets& assets) : _assets(assets) {}
    virtual ~LocalAssetLoader() = default;
    LocalAssetLoader(const LocalAssetLoader&) = delete;
    LocalAssetLoader& operator=(const LocalAssetLoader&) = delete;

    // The component T of a new instance of `assetId` under `parent` (its local space). An instance
    // without a T fails the task, and stays in the scene as the kept object.
    template <class T>
    engine::assets::Task<T*> Load(const std::string& assetId, engine::Transform* parent) {
        engine::assets::TaskCompletion<T*> loaded;
        InstantiateAndKeep(assetId, parent).OnCompleted([loaded](const auto& done) mutable {
            if (done.IsFaulted())
                loaded.SetError(done.Error());
            else if (T* component = done.Result()->template GetComponent<T>())
                loaded.SetResult(component);
            else
                loaded.SetError(MissingComponentError(engine::ShortTypeName(typeid(T))));
        });
        return loaded.GetTask();
    }

    // The same, as a Disposable whose release unloads the object.
    template <class T>
    engine::assets::Task<Tools::Disposable::Disposable<T*>> LoadDisposable(const std::string& assetId,
                                                                           engine::Transform* parent) {
        return Load<T>(assetId, parent).Then([this, alive = std::weak_ptr<const bool>(_alive)](T* component) {
            return Tools::Disposable::Disposable<T*>::Borrow(component, [this, alive](T* const&) {
                if (alive.lock())
                    Unload();
            });
        });
    }

    // Deactivates and releases the kept object; nothing when there is none.
    virtual void Unload();

private:
    engine::assets::Task<engine::GameObject*> InstantiateAndKeep(const std::string& assetId,
                                                                 engine::Transform* parent);
    static std::string MissingComponentError(const std::string& typeName);

    engine::Handle<engine::GameObject> _cachedObject;
    engine::assets::AddressedAssets& _assets;
    // Instantiations and Disposables that outlive the loader find it gone.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Quorvane::Stable::AssetManagement
