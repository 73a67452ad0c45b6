#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Task.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Template.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::data {
class Resources;
}

namespace engine::assets {

// Names a resource by the GUID text that the asset catalogue gives it.
struct AssetReference {
    std::string AssetGUID;
};

// A loaded asset: the resource and the type it was read as (data::Template for a template).
struct LoadedAsset {
    std::shared_ptr<const void> object;
    std::type_index type = typeid(void);

    // The asset as a T, or null when it is none or another type.
    template <class T>
    std::shared_ptr<const T> As() const {
        return type == typeid(T) ? std::static_pointer_cast<const T>(object) : nullptr;
    }
};

// One load of an asset, held from its start until it is released. Copies name the same load.
class LoadHandle {
public:
    Task<LoadedAsset> GetTask() const { return _load->task.GetTask(); }
    bool IsValid() const { return _load && !_load->released; }

private:
    friend class AddressedAssets;
    struct Load {
        std::string path;
        std::type_index type = typeid(void);
        std::string error;  // set when there is nothing to load (an unknown reference)
        TaskCompletion<LoadedAsset> task;
        bool released = false;
    };
    std::shared_ptr<Load> _load;
};

// Assets and scenes by address, asynchronously: an address is a resource path ("UI/HUD") or an
// asset reference, whose GUID the catalogue file "AssetCatalog.json" of the asset folder maps to a
// path ({"GUID": "UI/HUD", ...}). Work asked for in a frame is done at the start of the next one,
// after its scene loads; tasks complete there, so their completions run on the main thread before
// that frame's input. Loads are counted until released; instances are tracked until released.
//
//     assets::AddressedAssets addressed(engine, resources);  // joins the frame until destroyed
//     addressed.InstantiateAsync("UI/HUD", &canvas).OnCompleted(...);
class AddressedAssets final : public EngineModule {
public:
    AddressedAssets(Engine& engine, data::Resources& resources);
    ~AddressedAssets() override;
    AddressedAssets(const AddressedAssets&) = delete;
    AddressedAssets& operator=(const AddressedAssets&) = delete;

    void OnLoads() override;

    // Reads the catalogue; true once it is read (a missing catalogue is an empty one).
    Task<bool> InitializeAsync();

    // A template (T = data::Template) or a record of type T by resource path or reference. A missing
    // or malformed resource, or an unknown reference, fails the task with the error logged.
    template <class T>
    LoadHandle LoadAssetAsync(const std::string& path) {
        return LoadAssetAsync(path, typeid(T));
    }
    template <class T>
    LoadHandle LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync(reference, typeid(T));
    }
    LoadHandle LoadAssetAsync(const std::string& path, std::type_index type);
    LoadHandle LoadAssetAsync(const AssetReference& reference, std::type_index type);
    // Ends the hold of a load; a load still running fails. Releasing twice does nothing.
    void Release(LoadHandle& handle);
    // Loads started and not yet released.
    std::size_t HeldLoads() const { return _heldLoads; }

    // A copy of the template at `path` under `parent`, in its local space (a root of the active
    // scene without one); fails when the template is missing or the parent is gone by then.
    Task<GameObject*> InstantiateAsync(const std::string& path, Transform* parent = nullptr);
    // Destroys an instance made here; false (and nothing destroyed) for any other object.
    bool ReleaseInstance(GameObject& instance);
    // Instances made here, not released and not destroyed otherwise.
    std::size_t InstanceCount() const;

    // Loads the scene (one load at a time, in request order; active once loaded); fails when the
    // scene cannot be built. The scene stays valid while it is loaded.
    Task<Scene*> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

private:
    struct Instantiation {
        std::string path;
        Handle<GameObject> parent;
        bool hasParent = false;
        TaskCompletion<GameObject*> task;
    };
    struct SceneLoad {
        std::string name;
        AsyncOperation operation;
        TaskCompletion<Scene*> task;
    };

    void Finish(LoadHandle::Load& load);
    void Finish(Instantiation& instantiation);
    // True once the load is over and its task completed.
    bool Finish(SceneLoad& load);
    const std::map<std::string, std::string>& Catalogue();

    Engine& _engine;
    data::Resources& _resources;
    std::optional<std::map<std::string, std::string>> _catalogue;
    std::vector<std::shared_ptr<LoadHandle::Load>> _pendingLoads;
    std::vector<Instantiation> _pendingInstantiations;
    std::vector<SceneLoad> _pendingScenes;
    std::vector<TaskCompletion<bool>> _pendingInitializations;
    std::vector<Handle<GameObject>> _instances;
    std::size_t _heldLoads = 0;
};

}  // namespace engine::assets
