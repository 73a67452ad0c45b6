#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A choice of one option among a list of texts. The value is the chosen index, always within the
// options (0 when there are none); every change raises onValueChanged, then the persistent calls,
// which may pass on the index; the WithoutNotify setter raises neither. The optional caption shows
// the chosen option.
//
// The open list is a state, not a drawing: a left click while interactable opens it (or closes it
// again), Select is a click on one of its items, and it closes when the drop-down is disabled.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Event<int> onValueChanged;
    PersistentListeners persistentCalls = PersistentListeners::Passing<int>();
    Handle<Text> captionText;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    // No options left: the value goes back to 0 without a notice.
    void ClearOptions();

    int Value() const { return Constrain(_value); }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Writes the chosen option (or nothing, with no options) into the caption.
    void RefreshShownValue();

    // Opens the list while the drop-down is interactable.
    void Show();
    void Hide() { _expanded = false; }
    bool IsExpanded() const { return _expanded; }
    // What a click on the list's item `index` does: the list closes and the value becomes `index`.
    // Ignored while the list is closed, since its items are not there to click.
    void Select(int index);

    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override { Hide(); }
    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(data::Fields<Dropdown>& fields) {
        DescribeSelectable(fields);
        fields.Add("options", &Dropdown::_options)
            .Add("value", &Dropdown::_value)
            .Add("captionText", &Dropdown::captionText)
            .Add("persistentCalls", &Dropdown::persistentCalls);
    }

private:
    int Constrain(int value) const;
    void Set(int value, bool notify);

    std::vector<std::string> _options;
    int _value = 0;  // as set or read; Value() constrains it
    bool _expanded = false;
};

}  // namespace engine::ui
