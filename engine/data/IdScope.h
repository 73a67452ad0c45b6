#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine::data {

// The objects of one file (a scene, or one template copy) by their "id", for references.
class IdScope {
public:
    bool Add(const std::string& id, GameObject& object) {
        return _ids.emplace(id, Handle<GameObject>(object)).second;
    }

    // "id" or "id/Child/Grandchild".
    GameObject* Find(std::string_view reference) const {
        const std::size_t slash = reference.find('/');
        const auto found = _ids.find(std::string(reference.substr(0, slash)));
        if (found == _ids.end())
            return nullptr;
        GameObject* object = found->second.Get();
        if (!object || slash == std::string_view::npos)
            return object;
        Transform* child = object->GetTransform().Find(reference.substr(slash + 1));
        return child ? &child->GetGameObject() : nullptr;
    }

private:
    std::map<std::string, Handle<GameObject>, std::less<>> _ids;
};

}  // namespace engine::data
