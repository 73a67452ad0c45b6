/*
 * Turns a parameter value into text by visiting its variant: a string comes back unchanged, a
 * number goes through std::to_string, so 2.5 gives "2.500000".
 */
#include "game/services/analytics/AnalyticsValue.h"

#include <type_traits>

namespace Quorvane::Analytics_QV {

std::string AnalyticsValue::Text() const {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return std::to_string(value);
        },
        _value);
}

}  // namespace Quorvane::Analytics_QV
