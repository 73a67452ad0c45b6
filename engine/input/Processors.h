#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::input {

// Default limits of the dead-zone processors.
inline constexpr float kDefaultDeadzoneMin = 0.125f;
inline constexpr float kDefaultDeadzoneMax = 0.925f;

// A value processor of a binding or an action. Vector processors see a scalar as (value, 0);
// scalar processors work on each component of a vector.
//   StickDeadzone(min=0.125,max=0.925)  length below min is 0, above max is 1, rescaled between
//   AxisDeadzone(min=0.125,max=0.925)   the same on each component
//   InvertVector2(invertX=true,invertY=true), ScaleVector2(x=1,y=1), NormalizeVector2
//   Invert, Scale(factor=1), Clamp(min=0,max=1)
//   Normalize(min=0,max=1,zero=min)     0 to 1 from min to max; -1 to 1 around a zero point
class Processor {
public:
    using Function = std::function<glm::vec2(glm::vec2 value)>;

    Processor(std::string name, Function apply) : _name(std::move(name)), _apply(std::move(apply)) {}

    const std::string& Name() const { return _name; }
    glm::vec2 Apply(glm::vec2 value) const { return _apply(value); }

private:
    std::string _name;
    Function _apply;
};

using ProcessorList = std::vector<Processor>;

// "InvertVector2(invertX=false),ScaleVector2(x=0.05,y=0.05)". Unknown processors, unknown
// parameters and bad values are warnings that begin with `place`; such processors are skipped
// and such parameters keep their defaults.
ProcessorList ParseProcessors(std::string_view text, std::string_view place);

glm::vec2 ApplyProcessors(const ProcessorList& processors, glm::vec2 value, bool isVector);

}  // namespace engine::input
