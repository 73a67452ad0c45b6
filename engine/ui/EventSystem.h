#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {

class EventSystem;
class IRaycaster;

enum class PointerButton { Left, Right, Middle };

// One interface element under a pointer. Sorting order and depth place it among the hits of every
// raycaster: the higher, the nearer the top.
struct RaycastResult {
    Handle<GameObject> gameObject;
    const IRaycaster* module = nullptr;
    float distance = 0.0f;
    int sortingOrder = 0;
    int depth = 0;
};

// What a pointer did at a screen position; made for, and bound to, one event system.
class PointerEventData {
public:
    explicit PointerEventData(EventSystem& eventSystem);

    // Null once the event system it was made for is gone.
    EventSystem* GetEventSystem() const { return _eventSystem.Get(); }

    glm::vec2 position{0.0f};
    PointerButton button = PointerButton::Left;
    // The top-most element under the pointer when the event was sent.
    RaycastResult pointerCurrentRaycast;

private:
    Handle<EventSystem> _eventSystem;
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

    // Replaces `results` with the hits of every registered raycaster, top-most first: by sorting
    // order, then depth; equal hits stay in registration order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Pointer input in screen pixels, from a device or a test. Enter and exit go to the nearest
    // handler of the top-most hit as it changes; up goes to the up handler under the down; a click to the
    // click handler that was under both the down and the up.
    void PointerMove(const glm::vec2& position);
    void PointerDown(const glm::vec2& position, PointerButton button = PointerButton::Left);
    void PointerUp(const glm::vec2& position, PointerButton button = PointerButton::Left);

    // The object that last had the pointer enter it; null when none.
    GameObject* Hovered() const { return _hovered.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        Handle<GameObject> upTarget;     // the up handler under the down
        Handle<GameObject> clickTarget;  // the click handler under the down
    };

    PointerEventData EventAt(const glm::vec2& position, PointerButton button);
    void UpdateHover(PointerEventData& eventData);
    Press& PressOf(PointerButton button) { return _presses[static_cast<std::size_t>(button)]; }

    Handle<GameObject> _hovered;
    std::array<Press, 3> _presses;
};

}  // namespace engine::ui
