/*
 * Defines how built-in resources are fetched: as templates to copy, as typed records, or as new
 * objects. Load is a thin template over the virtual LoadRecord, which gets the wanted type as a
 * type_index because a virtual method cannot be a template.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "game/framework/IService.h"

namespace Quorvane::Stable::AssetManagement {

// The application's built-in resources by path.
class IAssets : public Services::IService {
public:
    // A template resource (for copies), or a record resource of type R.
    virtual engine::data::TemplateRef LoadTemplate(const std::string& path) = 0;
    template <class R>
    std::shared_ptr<const R> Load(const std::string& path) {
        // The cast from void is unchecked, so LoadRecord must return an R or null; null passes
        // through.
        return std::static_pointer_cast<const R>(LoadRecord(path, std::type_index(typeid(R))));
    }
    virtual engine::GameObject* Instantiate(const std::string& path) = 0;
    virtual engine::GameObject* Instantiate(const std::string& path, const glm::vec3& position,
                                            const glm::quat& rotation) = 0;
    virtual engine::GameObject* Instantiate(const std::string& path, engine::Transform& parent) = 0;

protected:
    virtual std::shared_ptr<const void> LoadRecord(const std::string& path, std::type_index type) = 0;
};

}  // namespace Quorvane::Stable::AssetManagement
