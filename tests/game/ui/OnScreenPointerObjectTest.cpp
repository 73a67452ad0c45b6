/*
 * Runs the pointer component in a real world with a camera, canvas and controller, and checks the
 * image it draws. The path under test goes from the item's world position through the camera to a
 * screen point, then into the container's own units, and back to the pixels where the image ends
 * up. Level() has to come before Pointer(), because a pointer looks for its controller when it is
 * made. The remaining tests cover who owns the image: it follows the pointer's activation and
 * destruction, and the pointer must cope when it is missing.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/ui/pointer/OnScreenPointerController.h"
#include "game/ui/pointer/OnScreenPointerObject.h"
#include "support/BuildObject.h"
#include "support/LogCapture.h"

namespace ui_test {
namespace {

using engine::GameObject;
using nlohmann::json;
using Quorvane::UI::OnScreenPointerController;
using Quorvane::UI::OnScreenPointerObject;

// A level's share of the pointer: a main camera at the origin looking down -z, a canvas with a
// container that covers the middle of the screen, and the controller, which finds the camera itself.
class OnScreenPointerObjectTest : public ::testing::Test {
protected:
    OnScreenPointerObjectTest() {
        // The size is static state shared by the whole process, so the destructor puts 1920 x 1080
        // back for the tests that follow.
        engine::platform::Screen::SetSize(1280, 720);  // the canvas scales its units by 2/3
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        GameObject& camera = world.CreateObject("Camera");
        // The camera is tagged and in the world before Level() builds the controller, so it is
        // there to be found.
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::render::Camera>();
    }
    ~OnScreenPointerObjectTest() override {
        engine.Shutdown();
        engine::platform::Screen::SetSize(1920, 1080);
    }

    void Level() {
        // The container covers 1024 x 432 of the 1280 x 720 pixels and does not begin in the
        // screen's corner. Together with the canvas scale this makes a mix-up of screen pixels and
        // container units show as a wrong position.
        Build(json::parse(R"({
          "name": "Level",
          "components": [
            {"type": "OnScreenPointerController", "fields": {"m_uiContainerOfPointers": {"ref": "pointers"}}}
          ],
          "children": [{
            "name": "Canvas",
            "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{
              "name": "Pointers",
              "id": "pointers",
              "components": [{"type": "RectTransform",
                              "fields": {"anchorMin": [0.1, 0.2], "anchorMax": [0.9, 0.8], "sizeDelta": [0, 0]}}]
            }]
          }]
        })"));
    }
    GameObject& Build(const json& description) {
        return test_support::BuildObject(world, resources, description);
    }
    // The game's own pointer template at `position`, as a hinted item makes it.
    OnScreenPointerObject& Pointer(const glm::vec3& position) {
        engine::data::InstantiateParams params;
        params.position = position;
        GameObject* object =
            engine::data::Instantiate(resources.LoadTemplate("OnScreenPointer/PointerObject"), params);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<OnScreenPointerObject>();
    }
    static glm::vec2 DrawnAt(const OnScreenPointerObject& pointer) {
        // Measures in screen pixels after anchors and scale are applied, so it can be compared
        // directly with the camera's point.
        return pointer.UiImage()->GetRectTransform()->ScreenRect().Center();
    }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::World& world = engine.GetWorld();
};

TEST_F(OnScreenPointerObjectTest, AnItemAheadShowsThePointerOnItsScreenPoint) {
    Level();
    OnScreenPointerObject& pointer = Pointer({0.3f, 0.2f, -5.0f});
    ASSERT_NE(pointer.UiImage(), nullptr);
    EXPECT_EQ(pointer.UiImage()->GetTransform().Parent()->GetGameObject().Name(), "Pointers");
    EXPECT_FALSE(pointer.UiImage()->RaycastTarget());
    engine.Frame(0.02f);

    EXPECT_TRUE(pointer.IsPointerInScreen());
    EXPECT_EQ(pointer.UiImage()->Sprite(), "OnScreenPointer/PointerInScreen");
    // The expected point comes from the same camera, so the test holds for whatever field of view
    // the camera has.
    const glm::vec3 screen = OnScreenPointerController::Instance->playerCamera()->WorldToScreenPoint(
        pointer.GetTransform().Position());
    const glm::vec2 drawn = DrawnAt(pointer);
    EXPECT_NEAR(drawn.x, std::trunc(screen.x), 1e-3f)
        << "whatever the container's anchors and the canvas scale";
    EXPECT_NEAR(drawn.y, std::trunc(screen.y), 1e-3f);
    // In view the image is left unturned; just the arrow used off screen gets a rotation.
    EXPECT_EQ(pointer.UiImage()->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OnScreenPointerObjectTest, AnItemBehindAndAboveIsPointedAtFromTheTopEdgeBand) {
    Level();
    // The camera looks along -z, so z = 5 is behind it; x = 0 keeps the direction straight up.
    OnScreenPointerObject& pointer = Pointer({0.0f, 2.0f, 5.0f});
    engine.Frame(0.02f);

    EXPECT_FALSE(pointer.IsPointerInScreen());
    EXPECT_EQ(pointer.UiImage()->Sprite(), "OnScreenPointer/PointerArrow");
    const glm::vec2 drawn = DrawnAt(pointer);
    // The margin is 0.08 * 720 = 57.6, so the bound is 662.4, cut to 662.
    EXPECT_NEAR(drawn.y, std::trunc(720.0f - 0.08f * 720.0f), 1e-3f) << "the template's top margin";
    // The cosine of a rounded right angle can land a hair below zero, and the cut then gives 639,
    // so a whole pixel is allowed.
    EXPECT_NEAR(drawn.x, 640.0f, 1.0f);
    const glm::quat turned = pointer.UiImage()->GetTransform().LocalRotation();
    const glm::quat up = glm::angleAxis(std::numbers::pi_v<float> / 2, glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(turned, up)), 1.0f, 1e-5f) << "an arrow along +x turned to point up";
}

TEST_F(OnScreenPointerObjectTest, TheImageFollowsThePointersActivationAndGoesWithIt) {
    Level();
    OnScreenPointerObject& pointer = Pointer({0.0f, 0.0f, -5.0f});
    // A handle can be asked later whether its image still exists, which a plain pointer could not
    // tell once the object is gone.
    engine::Handle<engine::ui::Image> image = pointer.UiImage();
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());

    pointer.GetGameObject().SetActive(false);
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    pointer.GetGameObject().SetActive(true);
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());

    world.Destroy(pointer.GetGameObject());
    // The handle is read after a frame has run, which gives the requested destruction time to take
    // effect.
    engine.Frame(0.02f);
    EXPECT_FALSE(image) << "destroyed with the pointer";
}

TEST_F(OnScreenPointerObjectTest, APointerThatOutlivesItsImageOrHasNoControllerDoesNoHarm) {
    // Made before Level(), so there is no controller to supply a container: the pointer logs this,
    // has no image and must still get through its frames.
    OnScreenPointerObject& orphan = Pointer({0.0f, 0.0f, -5.0f});
    EXPECT_TRUE(log.Contains("no pointer controller with a container in the scene"));
    EXPECT_EQ(orphan.UiImage(), nullptr);
    engine.Frame(0.02f);

    Level();
    OnScreenPointerObject& pointer = Pointer({0.0f, 0.0f, -5.0f});
    world.Destroy(pointer.UiImage()->GetGameObject());  // the interface went first
    engine.Frame(0.02f);
    // The second frame updates the pointer with its image already gone from the frame before.
    engine.Frame(0.02f);
    // Switching off and destroying would normally reach the image too, so both are tried without
    // one. Nothing is compared afterwards; getting to the end is the result.
    pointer.GetGameObject().SetActive(false);
    world.Destroy(pointer.GetGameObject());
    engine.Frame(0.02f);
}

}  // namespace
}  // namespace ui_test
