#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputControl.h"
#include "engine/input/Processors.h"
#include "engine/input/Vector2Composite.h"

namespace engine::input {

// One reading of a binding source, after its processors.
struct BindingSample {
    glm::vec2 value{0.0f};
    bool isVector = false;
    float magnitude = 0.0f;
    const InputControl* control = nullptr;
};

// One source of an action's value: one control of a binding (a path with wildcards gives one source
// per control), or a composite. It remembers what the action last saw of it.
class BindingSource {
public:
    BindingSource(int binding, const InputControl& control, const ProcessorList& processors)
        : _binding(binding), _control(&control), _processors(&processors) {}
    BindingSource(int binding, Vector2Composite composite, const ProcessorList& processors)
        : _binding(binding), _composite(std::move(composite)), _processors(&processors) {}

    // Which binding, and which control of it (null for a composite): the same key is the same source.
    int Binding() const { return _binding; }
    const InputControl* Control() const { return _control; }

    BindingSample Sample(const ProcessorList& actionProcessors) const;
    std::uint64_t SampleStamp() const {
        return _composite ? _composite->SampleStamp() : _control->SampleStamp();
    }

    glm::vec2 lastValue{0.0f};
    std::uint64_t seenStamp = 0;

private:
    int _binding;
    const InputControl* _control = nullptr;
    std::optional<Vector2Composite> _composite;
    const ProcessorList* _processors;
};

}  // namespace engine::input
