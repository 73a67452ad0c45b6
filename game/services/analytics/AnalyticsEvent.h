#pragma once

#include <string>
#include <utility>

namespace Quorvane::Analytics_QV {

// An event name with the name of its single parameter.
class AnalyticsEvent {
public:
    AnalyticsEvent(std::string name, std::string property)
        : _name(std::move(name)), _property(std::move(property)) {}

    const std::string& Name() const { return _name; }
    const std::string& Property() const { return _property; }

private:
    std::string _name;
    std::string _property;
};

}  // namespace Quorvane::Analytics_QV
