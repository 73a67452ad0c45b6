/*
 * Queues requests for assets, instances and scenes, and completes them in OnLoads. The
 * asynchronous calls append to a pending list and hand back a task; a Finish overload later does
 * the work and sets the result or error. Completions run inside OnLoads and may call back into
 * this class, so each list is taken out before it is walked. The catalogue is read on first need
 * and then kept, and the instance list decides what ReleaseInstance may destroy.
 */
#include "engine/assets/AddressedAssets.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"

namespace engine::assets {

namespace {

constexpr const char* kCatalogueFile = "AssetCatalog.json";

// Takes the work asked for so far: what is asked for while it is done waits for the next frame.
template <class T>
std::vector<T> TakeAll(std::vector<T>& pending) {
    return std::exchange(pending, {});
}

}  // namespace

AddressedAssets::AddressedAssets(Engine& engine, data::Resources& resources)
    : _engine(engine), _resources(resources) {
    _engine.AddModule(*this);
}

AddressedAssets::~AddressedAssets() {
    _engine.RemoveModule(*this);
}

Task<bool> AddressedAssets::InitializeAsync() {
    TaskCompletion<bool> initialization;
    _pendingInitializations.push_back(initialization);
    return initialization.GetTask();
}

LoadHandle AddressedAssets::LoadAssetAsync(const std::string& path, std::type_index type) {
    LoadHandle handle;
    handle._load = std::make_shared<LoadHandle::Load>();
    handle._load->path = path;
    handle._load->type = type;
    _pendingLoads.push_back(handle._load);
    ++_heldLoads;
    return handle;
}

LoadHandle AddressedAssets::LoadAssetAsync(const AssetReference& reference, std::type_index type) {
    const auto& catalogue = Catalogue();
    const auto found = catalogue.find(reference.AssetGUID);
    LoadHandle handle = LoadAssetAsync(found == catalogue.end() ? std::string() : found->second, type);
    // The load is already queued, but its state is shared with the handle and read only in
    // OnLoads, so an error set now still stops it before the empty path is used.
    if (found == catalogue.end())
        handle._load->error = "no asset with the GUID '" + reference.AssetGUID + "' in " + kCatalogueFile;
    return handle;
}

// Copies of a handle share one Load, so releasing through one makes all of them invalid and the
// count drops once. A queued entry stays in its list, and OnLoads then fails its task.
void AddressedAssets::Release(LoadHandle& handle) {
    if (!handle.IsValid())
        return;
    handle._load->released = true;
    --_heldLoads;
}

Task<GameObject*> AddressedAssets::InstantiateAsync(const std::string& path, Transform* parent) {
    // hasParent is kept apart from the handle, because a handle to a destroyed parent reads as
    // null, just like no parent; without it the copy would become a root instead of failing. The
    // queued copy shares its outcome with the task returned here.
    Instantiation instantiation{
        path, parent ? Handle<GameObject>(parent->GetGameObject()) : nullptr, parent != nullptr, {}};
    _pendingInstantiations.push_back(instantiation);
    return instantiation.task.GetTask();
}

bool AddressedAssets::ReleaseInstance(GameObject& instance) {
    const auto found = std::find(_instances.begin(), _instances.end(), &instance);
    if (found == _instances.end())
        return false;
    _instances.erase(found);
    _engine.GetWorld().Destroy(instance);
    return true;
}

std::size_t AddressedAssets::InstanceCount() const {
    return static_cast<std::size_t>(std::count_if(
        _instances.begin(), _instances.end(),
        [](const Handle<GameObject>& instance) { return instance && !instance->IsDestroying(); }));
}

Task<Scene*> AddressedAssets::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    SceneLoad load{name, _engine.Scenes().LoadSceneAsync(name, mode), {}};
    _pendingScenes.push_back(load);
    return load.task.GetTask();
}

