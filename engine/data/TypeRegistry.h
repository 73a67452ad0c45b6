#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/ReadContext.h"

namespace engine::data {

// One named field of a component or record type and how to read it into an owner.
struct FieldInfo {
    std::string name;
    std::function<bool(void* owner, const nlohmann::json& value, ReadContext& context)> read;
    // Number and bool fields only (empty for the rest): writes a number into the field, a bool
    // being true from 0.5 up and a whole number rounded. Animation clips drive fields through it.
    std::function<void(void* owner, float value)> setNumber;
};

class FieldTable {
public:
    void Add(FieldInfo field) { _fields.push_back(std::move(field)); }
    const FieldInfo* Find(std::string_view name) const;
    // Reads every member of `fields` (an object) into the owner; unknown names and bad values are
    // logged and skipped, so the owner keeps its defaults for them.
    void ReadAll(void* owner, const nlohmann::json& fields, ReadContext& context) const;
    const std::vector<FieldInfo>& All() const { return _fields; }

private:
    std::vector<FieldInfo> _fields;
};

template <class V>
bool ReadValue(const nlohmann::json& json, V& value, ReadContext& context);

// The builder a type's static Describe(Fields<T>&) fills:
//     static void Describe(engine::data::Fields<Door>& fields) { fields.Add("_speed", &Door::_speed); }
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    template <class V, class C>
    requires std::is_base_of_v<C, T> Fields& Add(std::string name, V C::*member) {
        FieldInfo field{std::move(name),
                        [member](void* owner, const nlohmann::json& json, ReadContext& context) {
                            return ReadValue(json, static_cast<T*>(owner)->*member, context);
                        },
                        {}};
        if constexpr (std::is_arithmetic_v<V>) {
            field.setNumber = [member](void* owner, float value) {
                V& target = static_cast<T*>(owner)->*member;
                if constexpr (std::is_same_v<V, bool>)
                    target = value >= 0.5f;
                else if constexpr (std::is_integral_v<V>)
                    target = static_cast<V>(std::lround(value));
                else
                    target = static_cast<V>(value);
            };
        }
        _table.Add(std::move(field));
        return *this;
    }

private:
    FieldTable& _table;
};

struct ComponentType {
    std::string name;
    std::type_index type;
    std::function<Component&(GameObject&)> add;
    std::function<void*(Component&)> self;
    FieldTable fields;
};

struct RecordType {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    FieldTable fields;
};

// Every type that data files may name: components, records (plain data) and enums.
class TypeRegistry {
public:
    template <class T>
    void Component(std::string name) {
        auto type = std::make_unique<ComponentType>(
            ComponentType{name,
                          std::type_index(typeid(T)),
                          [](GameObject& object) -> engine::Component& { return object.AddComponent<T>(); },
                          [](engine::Component& component) -> void* { return static_cast<T*>(&component); },
                          {}});
        if constexpr (requires(Fields<T> & fields) { T::Describe(fields); }) {
            Fields<T> fields(type->fields);
            T::Describe(fields);
        }
        AddComponent(std::move(type));
    }

    template <class T>
    void Record(std::string name) {
        auto type = std::make_unique<RecordType>(
            RecordType{name,
                       std::type_index(typeid(T)),
                       [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
                       {}});
        if constexpr (requires(Fields<T> & fields) { T::Describe(fields); }) {
            Fields<T> fields(type->fields);
            T::Describe(fields);
        }
        AddRecord(std::move(type));
    }

    template <class E>
    void Enum(std::vector<std::pair<std::string, E>> names) {
        auto& table = _enums[std::type_index(typeid(E))];
        for (auto& [name, value] : names)
            table[name] = static_cast<long long>(value);
    }

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* ComponentOf(std::type_index type) const;
    const RecordType* FindRecord(std::string_view name) const;
    const RecordType* RecordOf(std::type_index type) const;
    std::optional<long long> EnumValue(std::type_index type, std::string_view name) const;
    // The registered name of the component's type, else its class name.
    std::string ComponentName(const engine::Component& component) const;

private:
    void AddComponent(std::unique_ptr<ComponentType> type);
    void AddRecord(std::unique_ptr<RecordType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _components;
    std::map<std::type_index, const ComponentType*> _componentsByType;
    std::map<std::string, std::unique_ptr<RecordType>, std::less<>> _records;
    std::map<std::type_index, const RecordType*> _recordsByType;
    std::map<std::type_index, std::map<std::string, long long, std::less<>>> _enums;
};

}  // namespace engine::data

#include "engine/data/ReadValue.h"
