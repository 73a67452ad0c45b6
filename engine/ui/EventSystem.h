#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {

class EventSystem;
class IRaycaster;

enum class PointerButton { Left, Right, Middle };

// What a pointer did at a screen position; made for, and bound to, one event system.
class PointerEventData {
public:
    explicit PointerEventData(EventSystem& eventSystem);

    // Null once the event system it was made for is gone.
    EventSystem* GetEventSystem() const { return _eventSystem.Get(); }

    glm::vec2 position{0.0f};
    PointerButton button = PointerButton::Left;

private:
    Handle<EventSystem> _eventSystem;
};

// One interface element under a pointer.
struct RaycastResult {
    Handle<GameObject> gameObject;
    const IRaycaster* module = nullptr;
    float distance = 0.0f;
};

// Finds the interface elements under a pointer; the interface toolkit's canvases implement it.
// A raycaster takes part from AddRaycaster until RemoveRaycaster, which it calls before it goes.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends the elements at the event's position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

// Routes pointer input to the interface. The most recently enabled one is current.
class EventSystem final : public Component {
public:
    // Null when no event system is enabled.
    static EventSystem* Current();

    static void AddRaycaster(IRaycaster& raycaster);
    static void RemoveRaycaster(IRaycaster& raycaster);

    // Replaces `results` with the hits of every registered raycaster, in registration order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
