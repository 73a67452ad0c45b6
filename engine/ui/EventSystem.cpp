#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Enabled event systems, oldest first. Handles, so an engine torn down without disabling its
// objects leaves nothing dangling here.
std::vector<Handle<EventSystem>>& EnabledSystems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

std::vector<IRaycaster*>& Raycasters() {
    static std::vector<IRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

PointerEventData::PointerEventData(EventSystem& eventSystem) : _eventSystem(eventSystem) {}

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [](const Handle<EventSystem>& system) { return !system; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::AddRaycaster(IRaycaster& raycaster) {
    auto& raycasters = Raycasters();
    if (std::find(raycasters.begin(), raycasters.end(), &raycaster) == raycasters.end())
        raycasters.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(IRaycaster& raycaster) {
    std::erase(Raycasters(), &raycaster);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // By index: a raycaster may remove itself while it casts.
    const auto& raycasters = Raycasters();
    for (std::size_t i = 0; i < raycasters.size(); ++i)
        raycasters[i]->Raycast(eventData, results);
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(),
                  [this](const Handle<EventSystem>& system) { return system.Get() == this; });
}

}  // namespace engine::ui
