/*
 * Converts records to and from JSON by walking the tuple from their Fields() at compile time.
 * Write and Read each pick one branch by the field's type and call themselves for nested records,
 * vector elements and map values, so a new field type needs a branch in both. Read carries a path
 * along, which lets an error name the exact spot. RecordToJson and RecordFromJson are the entry
 * points.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "game/persistence/records/RecordFields.h"

// A record's JSON object, as both save stores write and read it: members are the record's fields
// under their declared names in declaration order, each one present; reading matches members by
// name, ignores members the record lacks and leaves fields the text lacks as they were. A value of
// the wrong type, or a number out of its field's range, is an error (RecordJsonError), never a
// wrapped or guessed value.
namespace Pellrune::Templates::Utils::SaveData {

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace RecordJsonDetail {

using engine::platform::DateTime;
using engine::platform::DateTimeStyle;
using Json = nlohmann::ordered_json;

// Matches std::vector only, so other containers do not reach the array branches.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Only maps keyed by std::string qualify, because JSON member names are text.
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
Json Write(const T& value, DateTimeStyle style);

template <class T>
void Read(const nlohmann::json& json, T& value, const std::string& where);

[[noreturn]] inline void Fail(const std::string& where, const std::string& what) {
    throw RecordJsonError(where + ": " + what);
}

template <class T>
Json Write(const T& value, DateTimeStyle style) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return engine::platform::FormatDateTime(value, style);
    } else if constexpr (Record<T>) {
        // Starting from an explicit object makes a record without fields come out as {} rather
        // than null; the array and map branches do the same for empty containers. The ordered JSON
        // type keeps members in insertion order, and the comma fold below inserts them in the
        // order of Fields().
        Json object = Json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.Name)] = Write(value.*(field.Pointer), style)), ...);
            },
            T::Fields());
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(Write(element, style));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value)
            object[key] = Write(element, style);
        return object;
    } else {
        // Booleans, numbers and strings end here and use the library's own conversion.
        return Json(value);
    }
}

// Checks the range in the widest type before narrowing. For a 32-bit int, 3000000000 arrives as
// unsigned, exceeds 2147483647 and fails instead of wrapping to a negative number. A number
// written with a fraction, such as 3.0, is not an integer to the library and fails too.
template <class Integer>
void ReadInteger(const nlohmann::json& json, Integer& value, const std::string& where) {
    using Limits = std::numeric_limits<Integer>;
    // This test must come first: is_number_integer is also true for unsigned values, and reading
    // one above the signed 64-bit maximum as int64 would wrap it.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max()))
            Fail(where, std::to_string(number) + " is out of range");
        value = static_cast<Integer>(number);
    } else if (json.is_number_integer()) {
        // Parsed negatives arrive here; for an unsigned field the minimum is 0, so -1 is refused.
        const auto number = json.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(Limits::min()) ||
            number > static_cast<std::int64_t>(Limits::max()))
            Fail(where, std::to_string(number) + " is out of range");
        value = static_cast<Integer>(number);
    } else {
        Fail(where, "an integer was expected, not " + json.dump());
    }
}

// Replaces the value only after its own checks pass. A record is filled field by field, though, so
// when a later member fails, the earlier ones already hold their new values.
template <class T>
void Read(const nlohmann::json& json, T& value, const std::string& where) {
    // Must precede the integral branch, since bool is an integral type and would otherwise take
    // numbers.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            Fail(where, "true or false was expected, not " + json.dump());
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value, where);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted as well, so 1 reads as 1.0.
        if (!json.is_number())
            Fail(where, "a number was expected, not " + json.dump());
        // Read as double first so that 1e39, too large for a float, is caught before the cast.
        const double number = json.get<double>();
        if (std::is_same_v<T, float> &&
            (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()))
            Fail(where, json.dump() + " is out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A null counts as an empty text, while the other field types refuse it.
        if (json.is_null())
            value.clear();
        else if (json.is_string())
            value = json.get<std::string>();
        else
            Fail(where, "a text was expected, not " + json.dump());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto time = json.is_string()
                              ? engine::platform::ParseDateTime(json.get_ref<const std::string&>())
                              : std::nullopt;
        if (!time)
            Fail(where, "a date-time text was expected, not " + json.dump());
        value = *time;
    } else if constexpr (Record<T>) {
        if (!json.is_object())
            Fail(where, "an object was expected, not " + json.dump());
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        // A missing member is skipped, which leaves the field as it was. A bad one
                        // inside extends the path, as in "record.SessionCount".
                        const auto member = json.find(field.Name);
                        if (member != json.end())
                            Read(*member, value.*(field.Pointer), where + "." + std::string(field.Name));
                    }(),
                    ...);
            },
            T::Fields());
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array())
            Fail(where, "an array was expected, not " + json.dump());
        // Elements are read into a separate container and moved over at the end, so a bad element
        // leaves the old vector whole. The new elements start from their defaults, not from the
        // old ones at the same index.
        T elements(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(json[i], elements[i], where + "[" + std::to_string(i) + "]");
        value = std::move(elements);
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object())
            Fail(where, "an object was expected, not " + json.dump());
        // Built aside as well: the result replaces the old map instead of merging with it.
        T elements;
        for (const auto& [key, element] : json.items())
            Read(element, elements[key], where + "." + key);
        value = std::move(elements);
    } else {
        // The condition depends on T, so it fails the build only when an unsupported type is
        // actually used.
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

}  // namespace RecordJsonDetail

template <Record T>
nlohmann::ordered_json RecordToJson(const T& record, engine::platform::DateTimeStyle style) {
    return RecordJsonDetail::Write(record, style);
}

// Fills `record` from a JSON object; throws RecordJsonError naming the member at fault.
template <Record T>
void RecordFromJson(const nlohmann::json& json, T& record) {
    // "record" is the root of the path in error messages.
    RecordJsonDetail::Read(json, record, "record");
}

}  // namespace Pellrune::Templates::Utils::SaveData
