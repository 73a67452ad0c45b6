#pragma once

#include <string>

namespace engine::anim {

// A named event placed in a clip; its receivers are the components on the animator's object.
struct AnimationEvent {
    std::string name;
    std::string stringArgument;
    float floatArgument = 0.0f;
};

}  // namespace engine::anim
