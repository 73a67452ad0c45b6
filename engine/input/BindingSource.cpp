/*
 * Reads one control or composite and turns its value into a sample. The binding's processors run
 * first and the action's second, each working on the result before it.
 */
#include "engine/input/BindingSource.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine::input {

BindingSample BindingSource::Sample(const ProcessorList& actionProcessors) const {
    BindingSample sample;
    if (_composite) {
        sample.value = _composite->Read(&sample.control);
        sample.isVector = true;
    } else {
        sample.value = _control->Read();
        sample.isVector = _control->IsVector();
        sample.control = _control;
    }
    sample.value = ApplyProcessors(*_processors, sample.value, sample.isVector);
    sample.value = ApplyProcessors(actionProcessors, sample.value, sample.isVector);
    // Measured after both processor lists, so scaling counts. A scalar of -0.7 has magnitude 0.7.
    sample.magnitude = sample.isVector ? glm::length(sample.value) : std::fabs(sample.value.x);
    return sample;
}

}  // namespace engine::input
