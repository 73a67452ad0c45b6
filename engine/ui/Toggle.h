#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off switch: a left click or a submit while it is interactable flips it. Every change raises
// onValueChanged, then the persistent calls, which may pass on the new state; the WithoutNotify
// setter raises neither. The optional graphic (a check mark) is enabled exactly while the toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;
    PersistentListeners persistentCalls = PersistentListeners::Passing<bool>();
    Handle<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    void OnEnable() override {
        Selectable::OnEnable();
        UpdateGraphic();
    }
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

    static void Describe(data::Fields<Toggle>& fields) {
        DescribeSelectable(fields);
        fields.Add("isOn", &Toggle::_isOn)
            .Add("graphic", &Toggle::graphic)
            .Add("persistentCalls", &Toggle::persistentCalls);
    }

private:
    void Set(bool isOn, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
};

}  // namespace engine::ui
