/*
 * Keeps the stack of steps down to the value being read, so that each failure is logged with its
 * place and counted.
 */
#include "engine/data/ReadContext.h"

#include "engine/core/Log.h"

namespace engine::data {

void ReadContext::Enter(std::string step) {
    _place.push_back(std::move(step));
}

std::string ReadContext::Place() const {
    std::string place;
    for (const std::string& step : _place) {
        // An index step joins without a dot, so "list", "[2]", "x" gives "list[2].x".
        if (!place.empty() && step.front() != '[')
            place += '.';
        place += step;
    }
    return place;
}

bool ReadContext::Fail(const std::string& message) const {
    ++_errors;
    const std::string place = Place();
    Log::Error(_file + ": " + (place.empty() ? std::string() : place + ": ") + message);
    return false;
}

}  // namespace engine::data
