#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"

namespace engine::anim {

// JSON resources of one kind by resource path, each read once by `read(json, fileStem, context)`:
// "Animations/WardrobeOpen" is assets/Resources/Animations/WardrobeOpen.json. A missing or unreadable
// file is one error naming it, and null ever after.
template <class T>
class JsonResourceCache {
public:
    using Reader = std::shared_ptr<const T> (*)(const nlohmann::json&, const std::string&,
                                                data::ReadContext&);

    JsonResourceCache(data::Resources& resources, Reader read) : _resources(resources), _read(read) {}

    std::shared_ptr<const T> Load(std::string_view path) {
        if (const auto found = _loaded.find(path); found != _loaded.end())
            return found->second;
        const std::filesystem::path file = _resources.ResourceFile(path);
        std::shared_ptr<const T> loaded;
        if (auto json = data::Resources::ReadJson(file)) {
            data::ReadContext context(file.string(), &_resources, _resources.Types());
            loaded = _read(*json, std::filesystem::path(path).stem().string(), context);
        }
        _loaded.emplace(std::string(path), loaded);
        return loaded;
    }

private:
    data::Resources& _resources;
    Reader _read;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> _loaded;
};

// A field's value that is a resource path, read through the engine's `Cache` service, or the
// resource written in place; null is none. `kind` names it in errors ("clip", "controller").
template <class Cache, class T>
std::shared_ptr<const T> ResolveJsonResource(const nlohmann::json& json, data::ReadContext& context, bool& ok,
                                             typename JsonResourceCache<T>::Reader readInPlace,
                                             const std::string& kind) {
    ok = true;
    if (json.is_null())
        return nullptr;
    std::shared_ptr<const T> resolved;
    if (json.is_object()) {
        resolved = readInPlace(json, {}, context);
    } else if (!json.is_string()) {
        ok = context.Fail("expected a " + kind + "'s resource path or a " + kind + " written in place");
        return nullptr;
    } else if (auto* cache = Engine::Exists() ? Engine::Current().Service<Cache>() : nullptr) {
        resolved = cache->Load(json.get<std::string>());
        if (!resolved)
            context.Fail("the " + kind + " '" + json.get<std::string>() + "' could not be loaded");
    } else {
        ok = context.Fail(kind + "s are read through the animation module, and none is running");
        return nullptr;
    }
    ok = resolved != nullptr;
    return resolved;
}

}  // namespace engine::anim
