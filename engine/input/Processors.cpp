/*
 * Builds chains of value functions from text and runs values through them. ParseProcessors splits
 * the text into calls, finds a factory for each by its lowered name and lets it read the
 * parameters once. The function a factory returns holds copies of those numbers, so no text is
 * parsed when a value is processed. ApplyProcessors feeds each result to the next processor, which
 * makes the order in the text matter.
 */
#include "engine/input/Processors.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/input/NamedCalls.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// 0 below `min`, 1 above `max`, linear between.
float Rescaled(float magnitude, float min, float max) {
    // With min 0.125 and max 0.925, a magnitude of 0.525 gives 0.4 / 0.8 = 0.5.
    if (magnitude < min)
        return 0.0f;
    // The second test keeps a zero or negative range out of the division below: with max <= min
    // the result jumps from 0 to 1 at min.
    if (magnitude >= max || max <= min)
        return 1.0f;
    return (magnitude - min) / (max - min);
}

Processor::Function StickDeadzone(CallParameters& parameters) {
    const float min = parameters.Float("min", kDefaultDeadzoneMin);
    const float max = parameters.Float("max", kDefaultDeadzoneMax);
    return [min, max](glm::vec2 value) {
        // Rescales the length and keeps the direction. With the default limits (0.3, 0.4) has
        // length 0.5, which becomes 0.46875, so the result is about (0.281, 0.375). A zero vector
        // is returned as it is, since dividing by its length would give NaN.
        const float length = glm::length(value);
        return length > 0.0f ? value / length * Rescaled(length, min, max) : value;
    };
}

Processor::Function AxisDeadzone(CallParameters& parameters) {
    const float min = parameters.Float("min", kDefaultDeadzoneMin);
    const float max = parameters.Float("max", kDefaultDeadzoneMax);
    return [min, max](glm::vec2 value) {
        // Rescales the size and puts the sign back, each axis on its own: with the default limits
        // (-0.525, 0.1) becomes -0.5 on x and 0 on y.
        const auto axis = [&](float v) { return std::copysign(Rescaled(std::fabs(v), min, max), v); };
        return glm::vec2(axis(value.x), axis(value.y));
    };
}

Processor::Function InvertVector2(CallParameters& parameters) {
    // Both axes flip by default, so "invertX=false" alone flips just y.
    const glm::vec2 factor(parameters.Bool("invertX", true) ? -1.0f : 1.0f,
                           parameters.Bool("invertY", true) ? -1.0f : 1.0f);
    return [factor](glm::vec2 value) { return value * factor; };
}

Processor::Function ScaleVector2(CallParameters& parameters) {
    const glm::vec2 factor(parameters.Float("x", 1.0f), parameters.Float("y", 1.0f));
    return [factor](glm::vec2 value) { return value * factor; };
}

// A nonzero scalar, seen as (value, 0), keeps only its sign: 0.2 becomes 1 and -0.2 becomes -1.
Processor::Function NormalizeVector2(CallParameters&) {
    return [](glm::vec2 value) {
        const float length = glm::length(value);
        return length > 0.0f ? value / length : value;
    };
}

Processor::Function Invert(CallParameters&) {
    return [](glm::vec2 value) { return -value; };
}

Processor::Function Scale(CallParameters& parameters) {
    const float factor = parameters.Float("factor", 1.0f);
    return [factor](glm::vec2 value) { return value * factor; };
}

Processor::Function Clamp(CallParameters& parameters) {
    const float min = parameters.Float("min", 0.0f);
    // glm::clamp needs its limits in order, so a max below min is raised to it: "min=2" with max
    // left at 1 narrows the range to the single value 2.
    const float max = std::max(min, parameters.Float("max", 1.0f));
    return [min, max](glm::vec2 value) { return glm::clamp(value, glm::vec2(min), glm::vec2(max)); };
}

Processor::Function Normalize(CallParameters& parameters) {
    const float min = parameters.Float("min", 0.0f);
    const float max = parameters.Float("max", 1.0f);
    // Left out, it equals min, and values below min then give 0. With min=0, max=10, zero=4 the
    // two sides scale apart: 7 gives 3 / 6 = 0.5 and 2 gives -2 / 4 = -0.5. Values beyond the
    // limits aren't clamped, so 13 gives 1.5.
    const float zero = parameters.Float("zero", min);
    return [min, max, zero](glm::vec2 value) {
        const auto normalized = [&](float v) {
            if (v >= zero)
                return max > zero ? (v - zero) / (max - zero) : 0.0f;
            return zero > min ? (v - zero) / (zero - min) : 0.0f;
        };
        return glm::vec2(normalized(value.x), normalized(value.y));
    };
}

using Factory = Processor::Function (*)(CallParameters&);

// Keys have to be lower case, because ParseProcessors looks names up through Lowered.
const std::map<std::string, Factory>& Factories() {
    static const std::map<std::string, Factory> factories = {{"stickdeadzone", StickDeadzone},
                                                             {"axisdeadzone", AxisDeadzone},
                                                             {"invertvector2", InvertVector2},
                                                             {"scalevector2", ScaleVector2},
                                                             {"normalizevector2", NormalizeVector2},
                                                             {"invert", Invert},
                                                             {"scale", Scale},
                                                             {"clamp", Clamp},
                                                             {"normalize", Normalize}};
    return factories;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes an unsigned char so that tolower never gets a negative value.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

ProcessorList ParseProcessors(std::string_view text, std::string_view place) {
    ProcessorList processors;
    std::string error;
    const auto calls = ParseCalls(text, &error);
    if (!calls) {
        Log::Warning(std::string(place) + ": processors '" + std::string(text) + "': " + error +
                     "; none applied");
        // A syntax error costs the whole list, while an unknown name further down costs only its
        // own entry.
        return processors;
    }
    for (const NamedCall& call : *calls) {
        const auto factory = Factories().find(Lowered(call.name));
        if (factory == Factories().end()) {
            Log::Warning(std::string(place) + ": unknown processor '" + call.name + "'; skipped");
            continue;
        }
        // Lives for one pass of the loop, so warnings about parameters the factory didn't read
        // come out before the next call is handled.
        CallParameters parameters(call, std::string(place));
        processors.emplace_back(call.name, factory->second(parameters));
    }
    return processors;
}

glm::vec2 ApplyProcessors(const ProcessorList& processors, glm::vec2 value, bool isVector) {
    for (const Processor& processor : processors) {
        value = processor.Apply(value);
        // Cleared after each step because a processor can fill it: Clamp(min=0.2) turns (0.5, 0)
        // into (0.5, 0.2), and that y would change the length a following StickDeadzone measures.
        if (!isVector)
            value.y = 0.0f;
    }
    return value;
}

}  // namespace engine::input
