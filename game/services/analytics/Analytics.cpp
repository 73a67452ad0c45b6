#include "game/services/analytics/Analytics.h"

#include <algorithm>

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

void Analytics::AddBackend(std::shared_ptr<IAnalyticsBackend> backend) {
    Backends().push_back(std::move(backend));
}

void Analytics::RemoveBackend(const std::shared_ptr<IAnalyticsBackend>& backend) {
    std::erase(Backends(), backend);
}

}  // namespace Quorvane::Analytics_QV
