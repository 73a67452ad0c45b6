/*
 * Turns JSON descriptions into objects in two passes. The first creates objects and components,
 * with BuildAny choosing between a plain object and a template copy and recursing for children;
 * field values are only queued. Finish is the second pass and reads the queued fields, when every
 * id is known. It must therefore follow the last Build call, while the JSON given to Build is
 * still alive, because the queue points into it. A bad entry is reported with its file and place,
 * and the rest is still built.
 */
#include "engine/data/ObjectBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::data {
namespace {

constexpr std::size_t kMaxTemplateDepth = 16;
// Objects within objects (children and template copies), far beyond any real scene; each level is
// a few frames of the reader's stack, so a file may not nest without end.
constexpr std::size_t kMaxObjectDepth = 128;

// Counts one level of nesting while it lives.
class Nesting {
public:
    // Raises the counter and binds to that same counter, so the destructor lowers it on every way
    // out, early returns included.
    explicit Nesting(std::size_t& depth) : _depth(++depth) {}
    ~Nesting() { --_depth; }
    // A copy would lower the counter a second time.
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    std::size_t& _depth;
};

}  // namespace

ObjectBuilder::ObjectBuilder(World& world, Resources& resources, std::string file)
    : _world(world), _resources(resources), _file(std::move(file)) {}

// Calls on one builder share _fileScope, so an id must be unique across all of a scene's entries,
// and any entry may refer to another. The result is a held root, or null when the description is
// refused.
GameObject* ObjectBuilder::Build(const nlohmann::json& description, Scene& scene, Transform* parent,
                                 const std::string& place) {
    ReadContext context(_file, &_resources, _resources.Types());
    Step step(context, place);
    return BuildAny(description, scene, parent, _fileScope, context, true);
}

// Gives the copy its own id scope and reports errors under the template's file. A null source
// gives null with no message.
GameObject* ObjectBuilder::BuildTemplate(const TemplateRef& source, Scene& scene, Transform* parent) {
    return source ? BuildCopy(source, scene, parent, true) : nullptr;
}

// Only the top object is created held; what is built below it hangs from that root and waits with
// it. When top is false, parent must be set, as CreateObject would otherwise use the active scene
// and ignore `scene`.
GameObject& ObjectBuilder::NewObject(const std::string& name, Scene& scene, Transform* parent, bool top) {
    if (!top)
        return _world.CreateObject(name, parent);
    GameObject& object = _world.CreateHeldObject(name, scene);
    // Attached before the header is read, so that the pose keys apply relative to this parent.
    if (parent)
        object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject* ObjectBuilder::BuildAny(const nlohmann::json& description, Scene& scene, Transform* parent,
                                    IdScope& scope, ReadContext& context, bool top) {
    if (!description.is_object()) {
        context.Fail("expected an object description");
        return nullptr;
    }
    // Checked before this level is counted: depths 0 to 127 pass, which allows 128 levels. A
    // template copy uses two of them, one for the entry that names it and one for the template's
    // root.
    if (_depth >= kMaxObjectDepth) {
        context.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                     "; this one is left out");
        return nullptr;
    }
    const Nesting nesting(_depth);
    // The key decides the kind of entry: with it, the object comes from the template, and the
    // entry adds a name, header values and overrides.
    if (description.contains("template"))
        return BuildInstance(description, scene, parent, scope, context, top);
    return BuildObject(description, scene, parent, scope, context, top);
}

GameObject* ObjectBuilder::BuildObject(const nlohmann::json& description, Scene& scene, Transform* parent,
                                       IdScope& scope, ReadContext& context, bool top) {
    std::string name = "GameObject";
    if (description.contains("name")) {
        Step step(context, "name");
        ReadValue(description["name"], name, context);
    }
    GameObject& object = NewObject(name, scene, parent, top);
    ReadHeader(description, object, scope, context);
    if (description.contains("components")) {
        Step step(context, "components");
        AddComponents(description["components"], object, scope, context);
    }
    if (description.contains("children")) {
        Step step(context, "children");
        const nlohmann::json& children = description["children"];
        if (!children.is_array()) {
            context.Fail("expected a list of object descriptions");
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) {
                Step child(context, "[" + std::to_string(i) + "]");
                // The result is ignored on purpose: a refused child is already reported, and its
                // siblings are still built.
                BuildAny(children[i], scene, &object.GetTransform(), scope, context, false);
            }
        }
    }
    return &object;
}

