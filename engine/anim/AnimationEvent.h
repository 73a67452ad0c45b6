#pragma once

#include <string>

namespace engine::anim {

// A named moment of a clip. Whoever plays the clip raises it when the playhead passes `time`; the
// name and the optional arguments say which operation the listener runs and with what.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::string stringParameter;
    float floatParameter = 0.0f;
};

}  // namespace engine::anim
