#include "game/ui/buttons/ClickShortcut.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Quorvane::UI {
namespace {

// The primary click of a pointer at the middle of `object`, when that pointer would reach the
// clickable of `object` first: nothing over it, shown, taking input.
std::optional<engine::ui::PointerEventData> ClickReaching(engine::GameObject& object) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    const auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!events || !rect)
        return std::nullopt;
    engine::ui::PointerEventData click(*events);
    click.position = click.pressPosition = rect->ScreenRect().Center();
    click.pointerCurrentRaycast = events->RaycastTop(click);
    if (engine::ui::HandlerObject<engine::ui::IPointerClickHandler>(
            click.pointerCurrentRaycast.gameObject.Get()) != &object)
        return std::nullopt;
    return click;
}

// The submit key presses what the keys have selected; a shortcut for it stands in only while
// nothing in the keys' reach is selected, so one press never clicks two controls.
bool SelectionTakesSubmit(const engine::ui::EventSystem& events) {
    if (events.SubmittedThisFrame())
        return true;
    engine::GameObject* selected = events.CurrentSelectedGameObject();
    const auto* selectable = selected ? engine::ui::HandlerOn<engine::ui::Selectable>(*selected) : nullptr;
    return selectable && selectable->IsReachable();
}

}  // namespace

void ClickShortcut::OnEnable() {
    _bound = _inputService ? _inputService->GameInput().UI().Get().FindAction(_action) : nullptr;
    if (!_bound) {
        engine::Log::Error("ClickShortcut on '" + GetGameObject().Name() +
                           "': the \"UI\" input map has no action '" + _action +
                           "'; the shortcut does nothing");
        return;
    }
    if (!_bound->IsEnabled())
        _bound->Enable();
    _token = _bound->Performed.Subscribe([this](const engine::input::InputActionContext&) { OnPerformed(); });
}

void ClickShortcut::OnDisable() {
    if (_bound)
        _bound->Performed.Unsubscribe(_token);
    _bound = nullptr;
    _token = 0;
}

void ClickShortcut::OnPerformed() {
    const std::int64_t frame = GetEngine().Time().FrameCount();
    if (&GetEngine() == _clickedIn && frame == _clickedFrame)
        return;
    const engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (events && _bound == &_inputService->GameInput().UI().Submit() && SelectionTakesSubmit(*events))
        return;
    std::optional<engine::ui::PointerEventData> click = ClickReaching(GetGameObject());
    auto* clickable = engine::ui::HandlerOn<engine::ui::IPointerClickHandler>(GetGameObject());
    if (!click || !clickable)
        return;
    _clickedIn = &GetEngine();
    _clickedFrame = frame;
    clickable->OnPointerClick(*click);
}

}  // namespace Quorvane::UI
