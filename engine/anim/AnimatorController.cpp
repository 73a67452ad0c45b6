/*
 * Tests one transition condition against a parameter's value, and turns names into list indices by
 * a linear search in which the first match wins.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine::anim {

bool AnimatorCondition::Holds(const ParameterValue& value, ParameterType type) const {
    // An int is converted to float so that Greater and Less serve both number types: 5 passes
    // Greater with a threshold of 4.5.
    const float number = type == ParameterType::Int ? static_cast<float>(value.integer) : value.number;
    switch (mode) {
        case ConditionMode::Greater:
            return number > threshold;
        case ConditionMode::Less:
            return number < threshold;
        case ConditionMode::Equals:
            // Equality reads the integer field, with the threshold cut toward zero, so 2.9 matches
            // 2.
            return value.integer == static_cast<int>(threshold);
        case ConditionMode::NotEquals:
            return value.integer != static_cast<int>(threshold);
        case ConditionMode::True:
        // Same test as True; the separate mode tells Animator::Fire which flags to clear.
        case ConditionMode::TriggerSet:
            return value.flag;
        case ConditionMode::False:
            return !value.flag;
    }
    return false;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorParameter& p) { return p.name == parameterName; });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorController::FindState(std::string_view stateName) const {
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const AnimatorState& s) { return s.name == stateName; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine::anim
