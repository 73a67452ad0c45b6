/*
 * Holds keys down on a simulated keyboard and checks that the control turns its object by one
 * degree per frame about the right axis, and that it stands still once the keys are up.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "game/ui/pointer/CameraRotationControl.h"

namespace ui_test {
namespace {

using Quorvane::UI::CameraRotationControl;

// Angles read back from a rotation may come out a hair either side of 0 / 360.
float AngleBetween(float a, float b) {
    // The remainder folds the difference into -180 to 180. For 359.999 and 0 it gives 0.001, where
    // a plain subtraction would give 359.999.
    return std::abs(std::remainder(a - b, 360.0f));
}

TEST(CameraRotationControlTest, HeldKeysTurnItOneDegreePerFrameAboutTheirAxes) {
    engine::Engine engine;
    // Declared after the engine it works on, so it is destroyed before it.
    engine::input::InputModule input{engine};
    engine::GameObject& object = engine.GetWorld().CreateObject("Camera");
    object.AddComponent<CameraRotationControl>();
    engine::Transform& transform = object.GetTransform();

    input.GetKeyboard().SetKey("rightArrow", true);
    // Ten frames make ten degrees. At 0.02 s each they last 0.2 s, so a turn measured in seconds
    // would not come to the same angle.
    for (int i = 0; i < 10; ++i)
        engine.Frame(0.02f);
    EXPECT_LT(AngleBetween(transform.LocalEulerAngles().y, 10.0f), 1e-3f)
        << "one degree per frame, whatever the frame time";
    EXPECT_LT(AngleBetween(transform.LocalEulerAngles().x, 0.0f), 1e-3f);

    input.GetKeyboard().SetKey("rightArrow", false);
    input.GetKeyboard().SetKey("s", true);
    // The frames are now 25 times as long and still turn one degree each. Five degrees below 0
    // read back as 355.
    for (int i = 0; i < 5; ++i)
        engine.Frame(0.5f);
    EXPECT_LT(AngleBetween(transform.LocalEulerAngles().x, 355.0f), 1e-3f) << "five degrees down";
    EXPECT_LT(AngleBetween(transform.LocalEulerAngles().y, 10.0f), 1e-3f);

    input.GetKeyboard().SetKey("s", false);
    // One frame passes after the release before the rotation is noted, so the comparison covers a
    // frame with no key change in it.
    engine.Frame(0.02f);
    const glm::quat still = transform.LocalRotation();
    engine.Frame(0.02f);
    // Compared exactly and not within a tolerance: an idle frame may not let the rotation drift
    // even slightly.
    EXPECT_EQ(transform.LocalRotation(), still) << "no keys, no turn";
    engine.Shutdown();
}

}  // namespace
}  // namespace ui_test
