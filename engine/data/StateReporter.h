#pragma once

#include <nlohmann/json.hpp>

namespace engine::data {

// A component whose run-time state the scene dump writes beside its name (under "state", keyed by
// the component's registered name). Components mix it in and say what a reader needs to check.
class StateReporter {
public:
    virtual ~StateReporter() = default;
    virtual nlohmann::ordered_json ReportState() const = 0;
};

}  // namespace engine::data
