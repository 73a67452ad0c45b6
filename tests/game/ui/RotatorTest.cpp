/*
 * Lets the rotation component run for one second of game time and compares the result with a turn
 * worked out in one step, then checks that a pause stops it.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

class RotatorTest : public HelperFixture {};

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats a quaternion and its negative as the same rotation. The limit of 1
    // matters because rounding can push the product just above it, where acos gives no number.
    return glm::degrees(2.0f * std::acos(std::min(std::fabs(glm::dot(a, b)), 1.0f)));
}

TEST_F(RotatorTest, TurnsAboutItsOwnAxesByDegreesPerSecondOfGameTime) {
    engine::GameObject& still = WithComponent("Rotator", {{"_rotation", {0, 0, 0}}});
    engine::GameObject& spinner = WithComponent("Rotator", {{"_rotation", {0, 90, 0}}});
    spinner.GetTransform().SetLocalEulerAngles({30, 0, 0});  // tipped: the turn is about its own y
    const glm::quat start = spinner.GetTransform().LocalRotation();
    // 50 frames of 0.02 s make one second, so 90 degrees per second add up to the 90 degrees
    // expected below.
    Frames(50, 0.02f);
    EXPECT_EQ(still.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    // Multiplying on the right turns about the object's own axes; with the factors swapped the
    // turn would be about the parent's y and the tipped start would reveal it.
    const glm::quat expected = start * engine::Transform::FromEuler({0, 90, 0});
    EXPECT_LT(DegreesBetween(spinner.GetTransform().LocalRotation(), expected), 1e-2f);
    Pause(true);
    Frames(50, 0.02f);
    EXPECT_LT(DegreesBetween(spinner.GetTransform().LocalRotation(), expected), 1e-2f);
}

}  // namespace
}  // namespace helper_test
