#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NavigationHandlers.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class EventSystem;

// An interface element the player can operate: buttons, sliders, toggles and drop-downs.
//
// Keys and pads reach it through the event system's selection. A direction moves the selection to
// the nearest available selectable that way, judged by the rectangles on the screen; available ones
// are operable, let raycasts through their groups, sit on the top-most canvas that holds any and are
// not covered by other elements, so a window over the menu keeps the selection to itself and a
// panel's backdrop hides the controls under it from the keys as from the pointer. While the pointer is over
// it or it is selected, its target graphic (the graphic on its own object unless one is named) is tinted by
// highlightTint, so the player sees where the keys will act.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IMoveHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Handle<Graphic> targetGraphic;
    glm::vec4 highlightTint{1.35f, 1.35f, 1.35f, 1.0f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Operable now: interactable itself, active and enabled, and let through by its groups.
    bool IsInteractable() const;
    // Operable, let through by its groups' raycast switch and laid out with some size.
    bool IsAvailable() const;
    // Where the keys can go now: available, on the top-most canvas that holds available ones, and
    // not covered at its middle by another element.
    bool IsReachable() const;
    // Picked when navigation starts with nothing selected.
    bool SelectFirst() const { return _selectFirst; }
    void SetSelectFirst(bool first) { _selectFirst = first; }
    bool IsHovered() const { return _hovered; }
    bool IsSelected() const { return _selected; }
    Graphic* TargetGraphic() const;

    // The available selectable nearest to this one in `direction`; null when there is none.
    virtual Selectable* FindSelectable(MoveDirection direction) const;
    // Where navigation starts in `eventSystem`'s world: the latest enabled available selectable
    // marked selectFirst, else the first enabled available one; null when none is available.
    static Selectable* FirstSelectable(const EventSystem& eventSystem);

    // Types that override these call them first.
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    // Moves the selection to FindSelectable(direction), when there is one.
    void OnMove(MoveDirection direction) override;
    void OnSelect() override;
    void OnDeselect() override;

    // A plain selectable makes any clickable on its object reachable by keys and pads.
    static void Describe(data::Fields<Selectable>& fields) { DescribeSelectable(fields); }
    template <class T>
    static void DescribeSelectable(data::Fields<T>& fields) {
        fields.Add("interactable", &Selectable::_interactable)
            .Add("targetGraphic", &Selectable::targetGraphic)
            .Add("highlightTint", &Selectable::highlightTint)
            .Add("selectFirst", &Selectable::_selectFirst);
    }

protected:
    // The one of `candidates` (this one left out) that lies nearest in `direction`: ahead of this
    // rectangle's edge, the nearer and the straighter ahead the better.
    Selectable* NearestAmong(MoveDirection direction, const std::vector<Selectable*>& candidates) const;
    void UpdateTint();

private:
    bool _interactable = true;
    bool _selectFirst = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace engine::ui
