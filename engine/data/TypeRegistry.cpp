/*
 * Looks up components, records and enum constants by name or by C++ type, and fills objects from
 * JSON through their field tables. The templates in the header build a complete description,
 * fields included, before handing it to AddComponent or AddRecord. The by-name maps own the
 * descriptions and the by-type maps point at the same objects. Nothing here removes an entry, so a
 * pointer from a lookup holds as long as the registry does.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::data {

// With two fields of one name the first added is found. The pointer leads into a vector, so adding
// another field may invalidate it.
const FieldInfo* FieldTable::Find(std::string_view name) const {
    for (const FieldInfo& field : _fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

void FieldTable::ReadAll(void* owner, const nlohmann::json& fields, ReadContext& context) const {
    if (!fields.is_object()) {
        context.Fail("expected an object of fields");
        return;
    }
    for (const auto& [name, value] : fields.items()) {
        Step step(context, name);
        const FieldInfo* field = Find(name);
        if (!field) {
            context.Fail("unknown field");
            continue;
        }
        // The result is ignored on purpose of the loop: a value that cannot be read does not stop
        // the fields after it.
        field->read(owner, value, context);
    }
}

// A name and a class each have one registration: the first stays, so the by-class table never
// points at a registration that was dropped.
void TypeRegistry::AddComponent(std::unique_ptr<ComponentType> type) {
    if (_components.contains(type->name) || _componentsByType.contains(type->type)) {
        Log::Warning("component type '" + type->name + "' (" + Demangle(type->type.name()) +
                     ") is registered twice; the first stays");
        return;
    }
    // The raw pointer has to be taken before the move below, which leaves `type` empty.
    _componentsByType.emplace(type->type, type.get());
    const std::string name = type->name;
    _components.emplace(name, std::move(type));
}

void TypeRegistry::AddRecord(std::unique_ptr<RecordType> type) {
    if (_records.contains(type->name) || _recordsByType.contains(type->type)) {
        Log::Warning("record type '" + type->name + "' (" + Demangle(type->type.name()) +
                     ") is registered twice; the first stays");
        return;
    }
    _recordsByType.emplace(type->type, type.get());
    // The key is copied first, so it does not depend on a pointer that is being moved from.
    const std::string name = type->name;
    _records.emplace(name, std::move(type));
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second.get();
}

const ComponentType* TypeRegistry::ComponentOf(std::type_index type) const {
    const auto found = _componentsByType.find(type);
    return found == _componentsByType.end() ? nullptr : found->second;
}

const RecordType* TypeRegistry::FindRecord(std::string_view name) const {
    const auto found = _records.find(name);
    return found == _records.end() ? nullptr : found->second.get();
}

const RecordType* TypeRegistry::RecordOf(std::type_index type) const {
    const auto found = _recordsByType.find(type);
    return found == _recordsByType.end() ? nullptr : found->second;
}

// An unregistered enum and an unknown name both give nullopt, which keeps them apart from a
// constant whose value is 0.
std::optional<long long> TypeRegistry::EnumValue(std::type_index type, std::string_view name) const {
    const auto table = _enums.find(type);
    if (table == _enums.end())
        return std::nullopt;
    const auto found = table->second.find(name);
    if (found == table->second.end())
        return std::nullopt;
    return found->second;
}

std::string TypeRegistry::ComponentName(const engine::Component& component) const {
    // The match is by exact type: an unregistered subclass of a registered component gets its own
    // short class name, not the base's registered one.
    if (const ComponentType* type = ComponentOf(std::type_index(typeid(component))))
        return type->name;
    return ShortTypeName(typeid(component));
}

}  // namespace engine::data
