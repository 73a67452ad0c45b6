#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(Value())]);
}

void Dropdown::Show() {
    if (IsInteractable())
        _expanded = true;
}

void Dropdown::Select(int index) {
    if (!_expanded)
        return;
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    if (_expanded) {
        Hide();
    } else {
        Show();
    }
}

int Dropdown::Constrain(int value) const {
    if (_options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    const int before = Value();
    _value = Constrain(value);
    RefreshShownValue();
    if (notify && _value != before)
        RaiseThenCall(*this, onValueChanged, persistentCalls, _value);
}

}  // namespace engine::ui
