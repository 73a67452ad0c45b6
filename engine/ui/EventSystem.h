#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/NavigationHandlers.h"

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
    static constexpr int kMousePointerId = -1;

    explicit PointerEventData(EventSystem& eventSystem);

    // Null once the event system it was made for is gone.
    EventSystem* GetEventSystem() const { return _eventSystem.Get(); }

    // kMousePointerId for the mouse; a touch's id for a finger.
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
    // The movement since the pointer's previous event; zero for a press.
    glm::vec2 delta{0.0f};
    // Where the press of this event's button went down.
    glm::vec2 pressPosition{0.0f};
    // The press has become a drag: true for begin, drag and end, and for the up and click that end one.
    bool dragging = false;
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

// Routes pointer input to the interface, and keys and pads through its selection. The most recently
// enabled one is current.
//
// A press becomes a drag once the pointer has moved dragThreshold pixels from where it went down:
// the drag handler found under the down hears begin, then drag on that move and every later one,
// then end after the release's up and click. A drag taken by the clickable that was pressed (a
// slider) still clicks when released over it; a drag taken by something else (a draggable panel
// behind a button) cancels the click, so dragging the panel never presses its buttons.
class EventSystem final : public Component {
public:
    // Pixels a press must move before it counts as a drag; negative counts as zero.
    float dragThreshold = 10.0f;

    // Null when no event system is enabled.
    static EventSystem* Current();

    static void AddRaycaster(IRaycaster& raycaster);
    static void RemoveRaycaster(IRaycaster& raycaster);

    // Replaces `results` with the hits of every registered raycaster, top-most first: by sorting
    // order, then depth; equal hits stay in registration order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The top-most of those hits whose object still lives (a raycaster may report one that went away);
    // a result without an object when there is none.
    RaycastResult RaycastTop(const PointerEventData& eventData) const;

    // Pointer input in screen pixels, from a device or a test. Enter and exit go to the nearest
    // handler of the top-most hit as it changes; move to the nearest move handler of the hit; up goes to
    // the up handler under the down; a click to the click handler that was under both the down and the
    // up. Drags follow moves only: send the last move before the release.
    void PointerMove(const glm::vec2& position);
    void PointerDown(const glm::vec2& position, PointerButton button = PointerButton::Left);
    void PointerUp(const glm::vec2& position, PointerButton button = PointerButton::Left);
    // A finger, by its touch id: down, moves and up as the mouse's left button would send them.
    void TouchDown(int touchId, const glm::vec2& position);
    void TouchMove(int touchId, const glm::vec2& position);
    void TouchUp(int touchId, const glm::vec2& position);

    // The object that last had the pointer enter it; null when none.
    GameObject* Hovered() const { return _hovered.Get(); }

    // What keys and pads act on; null when nothing is selected. A press selects the operable
    // selectable under it, or nothing.
    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Tells the old selection it was left (deselect), then the new one (select); the same object
    // again changes nothing.
    void SetSelectedGameObject(GameObject* selected);

    // Navigation input, from keys, a pad or a test. A move goes to the selected object's move handler;
    // with nothing in reach selected it selects where navigation starts (Selectable::FirstSelectable).
    // Submit and cancel go to the selected object's handlers, and do nothing with nothing in reach
    // selected (a control hidden under a window keeps its selection but is not pressed).
    void Navigate(MoveDirection direction);
    void Submit();
    void Cancel();
    // A submit reached the selection in this frame: other shortcuts for the key leave it alone.
    bool SubmittedThisFrame() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(data::Fields<EventSystem>& fields) {
        fields.Add("dragThreshold", &EventSystem::dragThreshold);
    }

private:
    struct Press {
        Handle<GameObject> upTarget;     // the up handler under the down
        Handle<GameObject> clickTarget;  // the click handler under the down; cleared by another's drag
        Handle<GameObject> dragTarget;   // the drag handler under the down
        glm::vec2 position{0.0f};
        bool dragging = false;
    };

    // The mouse, or one finger.
    struct Pointer {
        int id = PointerEventData::kMousePointerId;
        std::array<Press, 3> presses;
        // Where the pointer's last event was; none before the first.
        std::optional<glm::vec2> position;
        bool hovers = true;

        Press& PressOf(PointerButton button) { return presses[static_cast<std::size_t>(button)]; }
    };

    PointerEventData EventAt(const Pointer& pointer, const glm::vec2& position, PointerButton button);
    void UpdateHover(PointerEventData& eventData);
    void Move(Pointer& pointer, const glm::vec2& position);
    void Down(Pointer& pointer, const glm::vec2& position, PointerButton button);
    void Up(Pointer& pointer, const glm::vec2& position, PointerButton button);
    void Drag(Pointer& pointer, PointerButton button, PointerEventData eventData);
    // The selection, unless it is inactive or a selectable out of the keys' reach.
    GameObject* SelectedInReach() const;
    bool ReachesDragThreshold(const Press& press, const GameObject& target, const glm::vec2& position) const;

    Handle<GameObject> _hovered;
    Handle<GameObject> _selected;
    std::int64_t _submittedFrame = -1;
    Pointer _mouse;
    // By touch id; a map, so that a finger's state stays put while handlers add or lift others.
    std::map<int, Pointer> _touches;
};

}  // namespace engine::ui
