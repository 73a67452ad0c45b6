/*
 * Opens a drop-down's options as ordinary objects under the outermost canvas and takes them away
 * again. A click or submit leads to Show, which builds a blocker, a panel and one row per option;
 * a chosen row comes back through Select, which closes the list and then sets the value. The
 * expanded flag guards against opening or closing twice, and two handles hold what was built. The
 * stored index may be out of range, so it is read through Value.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kTextInset = 16.0f;  // canvas units between a row's edge and its text

// The outermost canvas above `object`, whose rectangle is the whole screen; null outside any.
Canvas* RootCanvasOf(const GameObject& object) {
    // Each canvas found higher up replaces the one before, so the last one kept is the outermost.
    Canvas* root = nullptr;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

RectTransform& AddRect(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                       glm::vec2 position, glm::vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // The rows are built once from the options, so a list left open would go on showing the old
    // ones.
    Hide();
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(Value())]);
}

void Dropdown::Show() {
    if (_expanded || !IsInteractable() || _options.empty())
        return;
    // Set before building, because selecting the chosen row at the end runs handlers that may
    // already call Hide.
    _expanded = true;
    BuildList();
}

void Dropdown::Hide() {
    if (!_expanded)
        return;
    // Cleared first, so a Hide reached again from the calls below returns at once.
    _expanded = false;
    // Keys that worked the list go on from the drop-down.
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Worked out before DestroyList, which clears _list. Rows are direct children of the panel, so
    // a selection elsewhere is left alone.
    const bool rowSelected = selected && _list && selected->GetTransform().Parent() == &_list->GetTransform();
    DestroyList();
    if (rowSelected && IsActiveAndEnabled())
        events->SetSelectedGameObject(&GetGameObject());
}

void Dropdown::Select(int index) {
    if (!_expanded)
        return;
    // Closed before the value changes, so onValueChanged handlers find the list gone and may open
    // it anew.
    Hide();
    SetValue(index);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // Options and value read from data bypass the setters, so the caption is brought up to date
    // here.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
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

void Dropdown::OnSubmit() {
    if (IsInteractable() && !_expanded)
        Show();
}

int Dropdown::Constrain(int value) const {
    // Tested first, since the upper bound below would be -1. With three options, 5 gives 2 and -1
    // gives 0.
    if (_options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    // The old value is compared as constrained: with three options, a stored 7 already counts as
    // 2, so setting 2 raises nothing.
    const int before = Value();
    _value = Constrain(value);
    RefreshShownValue();
    if (notify && _value != before)
        RaiseThenCall(*this, onValueChanged, persistentCalls, _value);
}

// The list and the blocker are the last children of the outermost canvas, so they are drawn over
// the rest of it and hit before it; the blocker first, under the list.
void Dropdown::BuildList() {
    Canvas* root = RootCanvasOf(GetGameObject());
    const RectTransform* own = GetGameObject().GetComponent<RectTransform>();
    // Nothing is built without a canvas or rectangle, yet the drop-down counts as expanded, so
    // Select and Hide still work.
    if (!root || !own)
        return;
    const float scale = root->ScaleFactor();
    const float rows = static_cast<float>(_options.size());
    const float height = rows * itemHeight;

    GameObject& blocker = GetWorld().CreateObject("Dropdown Blocker", &root->GetTransform());
    AddRect(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Fully transparent: it is there to be hit, not seen.
    blocker.AddComponent<Image>().SetColor(glm::vec4(0.0f));
    blocker.AddComponent<DropdownBlocker>().owner = this;
    _blocker = &blocker;

    // Under the drop-down as shown, or over it when the screen has more room there.
    const auto corners = own->ShownCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const float roomAbove = static_cast<float>(platform::Screen::Height()) - high.y;
    // Five rows of 56 units at scale 1 need 280 pixels. With 200 pixels below, the list still goes
    // below if the room above is 200 or less, and otherwise above.
    const bool below = low.y >= height * scale || low.y >= roomAbove;
    GameObject& list = GetWorld().CreateObject("Dropdown List", &root->GetTransform());
    // The pivot is the panel's top edge when it hangs below and its bottom edge when it stands
    // above. The corners are in pixels, so dividing by the scale gives canvas units.
    AddRect(list, {0, 0}, {0, 0}, {0.0f, below ? 1.0f : 0.0f},
            glm::vec2(low.x, below ? low.y : high.y) / scale, {(high.x - low.x) / scale, height});
    list.AddComponent<Image>().SetColor(listColor);
    _list = &list;

    const Text* caption = captionText.Get();
    const int fontSize = itemFontSize > 0 ? itemFontSize : caption ? caption->FontSize() : 14;
    DropdownItem* chosen = nullptr;
    for (std::size_t i = 0; i < _options.size(); ++i) {
        GameObject& row = GetWorld().CreateObject("Item " + std::to_string(i), &list.GetTransform());
        // Rows are placed down from the panel's top edge: at 56 units each, row 2 starts at -112.
        AddRect(row, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0.0f, -static_cast<float>(i) * itemHeight},
                {0.0f, itemHeight});
        const bool isChosen = static_cast<int>(i) == Value();
        row.AddComponent<Image>().SetColor(isChosen ? chosenItemColor : itemColor);
        auto& item = row.AddComponent<DropdownItem>();
        item.owner = this;
        item.index = static_cast<int>(i);
        if (isChosen)
            chosen = &item;

        GameObject& label = GetWorld().CreateObject("Label", &row.GetTransform());
        // Stretched over the row but 2 * 16 = 32 units narrower, which leaves the inset on both
        // sides.
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2.0f * kTextInset, 0.0f});
        auto& text = label.AddComponent<Text>();
        text.SetText(_options[i]);
        text.SetFontSize(fontSize);
        text.SetColor(itemTextColor);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetRaycastTarget(false);
    }
    if (EventSystem* events = EventSystem::Current(); events && chosen)
        events->SetSelectedGameObject(&chosen->GetGameObject());
}

void Dropdown::DestroyList() {
    // Switched off at once, so the list is neither drawn nor hit for the rest of the frame.
    for (Handle<GameObject>* part : {&_list, &_blocker}) {
        // An object already destroyed, for example along with its canvas, reads as null and is
        // skipped.
        if (GameObject* object = part->Get()) {
            object->SetActive(false);
            GetWorld().Destroy(*object);
        }
        *part = nullptr;
    }
}

}  // namespace engine::ui
