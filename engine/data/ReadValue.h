#pragma once

// Reading one field value from JSON, by the field's C++ type. Included by TypeRegistry.h.
//
//   bool, integers, floats, strings      JSON booleans, numbers, strings
//   enums                                a number, or a name registered with TypeRegistry::Enum
//   glm::vec2/3/4                        [x, y, (z, (w))]; colours are vec4 [r, g, b, a]
//   glm::quat                            [x, y, z, w], or {"euler": [x, y, z]} in degrees
//   LayerMask                            a list of layer numbers [0, 8], or the bits as a number
//   Handle<GameObject>, Handle<C>        {"ref": "id"} or {"ref": "id/Child/Path"}; null is empty
//   TemplateRef                          {"template": "Resource/Path"}
//   std::shared_ptr<const AudioClip>     {"clip": "Sounds/DoorOpen"} from the audio module; null is none
//   std::shared_ptr<const AnimationClip> "Animations/Open" from the animation module, or a clip in place
//   std::shared_ptr<const AnimatorController> "Animators/Pursuer" likewise, or a controller in place
//   loc::LocalizedString                 {"table": "UI", "entry": "key"}; null is the empty reference
//   std::shared_ptr<const R>             {"resource": "Resource/Path"} of a registered record type
//   std::optional<V>                     a V; null (or leaving the field out) is none
//   std::vector<V>                       an array of V
//   std::map<std::string, V>             an object of V by name
//   a registered record type by value    an object of its fields; a record with a `Problem()`
//                                        that returns a message fails with it

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Template.h"

namespace engine::anim {
class AnimationClip;
class AnimatorController;
}  // namespace engine::anim

namespace engine::audio {
class AudioClip;
}

namespace engine::loc {
class LocalizedString;
}

