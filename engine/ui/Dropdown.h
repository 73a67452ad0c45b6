#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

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
// A left click or a submit while it is interactable opens its list (a second click closes it): one
// row per option, under the drop-down or over it when there is no room below, laid over the rest of
// its canvas, the chosen row marked and selected. A click or submit on a row chooses it; a click
// anywhere else, cancel, or disabling the drop-down closes the list unchanged. The rows' look is
// the fields below; the list is made when it opens and goes when it closes.
class Dropdown final : public Selectable,
                       public IPointerClickHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
public:
    Event<int> onValueChanged;
    PersistentListeners persistentCalls = PersistentListeners::Passing<int>();
    Handle<Text> captionText;

    float itemHeight = 56.0f;  // canvas units per row
    glm::vec4 listColor{0.08f, 0.08f, 0.08f, 0.96f};
    glm::vec4 itemColor{0.14f, 0.14f, 0.14f, 1.0f};
    glm::vec4 chosenItemColor{0.3f, 0.3f, 0.3f, 1.0f};
    glm::vec4 itemTextColor{1.0f};
    int itemFontSize = 0;  // 0: the caption's size

    const std::vector<std::string>& Options() const { return _options; }
    // Changing the options closes an open list.
    void AddOptions(const std::vector<std::string>& options);
    // No options left: the value goes back to 0 without a notice.
    void ClearOptions();

    int Value() const { return Constrain(_value); }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Writes the chosen option (or nothing, with no options) into the caption.
    void RefreshShownValue();

    // Opens the list while the drop-down is interactable and has options.
    void Show();
    void Hide();
    bool IsExpanded() const { return _expanded; }
    // The open list's panel, its rows as children in option order; null while closed or when the
    // drop-down is on no canvas.
    GameObject* List() const { return _list.Get(); }
    // What choosing the list's row `index` does: the list closes and the value becomes `index`.
    // Ignored while the list is closed, since its rows are not there to choose.
    void Select(int index);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;
    void OnCancel() override { Hide(); }

    static void Describe(data::Fields<Dropdown>& fields) {
        DescribeSelectable(fields);
        fields.Add("options", &Dropdown::_options)
            .Add("value", &Dropdown::_value)
            .Add("captionText", &Dropdown::captionText)
            .Add("persistentCalls", &Dropdown::persistentCalls)
            .Add("itemHeight", &Dropdown::itemHeight)
            .Add("listColor", &Dropdown::listColor)
            .Add("itemColor", &Dropdown::itemColor)
            .Add("chosenItemColor", &Dropdown::chosenItemColor)
            .Add("itemTextColor", &Dropdown::itemTextColor)
            .Add("itemFontSize", &Dropdown::itemFontSize);
    }

private:
    int Constrain(int value) const;
    void Set(int value, bool notify);
    void BuildList();
    void DestroyList();

    std::vector<std::string> _options;
    int _value = 0;  // as set or read; Value() constrains it
    bool _expanded = false;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
};

}  // namespace engine::ui
