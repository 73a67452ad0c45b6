/*
 * Fans analytics calls out to a shared list of backends. The overloads that take a name, an event
 * or an optional property meet in SendEvent, while parameter maps and user properties go to the
 * backends directly. Each call loops over its own copy of the list, so a change made during a call
 * takes effect from the next one.
 */
#include "game/services/analytics/Analytics.h"

#include <algorithm>

#include "game/services/analytics/CloudAnalyticsBackend.h"

namespace Quorvane::Analytics_QV {

std::vector<std::shared_ptr<IAnalytics>>& Analytics::AnalyticsAll() {
    // Built on first use, which spares callers any dependence on static initialisation order.
    static std::vector<std::shared_ptr<IAnalytics>> analyticsAll{std::make_shared<CloudAnalyticsBackend>()};
    return analyticsAll;
}

std::vector<std::shared_ptr<IAnalytics>> Analytics::Backends() {
    return AnalyticsAll();
}

void Analytics::LogEvent(const std::string& name) {
    // The empty value only fills the argument: with a null property SendEvent does not read it.
    SendEvent(name, nullptr, AnalyticsValue(std::string()));
}

void Analytics::LogEvent(const AnalyticsEvent& analyticsEvent, const AnalyticsValue& value) {
    SendEvent(analyticsEvent.Name(), &analyticsEvent.Property(), value);
}

void Analytics::LogEvent(const std::string& name, const std::optional<std::string>& property,
                         const AnalyticsValue& value) {
    SendEvent(name, property ? &*property : nullptr, value);
}

void Analytics::LogEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters) {
    for (const auto& backend : Backends())
        backend->LogEvent(name, parameters);
}

void Analytics::SetUserProperty(const std::string& property, const AnalyticsValue& value) {
    for (const auto& backend : Backends())
        backend->SetUserProperty(property, value);
}

void Analytics::SendEvent(const std::string& name, const std::string* property, const AnalyticsValue& value) {
    for (const auto& backend : Backends()) {
        if (!property)
            backend->LogEvent(name);
        else
            backend->LogEvent(name, *property, value);
    }
}

void Analytics::AddBackend(std::shared_ptr<IAnalytics> backend) {
    AnalyticsAll().push_back(std::move(backend));
}

void Analytics::RemoveBackend(const std::shared_ptr<IAnalytics>& backend) {
    // Matches by pointer and removes each entry for that backend; one that is not in the list
    // changes nothing.
    std::erase(AnalyticsAll(), backend);
}

}  // namespace Quorvane::Analytics_QV
