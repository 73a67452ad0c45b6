#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/data/IdScope.h"
#include "engine/data/Resources.h"

namespace engine::data {

// Turns object descriptions into objects, in two passes: Build makes the objects and components
// (held: no callbacks yet), Finish reads the component fields once every id of the file exists.
//
//   {"name": "Door", "id": "door", "active": true, "tag": "Untagged", "layer": 0,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "Door", "enabled": true, "fields": {"_hinge": {"ref": "hinge"}}}],
//    "children": [ ...object descriptions... ]}
//
// An object description may instead copy a template, with overrides by child path:
//
//   {"template": "UI/UIRoot", "id": "root", "name": "Root", "position": [0, 1, 0],
//    "overrides": [{"path": "Panel", "active": false},
//                  {"path": "Panel/Button", "component": "Button", "fields": {...}}]}
//
// Rotations are Euler angles in degrees ([x, y, z]) or quaternions ([x, y, z, w]).
class ObjectBuilder {
public:
    ObjectBuilder(World& world, Resources& resources, std::string file);

    // One description as a held root of `scene`, or (held) under `parent`. Null when unusable.
    GameObject* Build(const nlohmann::json& description, Scene& scene, Transform* parent,
                      const std::string& place);
    // A copy of a template as a held root of `scene`, or (held) under `parent`.
    GameObject* BuildTemplate(const TemplateRef& source, Scene& scene, Transform* parent);
    // Reads the fields; call once after every Build.
    void Finish();

private:
    struct PendingFields {
        Handle<Component> component;
        void* self;
        const FieldTable* fields;
        const nlohmann::json* values;
        std::string file;
        std::string place;
        const IdScope* scope;
    };

    GameObject* BuildAny(const nlohmann::json& description, Scene& scene, Transform* parent, IdScope& scope,
                         ReadContext& context, bool top);
    GameObject* BuildObject(const nlohmann::json& description, Scene& scene, Transform* parent,
                            IdScope& scope, ReadContext& context, bool top);
    GameObject* BuildCopy(const TemplateRef& source, Scene& scene, Transform* parent, bool top);
    GameObject* BuildInstance(const nlohmann::json& description, Scene& scene, Transform* parent,
                              IdScope& scope, ReadContext& context, bool top);
    GameObject& NewObject(const std::string& name, Scene& scene, Transform* parent, bool top);
    void ReadHeader(const nlohmann::json& description, GameObject& object, IdScope& scope,
                    ReadContext& context);
    void AddComponents(const nlohmann::json& components, GameObject& object, const IdScope& scope,
                       ReadContext& context);
    void ApplyOverrides(const nlohmann::json& overrides, GameObject& root, const IdScope& scope,
                        ReadContext& context);
    Component* FindComponentNamed(GameObject& object, std::string_view type) const;

    World& _world;
    Resources& _resources;
    std::string _file;
    IdScope _fileScope;
    std::vector<std::unique_ptr<IdScope>> _copyScopes;
    std::vector<TemplateRef> _templatesInUse;
    std::vector<PendingFields> _pending;
    // Paths of the templates being copied, outermost first: one met again copies itself.
    std::vector<std::string> _copying;
    // How deep in objects within objects the builder is.
    std::size_t _depth = 0;
};

}  // namespace engine::data