// Each list is taken when its turn comes, so a load's completion that calls InstantiateAsync gets
// its copy in this same pass, while an instantiation's completion that asks for a load waits for
// the next frame.
void AddressedAssets::OnLoads() {
    std::erase_if(_instances, [](const Handle<GameObject>& instance) { return !instance; });
    for (TaskCompletion<bool>& initialization : TakeAll(_pendingInitializations)) {
        Catalogue();
        initialization.SetResult(true);
    }
    for (const auto& load : TakeAll(_pendingLoads))
        Finish(*load);
    for (Instantiation& instantiation : TakeAll(_pendingInstantiations))
        Finish(instantiation);
    // With A, B and C running, if B finishes and its completion asks for D, D lands in the emptied
    // member and the list becomes A, C, D.
    std::vector<SceneLoad> scenes = TakeAll(_pendingScenes);
    std::erase_if(scenes, [this](SceneLoad& load) { return Finish(load); });
    // Loads asked for by the completions come after the ones still running.
    scenes.insert(scenes.end(), _pendingScenes.begin(), _pendingScenes.end());
    _pendingScenes = std::move(scenes);
}

void AddressedAssets::Finish(LoadHandle::Load& load) {
    if (load.released) {
        load.task.SetError("the load of '" + load.path + "' was released before it finished");
        return;
    }
    if (!load.error.empty()) {
        Log::Error(load.error);
        load.task.SetError(load.error);
        return;
    }
    LoadedAsset asset{nullptr, load.type};
    if (load.type == typeid(data::Template))
        asset.object = _resources.LoadTemplate(load.path);
    else
        asset.object = _resources.LoadRecord(load.path, load.type);
    // Resources has logged why.
    if (!asset.object)
        load.task.SetError("the asset '" + load.path + "' could not be loaded");
    else
        load.task.SetResult(std::move(asset));
}

void AddressedAssets::Finish(Instantiation& instantiation) {
    // A parent that is being destroyed would take the copy with it.
    if (instantiation.hasParent && (!instantiation.parent || instantiation.parent->IsDestroying())) {
        instantiation.task.SetError("the parent of '" + instantiation.path + "' was destroyed");
        return;
    }
    data::TemplateRef source = _resources.LoadTemplate(instantiation.path);
    data::InstantiateParams params;
    if (instantiation.hasParent)
        params.parent = &instantiation.parent->GetTransform();
    GameObject* instance = source ? data::Instantiate(source, params) : nullptr;
    if (!instance) {
        instantiation.task.SetError("the template '" + instantiation.path + "' could not be instantiated");
        return;
    }
    // Recorded before the task completes, so a completion can already pass the instance to
    // ReleaseInstance.
    _instances.emplace_back(instance);
    instantiation.task.SetResult(instance);
}

// A false return keeps the load in the list to be polled again on the next pass. An operation that
// succeeded still fails the task when no scene of that name is found.
bool AddressedAssets::Finish(SceneLoad& load) {
    if (!load.operation.IsDone())
        return false;
    Scene* scene = load.operation.Failed() ? nullptr : _engine.Scenes().GetSceneByName(load.name);
    if (scene)
        load.task.SetResult(scene);
    else
        load.task.SetError("the scene '" + load.name + "' could not be loaded");
    return true;
}

const std::map<std::string, std::string>& AddressedAssets::Catalogue() {
    if (_catalogue)
        return *_catalogue;
    // Set before reading, so a missing or malformed file leaves an empty catalogue that is not
    // read again.
    _catalogue.emplace();
    const std::filesystem::path file = _resources.AssetRoot() / kCatalogueFile;
    if (!std::filesystem::exists(file))
        return *_catalogue;
    const std::optional<nlohmann::json> json = data::Resources::ReadJson(file);
    if (!json)
        return *_catalogue;
    if (!json->is_object()) {
        Log::Error(file.string() + ": the asset catalogue is not an object of GUIDs and paths");
        return *_catalogue;
    }
    for (const auto& [guid, path] : json->items()) {
        if (path.is_string())
            _catalogue->emplace(guid, path.get<std::string>());
        else
            Log::Error(file.string() + ": the GUID '" + guid + "' names no path");
    }
    return *_catalogue;
}

}  // namespace engine::assets
