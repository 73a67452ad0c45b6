#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

enum class ParameterType { Float, Int, Bool, Trigger };

// A parameter's value; the field its type names is the one in use (a trigger is `flag`: set or not).
struct ParameterValue {
    float number = 0.0f;
    int integer = 0;
    bool flag = false;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    ParameterValue initial;
};

enum class ConditionMode { Greater, Less, Equals, NotEquals, True, False, TriggerSet };

struct AnimatorCondition {
    int parameter = 0;  // index in the controller's parameters
    ConditionMode mode = ConditionMode::True;
    float threshold = 0.0f;

    bool Holds(const ParameterValue& value, ParameterType type) const;
};

struct AnimatorTransition {
    int to = 0;  // index in the controller's states
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the source state, unwrapped (1.5: mid second loop)
    float duration = 0.0f;          // of the cross-fade, as a fraction of the source state's length
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: the state poses nothing
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying `speed`, or none
    std::vector<AnimatorTransition> transitions;

    float Length() const { return clip ? clip->length : 0.0f; }
};

// States playing clips, the parameters that choose between them and the transitions that cross-fade
// from one to the next; immutable once read, shared by every Animator that uses it. Form in
// ControllerReader.h.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
    int defaultState = 0;
    // Child paths from the animated root of the bones the look-at pass turns; empty: none.
    std::string lookAtHead;
    std::string lookAtBody;
    std::vector<std::string> lookAtEyes;

    // Indices by name; -1 when there is none.
    int FindParameter(std::string_view parameterName) const;
    int FindState(std::string_view stateName) const;
};

}  // namespace engine::anim
