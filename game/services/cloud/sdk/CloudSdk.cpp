/*
 * Gives names to dependency states and converts configuration values between text and typed form.
 * Defaults are written as text that the readers below accept, so default and remote values go
 * through the same conversions.
 */
#include "game/services/cloud/sdk/CloudSdk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Pellrune::Templates::Tools {

std::string_view DependencyStatusName(DependencyStatus status) {
    // Without a default case a compiler can warn when a new state is not handled; a number outside
    // the enum reaches the last return.
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

ConfigValue ConfigValue::FromDefault(const DefaultValue& value) {
    // The variant has two kinds, so whatever is not a bool is an int32: true gives "true", 30
    // gives "30".
    const std::string text = std::holds_alternative<bool>(value)
                                 ? (std::get<bool>(value) ? "true" : "false")
                                 : std::to_string(std::get<std::int32_t>(value));
    return {text, ValueSource::Default};
}

std::optional<bool> ConfigValue::BooleanValue() const {
    std::string lower = Text;
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold. Spaces are not trimmed, so " true" converts to nothing.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<std::string_view, 5> truths{"true", "1", "yes", "y", "on"};
    // The empty text is false, so a key with neither a remote value nor a default reads as false.
    constexpr std::array<std::string_view, 6> falsehoods{"false", "0", "no", "n", "off", ""};
    if (std::ranges::find(truths, lower) != truths.end())
        return true;
    if (std::ranges::find(falsehoods, lower) != falsehoods.end())
        return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    double number = 0.0;
    const char* end = Text.data() + Text.size();
    const auto [stop, error] = std::from_chars(Text.data(), end, number);
    // The number must reach the end of the text: "1.5" converts, but "90s" stops at the "s" and
    // gives nothing, as does "+5".
    if (Text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

// A whole-number default is checked as a double, so "1.5" passes for it too.
bool ConfigValue::IsOfKind(const DefaultValue& value) const {
    return std::holds_alternative<bool>(value) ? BooleanValue().has_value() : DoubleValue().has_value();
}

}  // namespace Pellrune::Templates::Tools
