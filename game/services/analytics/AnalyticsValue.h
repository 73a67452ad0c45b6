#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Quorvane::Analytics_QV {

// A parameter value, typed by its exact kind: 64-bit float, 32-bit and 64-bit integers go out as
// numbers, everything else as its text (an enumeration as its member's name, found by ToString).
class AnalyticsValue {
public:
    using Kinds = std::variant<double, std::int32_t, std::int64_t, std::string>;

    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(std::int32_t value) : _value(value) {}
    AnalyticsValue(std::int64_t value) : _value(value) {}
    // Only the exact kinds above go out as numbers: a 32-bit float or a boolean is sent as text.
    AnalyticsValue(float value) : _value(std::to_string(value)) {}
    AnalyticsValue(bool value) : _value(std::string(value ? "true" : "false")) {}
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    template <class E>
    requires std::is_enum_v<E> AnalyticsValue(E value) : _value(ToString(value)) {}

    const Kinds& Value() const { return _value; }
    std::string Text() const;

private:
    Kinds _value;
};

}  // namespace Quorvane::Analytics_QV