namespace engine::data {

GameObject* ResolveReference(const nlohmann::json& json, ReadContext& context, bool& ok);
TemplateRef ResolveTemplate(const nlohmann::json& json, ReadContext& context, bool& ok);
std::shared_ptr<const void> ResolveRecordResource(const nlohmann::json& json, std::type_index type,
                                                  ReadContext& context, bool& ok);
// Defined with the clip cache, in engine/audio/ClipLibrary.cpp.
std::shared_ptr<const audio::AudioClip> ResolveClip(const nlohmann::json& json, ReadContext& context,
                                                    bool& ok);
// Defined with the animation clip cache, in engine/anim/ClipLibrary.cpp.
std::shared_ptr<const anim::AnimationClip> ResolveAnimationClip(const nlohmann::json& json,
                                                                ReadContext& context, bool& ok);
// Defined with the controller cache, in engine/anim/ControllerLibrary.cpp.
std::shared_ptr<const anim::AnimatorController> ResolveAnimatorController(const nlohmann::json& json,
                                                                          ReadContext& context, bool& ok);
// Defined with the localised-string reference, in engine/loc/LocalizedString.cpp.
bool ReadLocalizedString(const nlohmann::json& json, loc::LocalizedString& value, ReadContext& context);
bool ReadRecordFields(const nlohmann::json& json, void* record, std::type_index type, ReadContext& context);
bool ReadEnum(const nlohmann::json& json, std::type_index type, long long& value, ReadContext& context);
bool ReadFloats(const nlohmann::json& json, float* values, int count, ReadContext& context);
bool ReadLayerMask(const nlohmann::json& json, LayerMask& mask, ReadContext& context);

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T, std::less<>>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsSharedConst : std::false_type {};
template <class T>
struct IsSharedConst<std::shared_ptr<const T>> : std::true_type {
    using Target = T;
};

template <class V>
bool ReadValue(const nlohmann::json& json, V& value, ReadContext& context) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!json.is_boolean())
            return context.Fail("expected true or false");
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        long long number = 0;
        if (!ReadEnum(json, std::type_index(typeid(V)), number, context))
            return false;
        value = static_cast<V>(number);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        if (!json.is_number_integer())
            return context.Fail("expected a whole number");
        // A number the field cannot hold is an error, not a silent wrap.
        const bool fits = json.is_number_unsigned() ? std::in_range<V>(json.get<std::uint64_t>())
                                                    : std::in_range<V>(json.get<std::int64_t>());
        if (!fits)
            return context.Fail("the number is out of range");
        value = json.get<V>();
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!json.is_number())
            return context.Fail("expected a number");
        value = json.get<V>();
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string())
            return context.Fail("expected a text");
        value = json.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> ||
                         std::is_same_v<V, glm::vec4>) {
        V read{};
        if (!ReadFloats(json, &read[0], V::length(), context))
            return false;
        value = read;
        return true;
    } else if constexpr (std::is_same_v<V, LayerMask>) {
        return ReadLayerMask(json, value, context);
    } else if constexpr (std::is_same_v<V, glm::quat>) {
        if (json.is_object() && json.contains("euler")) {
            glm::vec3 degrees{};
            if (!ReadFloats(json["euler"], &degrees[0], 3, context))
                return false;
            value = Transform::FromEuler(degrees);
            return true;
        }
        float xyzw[4]{};
        if (!ReadFloats(json, xyzw, 4, context))
            return false;
        value = glm::normalize(glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]));
        return true;
    } else if constexpr (IsHandle<V>::value) {
        using Target = typename IsHandle<V>::Target;
        bool ok = true;
        GameObject* object = ResolveReference(json, context, ok);
        if (!ok)
            return false;
        if constexpr (std::is_same_v<Target, GameObject>) {
            value = object;
        } else {
            Target* component = object ? object->GetComponent<Target>() : nullptr;
            if (object && !component)
                return context.Fail("the object has no component of the field's type");
            value = component;
        }
        return true;
    } else if constexpr (std::is_same_v<V, TemplateRef>) {
        bool ok = true;
        TemplateRef found = ResolveTemplate(json, context, ok);
        if (ok)
            value = std::move(found);
        return ok;
    } else if constexpr (std::is_same_v<V, std::shared_ptr<const audio::AudioClip>>) {
        bool ok = true;
        auto found = ResolveClip(json, context, ok);
        if (ok)
            value = std::move(found);
        return ok;
    } else if constexpr (std::is_same_v<V, std::shared_ptr<const anim::AnimationClip>>) {
        bool ok = true;
        auto found = ResolveAnimationClip(json, context, ok);
        if (ok)
            value = std::move(found);
        return ok;
    } else if constexpr (std::is_same_v<V, std::shared_ptr<const anim::AnimatorController>>) {
        bool ok = true;
        auto found = ResolveAnimatorController(json, context, ok);
        if (ok)
            value = std::move(found);
        return ok;
    } else if constexpr (std::is_same_v<V, loc::LocalizedString>) {
        return ReadLocalizedString(json, value, context);
    } else if constexpr (IsSharedConst<V>::value) {
        using Target = typename IsSharedConst<V>::Target;
        bool ok = true;
        auto found = ResolveRecordResource(json, std::type_index(typeid(Target)), context, ok);
        if (ok)
            value = std::static_pointer_cast<const Target>(found);
        return ok;
    } else if constexpr (IsOptional<V>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename IsOptional<V>::Element element{};
        if (!ReadValue(json, element, context))
            return false;
        value = std::move(element);
        return true;
    } else if constexpr (IsVector<V>::value) {
        using Element = typename IsVector<V>::Element;
        if (!json.is_array())
            return context.Fail("expected a list");
        V read;
        read.reserve(json.size());
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            Step step(context, "[" + std::to_string(i) + "]");
            Element element{};
            if (ReadValue(json[i], element, context)) {
                read.push_back(std::move(element));
            } else {
                ok = false;
            }
        }
        value = std::move(read);
        return ok;
    } else if constexpr (IsStringMap<V>::value) {
        using Element = typename IsStringMap<V>::Element;
        if (!json.is_object())
            return context.Fail("expected an object");
        V read;
        bool ok = true;
        for (const auto& [name, item] : json.items()) {
            Step step(context, name);
            Element element{};
            if (ReadValue(item, element, context)) {
                read.emplace(name, std::move(element));
            } else {
                ok = false;
            }
        }
        value = std::move(read);
        return ok;
    } else if constexpr (std::is_class_v<V> && std::is_default_constructible_v<V>) {
        // Fields that read well are kept even when others in the record do not.
        V read = value;
        bool ok = ReadRecordFields(json, &read, std::type_index(typeid(V)), context);
        // A record that can judge itself whole says what is wrong, or empty when nothing is.
        if constexpr (requires(const V& record) {
                          { record.Problem() } -> std::convertible_to<std::string>;
                      }) {
            if (ok) {
                if (const std::string problem = read.Problem(); !problem.empty())
                    ok = context.Fail(problem);
            }
        }
        value = std::move(read);
        return ok;
    } else {
        static_assert(sizeof(V) == 0, "no reader for this field type");
    }
}

}  // namespace engine::data
