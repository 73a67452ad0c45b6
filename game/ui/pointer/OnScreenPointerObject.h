#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ui/pointer/OnScreenPointerController.h"
#include "game/ui/pointer/OnScreenPointerMath.h"

namespace Quorvane::UI {

// Sits on a world object at a hinted item and drives one interface image every frame: on the item
// while it is in view, else on the screen's edge (or a circle round the centre) turned towards it.
// The image lives under the controller's container and goes with this object.
class OnScreenPointerObject final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    OnScreenPointerController* onScreenPointerController() const {
        return OnScreenPointerController::Instance.Get();
    }
    engine::render::Camera* camera_local() const;
    int screenSizeX() const;
    int screenSizeY() const;
    glm::ivec2 ScreenMidPoint() const { return {screenSizeX() / 2, screenSizeY() / 2}; }

    // The camera's screen point of the transform: pixels from the bottom left, z the depth in front.
    glm::vec3 MyScreenPosition(const engine::Transform& transform) const;
    PointerLayout Layout() const { return {offset_local, moveInCircle, circleSizeNormalized}; }
    engine::ui::Image* UiImage() const { return uiImage.Get(); }
    bool IsPointerInScreen() const { return isPointerInScreen; }

    static void Describe(engine::data::Fields<OnScreenPointerObject>& fields) {
        fields.Add("offset_local", &OnScreenPointerObject::offset_local)
            .Add("moveInCircle", &OnScreenPointerObject::moveInCircle)
            .Add("circleSizeNormalized", &OnScreenPointerObject::circleSizeNormalized)
            .Add("inScreenSprite", &OnScreenPointerObject::inScreenSprite)
            .Add("outScreenSprite", &OnScreenPointerObject::outScreenSprite)
            .Add("uiImageTemplate", &OnScreenPointerObject::uiImageTemplate);
    }

private:
    void CreateImage();
    void Show(const PointerPlacement& placement) const;
    std::string Owner() const;

    glm::vec2 offset_local{0.0f};
    bool moveInCircle = false;
    float circleSizeNormalized = 0.5f;
    std::string inScreenSprite;
    std::string outScreenSprite;
    engine::data::TemplateRef uiImageTemplate;
    engine::Handle<engine::ui::Image> uiImage;
    bool isPointerInScreen = false;
};

}  // namespace Quorvane::UI
