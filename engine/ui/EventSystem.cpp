/*
 * Turns pointer, touch and key input into calls on interface handlers. A pointer event is cast
 * through the registered raycasters, the top hit is resolved to the object that handles it, and
 * hover, press, drag and click follow from that. The mouse and each finger keep their own press
 * state, while the selection is shared and is what Navigate, Submit and Cancel act on. Down
 * records the targets that later Drag and Up calls use, so moving or releasing without a press
 * reaches no drag or click handler.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// Enabled event systems, oldest first. Handles, so an engine torn down without disabling its
// objects leaves nothing dangling here.
std::vector<Handle<EventSystem>>& EnabledSystems() {
    static std::vector<Handle<EventSystem>> systems;
    return systems;
}

// Plain pointers, unlike the handles above, so a raycaster must be removed before it is destroyed.
std::vector<IRaycaster*>& Raycasters() {
    static std::vector<IRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

PointerEventData::PointerEventData(EventSystem& eventSystem) : _eventSystem(eventSystem) {}

EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    // Dead handles go first, so the last entry is the most recently enabled system still alive.
    std::erase_if(systems, [](const Handle<EventSystem>& system) { return !system; });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::AddRaycaster(IRaycaster& raycaster) {
    auto& raycasters = Raycasters();
    // Adding a raycaster twice has no effect; otherwise its hits would be reported twice.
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
    // Sorting order outweighs depth: order 2 at depth 0 comes before order 1 at depth 9. The sort
    // is stable, so full ties keep the order in which they were reported.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

RaycastResult EventSystem::RaycastTop(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    RaycastAll(eventData, results);
    // Passes over hits that have no living object; an empty result means the pointer is over
    // nothing.
    const auto top = std::find_if(results.begin(), results.end(),
                                  [](const RaycastResult& result) { return bool(result.gameObject); });
    return top != results.end() ? *top : RaycastResult{};
}

PointerEventData EventSystem::EventAt(const Pointer& pointer, const glm::vec2& position,
                                      PointerButton button) {
    PointerEventData eventData(*this);
    eventData.pointerId = pointer.id;
    eventData.position = position;
    eventData.button = button;
    // Cast last, since raycasters are given the event and may read what was set above. Delta,
    // press position and dragging are left to the callers.
    eventData.pointerCurrentRaycast = RaycastTop(eventData);
    return eventData;
}

// Handlers may destroy objects: every target is held by handle and read again after each call.
void EventSystem::UpdateHover(PointerEventData& eventData) {
    GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    GameObject* target = HandlerObject<IPointerEnterHandler>(hit);
    // An object that handles only the exit is tracked too, or it would not be told when the
    // pointer leaves.
    if (GameObject* exitTarget = HandlerObject<IPointerExitHandler>(hit); !target)
        target = exitTarget;
    if (target == _hovered.Get())
        return;
    const Handle<GameObject> entering(target);
    if (GameObject* left = _hovered.Get()) {
        // Cleared before the call, so a handler that causes another hover update does not trigger
        // a second exit.
        _hovered = nullptr;
        SendToHandlers<IPointerExitHandler>(
            *left, [&](IPointerExitHandler& handler) { handler.OnPointerExit(eventData); });
    }
    _hovered = entering;
    // Null when the pointer is over no hover handler, or when the exit handler destroyed the new
    // object; then no enter is sent.
    if (GameObject* entered = entering.Get()) {
        SendToHandlers<IPointerEnterHandler>(
            *entered, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(eventData); });
    }
}

void EventSystem::PointerMove(const glm::vec2& position) {
    Move(_mouse, position);
}

void EventSystem::Move(Pointer& pointer, const glm::vec2& position) {
    const Handle<EventSystem> self(this);
    PointerEventData eventData = EventAt(pointer, position, PointerButton::Left);
    // Taken before the stored position is overwritten. From (10, 10) to (14, 13) gives (4, 3); a
    // pointer with no earlier position gives zero.
    eventData.delta = pointer.position ? position - *pointer.position : glm::vec2(0.0f);
    pointer.position = position;
    // The move event describes the left button's press; Drag puts in the values of its own button.
    eventData.pressPosition = pointer.PressOf(PointerButton::Left).position;
    eventData.dragging = pointer.PressOf(PointerButton::Left).dragging;
    // TouchDown turns this off for fingers, which leaves the one shared hovered object to the
    // mouse.
    if (pointer.hovers)
        UpdateHover(eventData);
    if (GameObject* target =
            HandlerObject<IPointerMoveHandler>(eventData.pointerCurrentRaycast.gameObject.Get())) {
        SendToHandlers<IPointerMoveHandler>(
            *target, [&](IPointerMoveHandler& handler) { handler.OnPointerMove(eventData); });
    }
    for (const PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
        // The pointer belongs to this system, so neither may be touched once a handler has
        // destroyed it.
        if (!self)
            return;
        Drag(pointer, button, eventData);
    }
}

bool EventSystem::ReachesDragThreshold(const Press& press, const GameObject& target,
                                       const glm::vec2& position) const {
    const IDragHandler* handler = HandlerOn<IDragHandler>(target);
    // A handler that wants no threshold, or a negative setting, gives 0, and the drag starts with
    // the first move.
    const float threshold = handler && handler->UsesDragThreshold() ? std::max(dragThreshold, 0.0f) : 0.0f;
    const glm::vec2 moved = position - press.position;
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 100
    // against 100 and starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

// The event is taken by value, so what is set for one button does not leak into the next.
void EventSystem::Drag(Pointer& pointer, PointerButton button, PointerEventData eventData) {
    const Handle<EventSystem> self(this);
    Press& press = pointer.PressOf(button);
    GameObject* target = press.dragTarget.Get();
    if (!target)
        return;
    eventData.button = button;
    eventData.pressPosition = press.position;
    eventData.dragging = true;
    if (!press.dragging) {
        if (!ReachesDragThreshold(press, *target, eventData.position))
            return;
        press.dragging = true;
        // A drag taken by an object other than the click's target cancels the click. An object
        // that handles both can still be clicked after a drag.
        if (press.clickTarget.Get() != target)
            press.clickTarget = nullptr;
        if (auto* handler = HandlerOn<IBeginDragHandler>(*target))
            handler->OnBeginDrag(eventData);
        // The begin handler may have destroyed the target or this, or ended the press.
        if (!self)
            return;
        target = press.dragTarget.Get();
        if (!target)
            return;
    }
    if (auto* handler = HandlerOn<IDragHandler>(*target))
        handler->OnDrag(eventData);
}

void EventSystem::PointerDown(const glm::vec2& position, PointerButton button) {
    Down(_mouse, position, button);
}

void EventSystem::Down(Pointer& pointer, const glm::vec2& position, PointerButton button) {
    const Handle<EventSystem> self(this);
    PointerEventData eventData = EventAt(pointer, position, button);
    pointer.position = position;
    eventData.pressPosition = position;
    if (pointer.hovers)
        UpdateHover(eventData);
    GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    // The pressed control takes the selection, as keys would have given it; a press elsewhere drops it.
    if (button == PointerButton::Left) {
        GameObject* pressed = HandlerObject<Selectable>(hit);
        const Selectable* selectable = pressed ? HandlerOn<Selectable>(*pressed) : nullptr;
        // Pressing a control that is not interactable drops the selection just as pressing empty
        // space does.
        SetSelectedGameObject(selectable && selectable->IsInteractable() ? pressed : nullptr);
        if (!self)
            return;
        // The selection handlers may have destroyed the hit object, so it is read again.
        hit = eventData.pointerCurrentRaycast.gameObject.Get();
    }
    // Each target is looked up by its own interface, so up, click and drag may go to different
    // objects. Recorded before the down handlers run, so one that disables this system also clears
    // this press.
    pointer.PressOf(button) =
        Press{HandlerObject<IPointerUpHandler>(hit), HandlerObject<IPointerClickHandler>(hit),
              HandlerObject<IDragHandler>(hit), position, false};
    if (GameObject* target = HandlerObject<IPointerDownHandler>(hit)) {
        SendToHandlers<IPointerDownHandler>(
            *target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(eventData); });
    }
}

void EventSystem::PointerUp(const glm::vec2& position, PointerButton button) {
    Up(_mouse, position, button);
}

void EventSystem::Up(Pointer& pointer, const glm::vec2& position, PointerButton button) {
    PointerEventData eventData = EventAt(pointer, position, button);
    eventData.delta = pointer.position ? position - *pointer.position : glm::vec2(0.0f);
    pointer.position = position;
    // Taken out before any handler runs, so a handler that begins a new press does not have it
    // wiped afterwards. The rest of the function works on the copy.
    const Press press = std::exchange(pointer.PressOf(button), Press{});
    eventData.pressPosition = press.position;
    eventData.dragging = press.dragging;
    if (pointer.hovers)
        UpdateHover(eventData);
    if (GameObject* target = press.upTarget.Get()) {
        SendToHandlers<IPointerUpHandler>(
            *target, [&](IPointerUpHandler& handler) { handler.OnPointerUp(eventData); });
    }
    GameObject* clicked = press.clickTarget.Get();
    // A click needs the release to resolve to the same object as the press; sliding off gives the
    // up call alone. The hit is read again because the up handler may have destroyed it.
    if (clicked &&
        HandlerObject<IPointerClickHandler>(eventData.pointerCurrentRaycast.gameObject.Get()) == clicked) {
        SendToHandlers<IPointerClickHandler>(
            *clicked, [&](IPointerClickHandler& handler) { handler.OnPointerClick(eventData); });
    }
    // Sent only for a drag that got past its threshold, and after the up and click calls.
    if (GameObject* dragged = press.dragging ? press.dragTarget.Get() : nullptr) {
        if (auto* handler = HandlerOn<IEndDragHandler>(*dragged))
            handler->OnEndDrag(eventData);
    }
}

void EventSystem::TouchDown(int touchId, const glm::vec2& position) {
    // Creates the entry on first contact, or reuses one with the same id. The fields are set
    // before Down, which reads them.
    Pointer& finger = _touches[touchId];
    finger.id = touchId;
    finger.hovers = false;
    Down(finger, position, PointerButton::Left);
}

void EventSystem::TouchMove(int touchId, const glm::vec2& position) {
    // Looked up without creating an entry, so moves of a finger that never went down are ignored.
    const auto finger = _touches.find(touchId);
    if (finger != _touches.end())
        Move(finger->second, position);
}

void EventSystem::TouchUp(int touchId, const glm::vec2& position) {
    const Handle<EventSystem> self(this);
    const auto finger = _touches.find(touchId);
    if (finger == _touches.end())
        return;
    Up(finger->second, position, PointerButton::Left);
    // Erased after Up, which works on the entry by reference, and by id, since a handler may have
    // changed the map meanwhile.
    if (self)
        _touches.erase(touchId);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Selecting the same object again, or nothing twice, makes no calls.
    if (selected == _selected.Get())
        return;
    const Handle<GameObject> next(selected);
    if (GameObject* left = _selected.Get()) {
        // Cleared before the call, so the deselect handler sees no selection and can set one of
        // its own.
        _selected = nullptr;
        SendToHandlers<IDeselectHandler>(*left, [&](IDeselectHandler& handler) { handler.OnDeselect(); });
    }
    // The deselect handler may have selected something else or destroyed the new one.
    if (_selected || !next)
        return;
    _selected = next;
    SendToHandlers<ISelectHandler>(*next.Get(), [&](ISelectHandler& handler) { handler.OnSelect(); });
}

// Gives null while the selected object is inactive or out of reach but keeps the selection, so
// keys act on it again once it is back. An object without a Selectable only has to be active.
GameObject* EventSystem::SelectedInReach() const {
    GameObject* selected = _selected.Get();
    if (!selected || !selected->ActiveInHierarchy())
        return nullptr;
    const Selectable* selectable = HandlerOn<Selectable>(*selected);
    return !selectable || selectable->IsReachable() ? selected : nullptr;
}

void EventSystem::Navigate(MoveDirection direction) {
    GameObject* selected = SelectedInReach();
    if (!selected) {
        Selectable* first = Selectable::FirstSelectable(*this);
        // With nothing in reach, the key only picks the first selectable and does not move on from
        // it. If there is none, the selection is cleared.
        SetSelectedGameObject(first ? &first->GetGameObject() : nullptr);
        return;
    }
    if (auto* handler = HandlerOn<IMoveHandler>(*selected))
        handler->OnMove(direction);
}

void EventSystem::Submit() {
    if (GameObject* selected = SelectedInReach()) {
        // Noted before the handlers run, so SubmittedThisFrame is already true for them. Without a
        // selection in reach, no frame is noted.
        _submittedFrame = GetEngine().Time().FrameCount();
        SendToHandlers<ISubmitHandler>(*selected, [&](ISubmitHandler& handler) { handler.OnSubmit(); });
    }
}

bool EventSystem::SubmittedThisFrame() const {
    return _submittedFrame == GetEngine().Time().FrameCount();
}

void EventSystem::Cancel() {
    if (GameObject* selected = SelectedInReach()) {
        SendToHandlers<ICancelHandler>(*selected, [&](ICancelHandler& handler) { handler.OnCancel(); });
    }
}

void EventSystem::OnEnable() {
    // Appended last, which makes this the current system while no later one is enabled.
    EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable() {
    // Only the selection is told that it ends. Hover and presses are dropped below without exit,
    // up or end-drag calls.
    SetSelectedGameObject(nullptr);
    _hovered = nullptr;
    _mouse = Pointer{};
    // Emptied in place: a handler that disabled this may still be working on one of them.
    for (auto& [id, finger] : _touches)
        finger = Pointer{id, {}, std::nullopt, false};
    std::erase_if(EnabledSystems(),
                  [this](const Handle<EventSystem>& system) { return system.Get() == this; });
}

}  // namespace engine::ui
