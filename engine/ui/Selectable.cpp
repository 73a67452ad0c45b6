/*
 * Keeps a control's hover, selection and tint, and finds the control that a directional move leads
 * to. The pointer and selection callbacks each set a flag and then call UpdateTint, which works
 * the tint out from the current state. Every search goes through Candidates, so moving, the first
 * selection and IsReachable agree on what can be reached. The selected object itself is held by
 * the event system; `_selected` only mirrors it through OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Screen y grows upwards, so Up is positive.
glm::vec2 Unit(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1.0f, 0.0f};
        case MoveDirection::Right:
            return {1.0f, 0.0f};
        case MoveDirection::Up:
            return {0.0f, 1.0f};
        case MoveDirection::Down:
            return {0.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

// Without a canvas the order is 0, so such a selectable ranks level with those on a canvas of
// order 0.
int SortingOrderOf(const Selectable& selectable) {
    const RectTransform* rect = selectable.GetGameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

// Whether a pointer at the middle of the selectable would reach it: a control under a panel's
// backdrop is out of the keys' reach as it is out of the pointer's.
bool ReachedAtMiddle(Selectable& selectable, EventSystem* events) {
    if (!events)
        return true;
    PointerEventData probe(*events);
    // The RectTransform is used without a null check, so IsAvailable must have passed first; the
    // order of the tests in Candidates sees to that.
    probe.position = selectable.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
    // The hit may be a child, such as a label, so the nearest object upwards with an enabled
    // Selectable is compared. When nothing is hit that is null, and the answer is false.
    return HandlerObject<Selectable>(events->RaycastTop(probe).gameObject.Get()) ==
           &selectable.GetGameObject();
}

// The available selectables of the world, in enable order, on the top-most canvas that has any and
// not covered by other elements.
std::vector<Selectable*> Candidates(const World& world) {
    EventSystem* events = EventSystem::Current();
    std::vector<Selectable*> available;
    for (Selectable* selectable : EnabledList<Selectable>::All()) {
        if (&selectable->GetWorld() == &world && selectable->IsAvailable() &&
            ReachedAtMiddle(*selectable, events))
            available.push_back(selectable);
    }
    if (available.empty())
        return available;
    // The top order is taken after the filtering, so a canvas whose controls are all unavailable
    // does not count. With usable controls on orders 0 and 10, only those on 10 remain, even if
    // the others are in plain view.
    int top = std::numeric_limits<int>::min();
    for (const Selectable* selectable : available)
        top = std::max(top, SortingOrderOf(*selectable));
    std::erase_if(available,
                  [top](const Selectable* selectable) { return SortingOrderOf(*selectable) != top; });
    return available;
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(GetGameObject()).interactable;
}

bool Selectable::IsAvailable() const {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect || !IsInteractable() || !CanvasGroup::StateOf(GetGameObject()).blocksRaycasts)
        return false;
    const Rect area = rect->ScreenRect();
    return area.size.x > 0.0f && area.size.y > 0.0f;
}

bool Selectable::IsReachable() const {
    // Builds the full candidate list, with a raycast for each available selectable when there is
    // an event system, so it is costly to ask often.
    const std::vector<Selectable*> candidates = Candidates(GetWorld());
    return std::find(candidates.begin(), candidates.end(), this) != candidates.end();
}

Graphic* Selectable::TargetGraphic() const {
    if (targetGraphic)
        return targetGraphic.Get();
    return GetGameObject().GetComponent<Graphic>();
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    return NearestAmong(direction, Candidates(GetWorld()));
}

Selectable* Selectable::NearestAmong(MoveDirection direction,
                                     const std::vector<Selectable*>& candidates) const {
    const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    if (!own)
        return nullptr;
    const glm::vec2 ahead = Unit(direction);
    const Rect area = own->ScreenRect();
    // From the middle of the edge that faces the way, so that a neighbour overlapping this one's
    // centre line still counts as ahead.
    const glm::vec2 from = area.Center() + ahead * area.size * 0.5f;
    // Candidates that get as far as the score have one above zero, so the first of them always
    // replaces the null.
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : candidates) {
        const RectTransform* rect = candidate->GetGameObject().GetComponent<RectTransform>();
        if (candidate == this || !rect)
            continue;
        const glm::vec2 toward = rect->ScreenRect().Center() - from;
        const float along = glm::dot(ahead, toward);
        // Besides what lies behind or exactly sideways, this drops a centre equal to `from`, which
        // would make the score divide by zero.
        if (along <= 0.0f)
            continue;
        // Straight ahead and near scores high; far off to the side scores low.
        const float score = along / glm::dot(toward, toward);
        // 100 pixels straight ahead scores 100 / 10000 = 0.01; 100 ahead and 100 aside scores 100
        // / 20000 = 0.005, the same as 200 straight ahead. On a tie the earlier candidate stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Selectable* Selectable::FirstSelectable(const EventSystem& eventSystem) {
    const std::vector<Selectable*> candidates = Candidates(eventSystem.GetWorld());
    // Searched from the back, so among several marked ones the last enabled wins. With none
    // marked, the first enabled candidate is taken.
    const auto marked = std::find_if(candidates.rbegin(), candidates.rend(),
                                     [](const Selectable* selectable) { return selectable->SelectFirst(); });
    if (marked != candidates.rend())
        return *marked;
    return candidates.empty() ? nullptr : candidates.front();
}

void Selectable::OnEnable() {
    EnabledList<Selectable>::Add(*this);
    UpdateTint();
}

void Selectable::OnDisable() {
    // Taken off the list first, so a search started while the selection is being cleared cannot
    // find this one.
    EnabledList<Selectable>::Remove(*this);
    _hovered = false;
    if (_selected) {
        // Only a selection that still points here is cleared; one that has already moved to
        // another object is left alone.
        if (EventSystem* events = EventSystem::Current();
            events && events->CurrentSelectedGameObject() == &GetGameObject())
            events->SetSelectedGameObject(nullptr);
        // Reset here as well, since without an event system no OnDeselect would do it.
        _selected = false;
    }
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    UpdateTint();
}

void Selectable::OnMove(MoveDirection direction) {
    Selectable* next = FindSelectable(direction);
    EventSystem* events = EventSystem::Current();
    // With nothing ahead the selection stays where it is.
    if (next && events)
        events->SetSelectedGameObject(&next->GetGameObject());
}

void Selectable::OnSelect() {
    _selected = true;
    UpdateTint();
}

void Selectable::OnDeselect() {
    _selected = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    // Hover and selection share one tint, so a selected control stays lit when the pointer leaves
    // it.
    const bool lit = (_hovered || _selected) && _interactable && IsActiveAndEnabled();
    graphic->SetTint(lit ? highlightTint : glm::vec4(1.0f));
}

}  // namespace engine::ui
