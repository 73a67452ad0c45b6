#include "game/services/analytics/Analytics.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace Quorvane::Analytics_QV {

std::vector<std::shared_ptr<IAnalyticsBackend>>& Analytics::Backends() {
    static std::vector<std::shared_ptr<IAnalyticsBackend>> backends;
    return backends;
}

void Analytics::LogEvent(const std::string& name) {
    const auto backends = Backends();
    for (const auto& backend : backends)
        backend->LogEvent(name);
}

void Analytics::LogEvent(const AnalyticsEvent& analyticsEvent, const AnalyticsValue& value) {
    const auto backends = Backends();
    for (const auto& backend : backends)
        backend->LogEvent(analyticsEvent.Name(), analyticsEvent.Property(), value);
}

std::string AnalyticsValue::Text() const {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else
                return std::to_string(value);
        },
        _value);
}

void Analytics::AddBackend(std::shared_ptr<IAnalyticsBackend> backend) {
    Backends().push_back(std::move(backend));
}

void Analytics::RemoveBackend(const std::shared_ptr<IAnalyticsBackend>& backend) {
    std::erase(Backends(), backend);
}

}  // namespace Quorvane::Analytics_QV
