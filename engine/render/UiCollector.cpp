/*
 * Turns the enabled canvases of one world into a flat list of draw items. CollectInterface picks
 * and sorts the canvases, then CollectObject walks each one's objects depth first, parent before
 * children, appending to the shared list. ItemFor fills what pictures and texts have in common,
 * and PictureItem or the text branch adds the rest. List order is paint order, so nothing may
 * reorder it afterwards.
 */
#include "engine/render/UiCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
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
    // Color, tint and group alpha multiply: alpha 0.8 with a tint alpha of 1 in a group at 0.5
    // ends as 0.4.
    item.color = graphic.Color() * graphic.Tint();
    item.color.a *= alpha;
    return item;
}

// The picture-carrying graphic of an object, if it draws: an image (with its fill) or a raw image
// (with its window of the texture).
bool PictureItem(const GameObject& object, const ui::RectTransform& rectTransform, float alpha,
                 TextureLibrary* textures, UiItem& item) {
    // An active image wins over a raw image on the same object; a disabled one lets the raw image
    // have its turn. Without a library the item is still collected, with a null texture.
    if (const ui::Image* image = object.GetComponent<ui::Image>(); image && image->IsActiveAndEnabled()) {
        item = ItemFor(*image, rectTransform, alpha);
        item.fill = image->FillAmount();
        item.texture = textures ? textures->Get(image->Sprite()) : nullptr;
        return true;
    }
    if (const ui::RawImage* raw = object.GetComponent<ui::RawImage>(); raw && raw->IsActiveAndEnabled()) {
        item = ItemFor(*raw, rectTransform, alpha);
        item.texture = textures ? textures->Get(raw->Texture()) : nullptr;
        const ui::Rect uv = raw->UvRect();
        // Corner then size, not two corners: a window from x 0.25 to 0.75 at full height becomes
        // {0.25, 0, 0.5, 1}.
        item.uvRect = {uv.min.x, uv.min.y, uv.size.x, uv.size.y};
        return true;
    }
    return false;
}

void CollectObject(const GameObject& object, const ui::Canvas& canvas, std::vector<UiItem>& items,
                   TextureLibrary* textures) {
    if (!object.ActiveInHierarchy())
        return;
    // An enabled nested canvas gets its own turn from CollectInterface, so walking into it here
    // would list its items twice.
    if (const ui::Canvas* nested = object.GetComponent<ui::Canvas>(); nested && nested != &canvas)
        return;
    const ui::RectTransform* rectTransform = object.GetComponent<ui::RectTransform>();
    if (rectTransform) {
        const bool hasPicture = object.GetComponent<ui::Image>() || object.GetComponent<ui::RawImage>();
        const ui::Text* text = object.GetComponent<ui::Text>();
        const bool drawsText = text && text->IsActiveAndEnabled() && !text->GetText().empty();
        if (hasPicture || drawsText) {
            const float alpha = ui::CanvasGroup::StateOf(object).alpha;
            if (UiItem item; hasPicture && PictureItem(object, *rectTransform, alpha, textures, item))
                items.push_back(std::move(item));
            // Pushed after the picture, so an object's text lands on top of its own background.
            if (drawsText) {
                UiItem item = ItemFor(*text, *rectTransform, alpha);
                item.kind = UiItem::Kind::Text;
                item.text = text->GetText();
                // Font sizes below 1 count as 1 before scaling; size 20 at a scale factor of 1.5
                // gives 30 pixels.
                item.fontPixels = static_cast<float>(std::max(text->FontSize(), 1)) * canvas.ScaleFactor();
                item.textAlign = ui::AnchorFractions(text->Alignment());
                items.push_back(std::move(item));
            }
        }
    }
    // Children are walked even when this object has no RectTransform or draws nothing.
    for (const Transform* child : object.GetTransform().Children())
        CollectObject(child->GetGameObject(), canvas, items, textures);
}

}  // namespace

void CollectInterface(const World& world, std::vector<UiItem>& items, TextureLibrary* textures) {
    std::vector<ui::Canvas*> canvases;
    for (ui::Canvas* canvas : ui::Canvas::AllEnabled()) {
        // AllEnabled is not limited to one world, so canvases of others are dropped here.
        if (&canvas->GetWorld() == &world)
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    items.clear();
    for (const ui::Canvas* canvas : canvases)
        CollectObject(canvas->GetGameObject(), *canvas, items, textures);
}

std::vector<UiItem> CollectInterface(const World& world, TextureLibrary* textures) {
    std::vector<UiItem> items;
    CollectInterface(world, items, textures);
    return items;
}

}  // namespace engine::render