// Builds the template's root in a fresh scope, so two copies of one template can use the same ids
// without a clash. The scope and the template reference stay in their lists after the return,
// because queued fields point into both until Finish has run. Only _copying is popped, as it lists
// just the templates being built right now.
GameObject* ObjectBuilder::BuildCopy(const TemplateRef& source, Scene& scene, Transform* parent, bool top) {
    if (_copying.size() >= kMaxTemplateDepth) {
        Log::Error(source->File() + ": templates nest deeper than " + std::to_string(kMaxTemplateDepth));
        return nullptr;
    }
    _copying.push_back(source->Path());
    _templatesInUse.push_back(source);
    // Each scope is allocated on its own, so pointers to it stay valid when the list grows.
    _copyScopes.push_back(std::make_unique<IdScope>());
    IdScope& scope = *_copyScopes.back();
    ReadContext context(source->File(), &_resources, _resources.Types());
    GameObject* root = BuildAny(source->Root(), scene, parent, scope, context, top);
    _copying.pop_back();
    return root;
}

GameObject* ObjectBuilder::BuildInstance(const nlohmann::json& description, Scene& scene, Transform* parent,
                                         IdScope& scope, ReadContext& context, bool top) {
    TemplateRef source;
    {
        Step step(context, "template");
        bool ok = true;
        source = ResolveTemplate(description, context, ok);
        if (!source)
            return nullptr;
        // If A contains B and B contains A, the list is A, B when A comes up again, and the copy
        // is refused. Two copies of A side by side are fine, since the first has left the list by
        // then.
        if (std::find(_copying.begin(), _copying.end(), source->Path()) != _copying.end()) {
            context.Fail("the template '" + source->Path() + "' copies itself");
            return nullptr;
        }
    }
    GameObject* root = BuildCopy(source, scene, parent, top);
    if (!root)
        return nullptr;
    if (description.contains("name")) {
        Step step(context, "name");
        std::string name;
        if (ReadValue(description["name"], name, context))
            root->SetName(name);
    }
    // Runs after the copy is built, so values given here replace those of the template's root. The
    // id goes into the scope of the enclosing file; an id the template gives its own root stays in
    // the copy's scope.
    ReadHeader(description, *root, scope, context);
    if (description.contains("overrides")) {
        Step step(context, "overrides");
        // Passes the enclosing scope, so override fields refer to ids of the file that contains
        // the entry, not to ids inside the template.
        ApplyOverrides(description["overrides"], *root, scope, context);
    }
    return root;
}

// Applies the keys that belong to the object itself. Each value is read into a local and applied
// only if that succeeds, so a malformed one leaves the object as it was.
void ObjectBuilder::ReadHeader(const nlohmann::json& description, GameObject& object, IdScope& scope,
                               ReadContext& context) {
    Transform& transform = object.GetTransform();
    for (const auto& [key, value] : description.items()) {
        Step step(context, key);
        if (key == "id") {
            std::string id;
            // Add refuses a duplicate and keeps the first object under that id.
            if (ReadValue(value, id, context) && !scope.Add(id, object))
                context.Fail("the id is used twice");
        } else if (key == "active") {
            bool active = true;
            if (ReadValue(value, active, context))
                object.SetActive(active);
        } else if (key == "tag") {
            std::string tag;
            if (ReadValue(value, tag, context))
                object.SetTag(tag);
        } else if (key == "layer") {
            int layer = 0;
            if (ReadValue(value, layer, context)) {
                if (layer < 0 || layer > 31) {
                    context.Fail("a layer is 0 to 31");
                } else {
                    object.SetLayer(layer);
                }
            }
        } else if (key == "position") {
            glm::vec3 position{};
            if (ReadValue(value, position, context))
                transform.SetLocalPosition(position);
        } else if (key == "rotation") {
            glm::quat rotation{1, 0, 0, 0};
            // A list of three goes through FromEuler, so [0, 90, 0] is a set of angles; any other
            // shape must read as a quaternion.
            if (value.is_array() && value.size() == 3) {
                glm::vec3 degrees{};
                if (ReadValue(value, degrees, context))
                    transform.SetLocalRotation(Transform::FromEuler(degrees));
            } else if (ReadValue(value, rotation, context)) {
                transform.SetLocalRotation(rotation);
            }
        } else if (key == "scale") {
            glm::vec3 scale{1.0f};
            // Keys that other methods handle are let through here; anything else, such as a
            // misspelt key, is reported.
            if (ReadValue(value, scale, context))
                transform.SetLocalScale(scale);
        } else if (key != "name" && key != "components" && key != "children" && key != "template" &&
                   key != "overrides") {
            context.Fail("unknown key");
        }
    }
}

