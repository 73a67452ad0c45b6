/*
 * Checks two bar drawers on objects built from scene data. The health bar moves its fill toward a
 * value over game time and turns with the camera, while the progress bar sets its mask's width at
 * once and scrolls its stripes on real time. The fixture's builders lay out the scenes, and the
 * tests then set values, step frames and read the image, the mask or the transform.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/helpers/HealthBarDrawer.h"
#include "game/ui/helpers/ProgressBarDrawer.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

using Quorvane::UI::HealthBarDrawer;
using Quorvane::UI::ProgressBarDrawer;

class BarDrawersTest : public HelperFixture {
protected:
    // A health bar at (0, 2, -5) in front of a main camera at the origin.
    HealthBarDrawer& HealthBar() {
        engine::GameObject& camera = engine.GetWorld().CreateObject("Camera");
        // The camera is never moved, so it stays at the origin, and it has its tag before the bar
        // is built.
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::render::Camera>();
        engine::GameObject& bar = Build(json::parse(R"({
          "name": "HealthBar",
          "position": [0, 2, -5],
          "components": [{"type": "HealthBarDrawer", "fields": {"_healthBarImage": {"ref": "fill"}}}],
          "children": [{"name": "Fill", "id": "fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]
        })"));
        return *bar.GetComponent<HealthBarDrawer>();
    }
    // A mask 400 wide over a striped picture scrolling at 0.5 a second.
    ProgressBarDrawer& ProgressBar() {
        engine::GameObject& bar = Build(json::parse(R"({
          "name": "ProgressBar",
          "components": [
            {"type": "RectTransform"},
            {"type": "ProgressBarDrawer", "fields": {"_barMaskRectTransform": {"ref": "mask"},
                                                     "_barRawImage": {"ref": "stripes"}, "_speed": 0.5}}
          ],
          "children": [{
            "name": "Mask", "id": "mask",
            "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 30]}}],
            "children": [{"name": "Stripes", "id": "stripes",
                          "components": [{"type": "RectTransform"}, {"type": "RawImage"}]}]
          }]
        })"));
        return *bar.GetComponent<ProgressBarDrawer>();
    }
    // Searches the world for the progress bar, so ProgressBar() has to be called first.
    engine::ui::RectTransform& Mask() {
        return *engine.GetWorld()
                    .FindObjectOfType<ProgressBarDrawer>()
                    ->GetTransform()
                    .Find("Mask")
                    ->GetGameObject()
                    .GetComponent<engine::ui::RectTransform>();
    }
};

TEST_F(BarDrawersTest, AHealthBarRunsTowardItsValueAndFacesAwayFromTheCamera) {
    HealthBarDrawer& bar = HealthBar();
    engine::ui::Image& fill = *engine.GetWorld().FindObjectOfType<engine::ui::Image>();
    bar.SetValue(1, 4);
    Frames(10, 0.1f);  // 2 a second: from 1 to 0.25 takes 0.375 s
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    // The new target is 0.75. One frame of 0.1 s at 2 a second adds 0.2 to the 0.25 already shown,
    // which gives 0.45.
    bar.SetValue(3, 4);
    Frames(1, 0.1f);
    EXPECT_NEAR(fill.FillAmount(), 0.45f, 1e-5f);
    Pause(true);
    Frames(5, 0.1f);
    EXPECT_NEAR(fill.FillAmount(), 0.45f, 1e-5f) << "game time";
    // With the camera at the origin, the bar's own position is the direction from the camera to
    // the bar. A dot product of 1 between unit vectors means that both point the same way.
    const glm::vec3 away = glm::normalize(glm::vec3(0, 2, -5));
    EXPECT_NEAR(glm::dot(bar.GetTransform().Forward(), away), 1.0f, 1e-5f);
}

TEST_F(BarDrawersTest, AProgressBarsMaskIsTheValuesShareOfItsWidthAndItsStripesScrollOnRealTime) {
    ProgressBarDrawer& bar = ProgressBar();
    // Whole numbers must give a true quarter, 100 of 400; dividing them as integers would give 0.
    bar.SetValue(1, 4);
    EXPECT_FLOAT_EQ(Mask().sizeDelta.x, 100.0f);
    bar.SetValue(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(Mask().sizeDelta.x, 300.0f);
    // Going back from 300 to 100 shows that the share is taken from the full width of 400. A
    // quarter of the current width would be 75.
    bar.SetValue(1.0f, 4.0f);
    EXPECT_FLOAT_EQ(Mask().sizeDelta.x, 100.0f);
    EXPECT_FLOAT_EQ(Mask().sizeDelta.y, 30.0f);
    Pause(true);
    // Four frames of 0.25 s make one second, so at 0.5 a second the picture moves by 0.5 although
    // the game is paused.
    Frames(4, 0.25f);
    EXPECT_NEAR(engine.GetWorld().FindObjectOfType<engine::ui::RawImage>()->UvRect().min.x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace helper_test
