#include "engine/render/UiCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

UiItem ItemFor(const ui::Graphic& graphic, const ui::RectTransform& rectTransform, float alpha) {
    const ui::Rect rect = rectTransform.ScreenRect();
    UiItem item;
    item.min = rect.min;
    item.size = rect.size;
    item.toScreen = rectTransform.LayoutToScreen();
    item.color = graphic.Color();
    item.color.a *= alpha;
    return item;
}

void CollectObject(const GameObject& object, const ui::Canvas& canvas, std::vector<UiItem>& items) {
    if (!object.ActiveInHierarchy())
        return;
    if (const ui::Canvas* nested = object.GetComponent<ui::Canvas>(); nested && nested != &canvas)
        return;
    const ui::RectTransform* rectTransform = object.GetComponent<ui::RectTransform>();
    if (rectTransform) {
        const ui::Image* image = object.GetComponent<ui::Image>();
        const ui::Text* text = object.GetComponent<ui::Text>();
        const bool drawsImage = image && image->IsActiveAndEnabled();
        const bool drawsText = text && text->IsActiveAndEnabled() && !text->GetText().empty();
        if (drawsImage || drawsText) {
            const float alpha = ui::CanvasGroup::StateOf(object).alpha;
            if (drawsImage) {
                UiItem item = ItemFor(*image, *rectTransform, alpha);
                item.fill = image->FillAmount();
                items.push_back(std::move(item));
            }
            if (drawsText) {
                UiItem item = ItemFor(*text, *rectTransform, alpha);
                item.kind = UiItem::Kind::Text;
                item.text = text->GetText();
                item.fontPixels = static_cast<float>(std::max(text->FontSize(), 1)) * canvas.ScaleFactor();
                items.push_back(std::move(item));
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children())
        CollectObject(child->GetGameObject(), canvas, items);
}

}  // namespace

void CollectInterface(const World& world, std::vector<UiItem>& items) {
    // A whole-world search: canvases keep no list of the enabled ones, and the walk below visits
    // every object under them anyway.
    std::vector<ui::Canvas*> canvases;
    for (ui::Canvas* canvas : world.FindObjectsOfType<ui::Canvas>()) {
        if (canvas->IsActiveAndEnabled())
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    items.clear();
    for (const ui::Canvas* canvas : canvases)
        CollectObject(canvas->GetGameObject(), *canvas, items);
}

std::vector<UiItem> CollectInterface(const World& world) {
    std::vector<UiItem> items;
    CollectInterface(world, items);
    return items;
}

}  // namespace engine::render
