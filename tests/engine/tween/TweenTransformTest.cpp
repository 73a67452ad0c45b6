/*
 * Drives position, scale and rotation tweens on one transform by stepping the engine frame by
 * frame, then compares the pose with the one expected. A test sets the start pose, through the
 * transform or through From, starts the tween, and runs frames whose lengths add up to the moment
 * it checks. Rotations are judged by the angle between two quaternions, not by their Euler angles.
 * Linear easing is set where a pose in mid-tween is checked, so that half the time means half the
 * turn.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::Transform;
using engine::tween::Ease;
using engine::tween::RotateMode;

class TweenTransformTest : public TweenFixture {
protected:
    Transform& transform = Make("moved").GetTransform();
};

TEST_F(TweenTransformTest, WorldMoveUnderAParentEndsAtTheWorldPosition) {
    Transform& parent = Make("parent").GetTransform();
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    transform.SetParent(&parent, false);

    // The target is in world space while the parent is shifted by 10 and turned by 90 degrees.
    // Written as a local position, (1, 2, 3) would come out with a world x of 10 plus or minus 3
    // instead of 1.
    tween::Move(transform, {1.0f, 2.0f, 3.0f}, 0.5f);
    Frames(2, 0.25f);
    const glm::vec3 world = transform.Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world.z, 3.0f, 1e-4f);
}

TEST_F(TweenTransformTest, LocalMoveYAndScaleChangeOnlyWhatTheyName) {
    transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    tween::LocalMoveY(transform, -1.0f, 0.25f);
    tween::Scale(transform, 2.0f, 0.25f).From(glm::vec3(0.0f));
    // No frame has run yet, so this holds only if From writes the start value at once.
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.0f));
    engine.Frame(0.25f);
    // Only y travels, from 2 to -1. The comparison is exact, so x and z must come through the
    // tween without rounding.
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1.0f, -1.0f, 3.0f));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2.0f));
}

// The turn expected of one 360 degree target under a given rotate mode.
struct EulerCase {
    const char* name;
    RotateMode mode;
    float degreesAtQuarter;  // about x, after a quarter of the tween
    float degreesAtHalf;
};

class TweenEulerTest : public TweenTransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(TweenEulerTest, FullTurnTargetTurnsOnlyBeyond360) {
    const EulerCase& turn = GetParam();
    int completions = 0;
    tween::LocalRotate(transform, glm::vec3(360.0f, 0.0f, 0.0f), 1.0f, turn.mode)
        .From(glm::vec3(0.0f))
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completions; });
    const auto about = [](float degrees) { return Transform::FromEuler({degrees, 0.0f, 0.0f}); };
    engine.Frame(0.25f);
    // Beyond360 takes the angle as written, so a quarter of 360 is 90. Shortest sees that 360 and
    // 0 are the same rotation and does not turn.
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), about(turn.degreesAtQuarter)), 0.0f, 1e-2f);
    engine.Frame(0.25f);
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), about(turn.degreesAtHalf)), 0.0f, 1e-2f);
    Frames(2, 0.25f);
    EXPECT_EQ(completions, 1);
    // Both modes end at the identity, so only the checks on the way tell them apart.
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenEulerTest,
                         ::testing::Values(EulerCase{"Beyond360", RotateMode::Beyond360, 90.0f, 180.0f},
                                           EulerCase{"Shortest", RotateMode::Shortest, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTransformTest, EulerAnglesBeyond360KeepTurningOverSeveralTurns) {
    tween::LocalRotate(transform, glm::vec3(0.0f, 720.0f + 90.0f, 0.0f), 1.0f, RotateMode::Beyond360)
        .From(glm::vec3(0.0f))
        .SetEase(Ease::Linear);
    float turned = 0.0f;
    glm::quat last = transform.LocalRotation();
    for (int i = 0; i < 20; ++i) {
        engine.Frame(0.05f);
        // Adds up the angle between neighbouring frames, since the final pose alone cannot show
        // whole turns. The sum works because one step is 810 / 20 = 40.5 degrees; a step above 180
        // would be measured the other way round.
        turned += DegreesBetween(last, transform.LocalRotation());
        last = transform.LocalRotation();
    }
    EXPECT_NEAR(turned, 810.0f, 0.5f);
    // 810 less two full turns leaves 90.
    EXPECT_NEAR(DegreesBetween(last, Transform::FromEuler({0.0f, 90.0f, 0.0f})), 0.0f, 1e-2f);
}

// A turn between two yaws and the yaw it must pass halfway. From 350 to 10 the short way is +20,
// so half is 360, which is 0; from 100 to 20 it is -80, so half is 60.
struct ShortestCase {
    const char* name;
    float fromYaw;
    float toYaw;
    float yawAtHalf;
    bool negatedTarget;  // the same rotation written with the opposite sign
};

class TweenShortestPathTest : public TweenTransformTest,
                              public ::testing::WithParamInterface<ShortestCase> {};

TEST_P(TweenShortestPathTest, TurnsTheShortWayRound) {
    const ShortestCase& turn = GetParam();
    transform.SetLocalEulerAngles({0.0f, turn.fromYaw, 0.0f});
    glm::quat target = Transform::FromEuler({0.0f, turn.toYaw, 0.0f});
    // Blending the components toward the negated quaternion without a sign check would go the long
    // way, 340 degrees instead of 20.
    if (turn.negatedTarget)
        target = -target;
    tween::LocalRotate(transform, target, 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), Transform::FromEuler({0.0f, turn.yawAtHalf, 0.0f})),
                0.0f, 1e-2f);
    Frames(2, 0.25f);
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), target), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenShortestPathTest,
                         ::testing::Values(ShortestCase{"AcrossZero", 350.0f, 10.0f, 0.0f, false},
                                           ShortestCase{"Backwards", 100.0f, 20.0f, 60.0f, false},
                                           ShortestCase{"NegatedTarget", 350.0f, 10.0f, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTransformTest, EulerTargetTakesTheShortestTurnByDefault) {
    transform.SetLocalEulerAngles({0.0f, 300.0f, 0.0f});
    // No mode is passed. From 300 to 60 the short way is +120 through 0, which is where half the
    // time must find it; the long way would be at 180.
    tween::LocalRotate(transform, glm::vec3(0.0f, 60.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_NEAR(DegreesBetween(transform.LocalRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-2f);
}

TEST_F(TweenTransformTest, OvershootingCurveTurnsPastTheTargetAndSettles) {
    const glm::quat target = Transform::FromEuler({0.0f, 90.0f, 0.0f});
    tween::Rotate(transform, target, 1.0f).SetEase(Ease::OutBack);
    float farthest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        engine.Frame(0.05f);
        // Keeps the largest angle seen, because the overshoot is gone by the last frame. A blend
        // factor clamped to 1 would stop at 90 and fail the check for more than 95.
        farthest = std::max(farthest, DegreesBetween(transform.Rotation(), glm::quat(1, 0, 0, 0)));
    }
    EXPECT_GT(farthest, 95.0f);
    EXPECT_NEAR(DegreesBetween(transform.Rotation(), target), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tween_test