// Adds the components in list order and queues their fields instead of reading them, since a field
// may name an object that does not exist yet. An entry without a known type is reported and
// skipped.
void ObjectBuilder::AddComponents(const nlohmann::json& components, GameObject& object, const IdScope& scope,
                                  ReadContext& context) {
    if (!components.is_array()) {
        context.Fail("expected a list of components");
        return;
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Step step(context, "[" + std::to_string(i) + "]");
        const nlohmann::json& description = components[i];
        // The order matters: the later tests, and the get below, rely on the value being an object
        // with a string "type".
        if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
            context.Fail("a component needs a \"type\"");
            continue;
        }
        const std::string typeName = description["type"].get<std::string>();
        const ComponentType* type = _resources.Types().FindComponent(typeName);
        if (!type) {
            context.Fail("unknown component type '" + typeName + "'");
            continue;
        }
        Component& component = type->add(object);
        if (description.contains("enabled")) {
            Step enabled(context, "enabled");
            bool on = true;
            if (ReadValue(description["enabled"], on, context))
                component.SetEnabled(on);
        }
        if (description.contains("fields")) {
            // The place is stored as text, because the steps that form it are gone by the time
            // Finish reports an error. The values and the scope are stored as pointers and must
            // stay alive until then.
            _pending.push_back(PendingFields{Handle<Component>(component), type->self(component),
                                             &type->fields, &description["fields"], context.File(),
                                             context.Place() + ".fields", &scope});
        }
    }
}

// Returns the first match, so with two components of one type on an object, an override reaches
// only the first.
Component* ObjectBuilder::FindComponentNamed(GameObject& object, std::string_view type) const {
    for (const auto& component : object.Components()) {
        if (_resources.Types().ComponentName(*component) == type)
            return component.get();
    }
    return nullptr;
}

// Each override picks an object by path and can set its active state, and the enabled state and
// fields of one component. Entries stand alone: a bad one is reported and the next is still
// applied.
void ObjectBuilder::ApplyOverrides(const nlohmann::json& overrides, GameObject& root, const IdScope& scope,
                                   ReadContext& context) {
    if (!overrides.is_array()) {
        context.Fail("expected a list of overrides");
        return;
    }
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        Step step(context, "[" + std::to_string(i) + "]");
        const nlohmann::json& override = overrides[i];
        if (!override.is_object()) {
            context.Fail("expected an override object");
            continue;
        }
        std::string path;
        // A missing path means the root. One that cannot be read skips the entry, so its changes
        // do not land on the root by mistake.
        if (override.contains("path") && !ReadValue(override["path"], path, context))
            continue;
        Transform* target = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
        if (!target) {
            context.Fail("the template has no child '" + path + "'");
            continue;
        }
        GameObject& object = target->GetGameObject();
        if (override.contains("active")) {
            bool active = true;
            if (ReadValue(override["active"], active, context))
                object.SetActive(active);
        }
        // An override may be about the active state alone and is then complete.
        if (!override.contains("component"))
            continue;
        std::string typeName;
        if (!ReadValue(override["component"], typeName, context))
            continue;
        Component* component = FindComponentNamed(object, typeName);
        if (!component) {
            context.Fail("'" + path + "' has no component '" + typeName + "'");
            continue;
        }
        if (override.contains("enabled")) {
            bool on = true;
            if (ReadValue(override["enabled"], on, context))
                component->SetEnabled(on);
        }
        if (override.contains("fields")) {
            const ComponentType* type = _resources.Types().FindComponent(typeName);
            if (!type) {
                context.Fail("'" + typeName + "' has no fields to override");
                continue;
            }
            // Queued behind the template's own fields for this component, so Finish reads these
            // later and they win.
            _pending.push_back(PendingFields{Handle<Component>(component), type->self(*component),
                                             &type->fields, &override["fields"], context.File(),
                                             context.Place() + ".fields", &scope});
        }
    }
}

// Reads the queued fields in the order they were added, which is what lets an override replace a
// template's value.
void ObjectBuilder::Finish() {
    for (const PendingFields& pending : _pending) {
        // The component may have been destroyed since it was queued; its self pointer must then
        // not be used.
        if (!pending.component)
            continue;
        // Unlike the contexts of the first pass, this one gets the stored scope, so references by
        // id can be resolved.
        ReadContext context(pending.file, &_resources, _resources.Types(), pending.scope);
        Step step(context, pending.place);
        pending.fields->ReadAll(pending.self, *pending.values, context);
    }
    // The entries point into JSON that may not outlive this call, and a second Finish must not
    // apply them again.
    _pending.clear();
}

}  // namespace engine::data
