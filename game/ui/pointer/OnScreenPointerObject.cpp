/*
 * Makes one image from a template under the pointer controller's container, then on every update
 * projects this object's position through the controller's camera, has OnScreenPointerMath::Place
 * turn the screen point into a placement, and applies its sprite, turn and position to the image.
 * The image is not a child of this object, so enabling, disabling and destroying are passed on to
 * it by hand. Creation can fail and leave the handle empty, which is why the later callbacks test
 * it first.
 */
#include "game/ui/pointer/OnScreenPointerObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectSpace.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

void OnScreenPointerObject::OnCreate() {
    // Exactly 0.5 is accepted, since the two margins on that axis then just meet at the centre.
    // The values are only reported here, not changed.
    if (offset_local.x > 0.5f || offset_local.y > 0.5f)
        engine::Log::Warning(Owner() + ": margins above half the screen; the pointer keeps to the centre");
    CreateImage();
}

void OnScreenPointerObject::OnEnable() {
    if (engine::ui::Image* image = uiImage.Get())
        image->GetGameObject().SetActive(true);
}

void OnScreenPointerObject::OnDisable() {
    if (engine::ui::Image* image = uiImage.Get())
        image->GetGameObject().SetActive(false);
}

void OnScreenPointerObject::OnDestroy() {
    if (engine::ui::Image* image = uiImage.Get())
        GetWorld().Destroy(image->GetGameObject());
}

void OnScreenPointerObject::OnUpdate() {
    const engine::render::Camera* camera = camera_local();
    // Without a camera the image keeps its last sprite and place, and isPointerInScreen its last
    // value.
    if (!camera || !uiImage)
        return;
    const PointerPlacement placement = OnScreenPointerMath::Place(
        MyScreenPosition(GetTransform()), ScreenSize{screenSizeX(), screenSizeY()}, Layout());
    isPointerInScreen = placement.isPointerInScreen;
    Show(placement);
}

engine::render::Camera* OnScreenPointerObject::camera_local() const {
    const OnScreenPointerController* controller = onScreenPointerController();
    return controller ? controller->playerCamera() : nullptr;
}

// The camera covers the whole screen.
int OnScreenPointerObject::screenSizeX() const {
    return engine::platform::Screen::Width();
}

int OnScreenPointerObject::screenSizeY() const {
    return engine::platform::Screen::Height();
}

glm::vec3 OnScreenPointerObject::MyScreenPosition(const engine::Transform& transform) const {
    const engine::render::Camera* camera = camera_local();
    // The zero point has depth 0, which the pointer math counts as out of view. OnUpdate returns
    // before this case, so it matters to other callers only.
    return camera ? camera->WorldToScreenPoint(transform.Position()) : glm::vec3(0.0f);
}

void OnScreenPointerObject::CreateImage() {
    const OnScreenPointerController* controller = onScreenPointerController();
    engine::ui::RectTransform* container = controller ? controller->uiContainerOfPointers() : nullptr;
    if (!container) {
        engine::Log::Error(Owner() +
                           ": no pointer controller with a container in the scene; no pointer is shown");
        return;
    }
    if (!uiImageTemplate) {
        engine::Log::Error(Owner() + ": no image template; no pointer is shown");
        return;
    }
    engine::data::InstantiateParams params;
    params.parent = &container->GetTransform();
    engine::GameObject* copy = engine::data::Instantiate(uiImageTemplate, params);
    if (!copy)
        return;
    engine::ui::Image* image = copy->GetComponent<engine::ui::Image>();
    if (!image) {
        engine::Log::Error(uiImageTemplate->Path() + ": a pointer image template needs an Image at its root");
        // The copy already hangs under the container, so it is removed rather than left there with
        // nothing to drive it.
        GetWorld().Destroy(*copy);
        return;
    }
    // The pointer is drawn among other interface elements and must not catch clicks meant for
    // them.
    image->SetRaycastTarget(false);
    // Set last, so on each failure path above the handle stays empty and the other callbacks do
    // nothing.
    uiImage = image;
}

// Dereferences the image without a test, so the caller must have checked uiImage, as OnUpdate
// does.
void OnScreenPointerObject::Show(const PointerPlacement& placement) const {
    engine::ui::Image& image = *uiImage.Get();
    image.SetSprite(placement.isPointerInScreen ? inScreenSprite : outScreenSprite);
    image.GetTransform().SetLocalRotation(glm::angleAxis(placement.angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    if (engine::ui::RectTransform* rect = image.GetRectTransform())
        engine::ui::PlacePivotAt(*rect, placement.position);
}

std::string OnScreenPointerObject::Owner() const {
    return "OnScreenPointerObject on '" + GetGameObject().Name() + "'";
}

}  // namespace Quorvane::UI
