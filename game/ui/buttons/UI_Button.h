#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/Selectable.h"

namespace Quorvane::UI {

// Stand-in for the game's button until the buttons land: a left click, or a submit while it is
// selected, clicks it while it is interactable; not interactable, its group dims it to half alpha.
class UI_Button : public engine::ui::Selectable,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::ISubmitHandler {
public:
    engine::ui::PersistentListeners onClick;
    engine::Event<> OnClickEvent;

    void SetInteractable(bool value);

    void OnCreate() override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit() override;
    virtual void OnClick();

    template <class T>
    static void DescribeButton(engine::data::Fields<T>& fields) {
        DescribeSelectable(fields);
        fields.Add("_canvasGroup", &UI_Button::_canvasGroup).Add("onClick", &UI_Button::onClick);
    }
    static void Describe(engine::data::Fields<UI_Button>& fields) { DescribeButton(fields); }

private:
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Quorvane::UI
