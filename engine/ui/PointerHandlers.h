#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {

class PointerEventData;

// What a component implements to hear the pointer; the event system sends each event to the
// nearest object, from the hit one up through its parents, with an enabled component that has it,
// and there to every enabled component that has it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// Pressed and released over the same handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Moves of the pointer over it, pressed or not; the event's delta is the movement since the last one.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};

// A drag is a press that moved; the drag handler nearest to the pressed object takes it for the
// whole gesture, wherever the pointer goes, and hears begin and end too when it implements them.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    // False for handlers that follow the pointer from the first pixel (a slider's knob): their drag
    // begins with the first move instead of after the event system's drag threshold.
    virtual bool UsesDragThreshold() const { return true; }
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Calls `call` on every enabled component of `object` that implements H, in component order. Each is
// read again before its call, so a handler may destroy its object or the other handlers.
template <class H, class Call>
void SendToHandlers(const GameObject& object, Call&& call) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<H*>(component.get()) && component->IsActiveAndEnabled())
            handlers.emplace_back(component.get());
    }
    for (const Handle<Component>& handle : handlers) {
        if (Component* component = handle.Get(); component && component->IsActiveAndEnabled())
            call(*dynamic_cast<H*>(component));
    }
}

// The first enabled component of `object` that implements H.
template <class H>
H* HandlerOn(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled())
            return handler;
    }
    return nullptr;
}

// `from` or its nearest ancestor with an H; null when there is none.
template <class H>
GameObject* HandlerObject(GameObject* from) {
    for (Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent()) {
        if (HandlerOn<H>(at->GetGameObject()))
            return &at->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine::ui
