/*
 * Checks punch and shake tweens, which swing a property about its rest value and bring it back.
 * The tests are written once and run for several channels: a Channel starts the wobble on `moved`
 * and measures how far that stands from `rest`, a second transform with the same pose that is not
 * tweened. Run steps a wobble through kDuration and collects the offsets, from which the tests
 * judge direction, reach, crossings and the return. A wobble given to Run must therefore last
 * kDuration.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace tween_test {
namespace {

using engine::Transform;

// One property of a transform that punches and shakes move, read as an offset from the rest pose.
struct Channel {
    const char* name;
    // Begins the wobble and returns its tween, so that a test can still set the ease or the
    // completion callback.
    std::function<tween::Tween(Transform&, const glm::vec3& amount)> start;
    std::function<glm::vec3(const Transform&, const Transform& rest)> offset;
    // Passed to start and also used as the limit for the offsets. Punch tests normalize it, so it
    // must not be zero; shake tests compare it with absolute values, so no axis may be negative.
    glm::vec3 amount;
};

constexpr float kDuration = 1.0f;
// Fine enough to sample the swings: 1 / 0.02 gives 50 offsets for a run.
constexpr float kStep = 0.02f;

glm::vec3 PositionOffset(const Transform& moved, const Transform& rest) {
    return moved.LocalPosition() - rest.LocalPosition();
}
glm::vec3 ScaleOffset(const Transform& moved, const Transform& rest) {
    return moved.LocalScale() - rest.LocalScale();
}
// The turn from the rest, as Euler degrees in (-180, 180].
glm::vec3 RotationOffset(const Transform& moved, const Transform& rest) {
    // Multiplying by the inverse of the rest gives the turn in the rest's own axes. A punch about
    // z then shows in z alone, though the rest pose is itself turned about three axes; subtracting
    // Euler angles would mix them.
    glm::vec3 degrees = Transform::ToEuler(glm::inverse(rest.LocalRotation()) * moved.LocalRotation());
    for (int i = 0; i < 3; ++i) {
        // A small swing backwards can read as 352 degrees; it becomes -8, so its sign and size can
        // be compared with the amount.
        if (degrees[i] > 180.0f)
            degrees[i] -= 360.0f;
    }
    return degrees;
}

class WobbleFixture : public TweenFixture, public ::testing::WithParamInterface<Channel> {
protected:
    WobbleFixture() {
        // Both transforms get the same pose, and it is not the identity, so a wobble that came
        // back to zero instead of to its start would be noticed. The references are declared
        // further down but are bound before this body runs.
        for (Transform* pose : {&moved, &rest}) {
            pose->SetLocalPosition({1.0f, 2.0f, 3.0f});
            pose->SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
            pose->SetLocalScale({1.0f, 2.0f, 1.0f});
        }
    }

    // Runs the wobble to its end; returns the offsets seen on the way.
    std::vector<glm::vec3> Run(tween::Tween wobble) {
        std::vector<glm::vec3> offsets;
        int completions = 0;
        // The callback refers to a local counter, so the tween has to complete inside this
        // function.
        wobble.OnComplete([&] { ++completions; });
        // The cast cuts off decimals; adding a half first rounds to the nearest count, here 50.
        const int frames = static_cast<int>(kDuration / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kStep);
            // Read after the frame, so the first entry already shows movement and the last one is
            // the final pose.
            offsets.push_back(GetParam().offset(moved, rest));
        }
        EXPECT_EQ(completions, 1);
        return offsets;
    }

    // Position and scale must match to the bit, which requires the wobble to write the start value
    // back at its end. Rotation gets a tiny tolerance because it is compared through an angle.
    void ExpectBackAtRest() const {
        EXPECT_EQ(moved.LocalPosition(), rest.LocalPosition());
        EXPECT_EQ(moved.LocalScale(), rest.LocalScale());
        EXPECT_LT(DegreesBetween(moved.LocalRotation(), rest.LocalRotation()), 1e-4f);
    }

    Transform& moved = Make("moved").GetTransform();
    Transform& rest = Make("rest").GetTransform();
};

// Turns the channel's name into the test's suffix, so names must be unique within a suite and made
// of letters, digits or underscores.
const auto kChannelName = [](const auto& info) { return std::string(info.param.name); };

// A value behind a getter and a setter, as an interface element's anchored position is punched.
tween::Tween PunchByHand(Transform& transform, const glm::vec3& punch, int vibrato, float elasticity = 1.0f) {
    // The callbacks run in later frames and carry a copy of this pointer; capturing `transform` by
    // value would copy the transform and move the copy.
    Transform* const bound = &transform;
    return tween::Punch([bound] { return bound->LocalPosition(); },
                        [bound](glm::vec3 position) { bound->SetLocalPosition(position); }, punch, kDuration,
                        vibrato, elasticity)
        .SetTarget(transform);
}

class PunchTest : public WobbleFixture {};

TEST_P(PunchTest, SwingsTowardThePunchFirstAndEndsExactlyAtTheStart) {
    const Channel& channel = GetParam();
    const glm::vec3 direction = glm::normalize(channel.amount);
    const std::vector<glm::vec3> offsets =
        Run(channel.start(moved, channel.amount).SetEase(tween::Ease::Linear));
    ExpectBackAtRest();

    // The sign of the dot product tells the side: the first step must already go with the punch,
    // not against it.
    EXPECT_GT(glm::dot(offsets.front(), direction), 0.0f);
    float farthest = 0.0f;
    float farthestBack = 0.0f;
    for (const glm::vec3& offset : offsets) {
        const float along = glm::dot(offset, direction);
        farthest = std::max(farthest, along);
        farthestBack = std::min(farthestBack, along);
        // The whole length is limited, not only the part along the punch, so drifting sideways
        // would count too. The factor leaves 0.1 percent for rounding.
        EXPECT_LE(glm::length(offset), glm::length(channel.amount) * 1.001f);
    }
    // For the 50 unit position punch this asks for more than 25 forward, and the next check for
    // more than 12.5 backward.
    EXPECT_GT(farthest, 0.5f * glm::length(channel.amount));
    EXPECT_LT(farthestBack, -0.25f * glm::length(channel.amount));  // full elasticity swings through
}

TEST_P(PunchTest, WithoutElasticityNeverSwingsPastTheStart) {
    const Channel& channel = GetParam();
    const glm::vec3 direction = glm::normalize(channel.amount);
    moved.SetLocalScale(rest.LocalScale());
    tween::Tween punch;
    const std::string name = channel.name;
    // A channel's start function takes no elasticity, so the tween is built here by name. A new
    // channel needs its own branch, or it falls through to the scale punch.
    if (name == "Position")
        punch = tween::PunchPosition(moved, channel.amount, kDuration, 10, 0.0f);
    else if (name == "AnyValue")
        punch = PunchByHand(moved, channel.amount, 10, 0.0f);
    else if (name == "Rotation")
        punch = tween::PunchRotation(moved, channel.amount, kDuration, 10, 0.0f);
    else
        punch = tween::PunchScale(moved, channel.amount, kDuration, 10, 0.0f);
    // With elasticity 0 the backward half of the swing is gone, so no offset may point against the
    // punch beyond rounding.
    for (const glm::vec3& offset : Run(punch))
        EXPECT_GE(glm::dot(offset, direction), -1e-3f);
    ExpectBackAtRest();
}

// The channels leave elasticity at its default and differ in axis and size, which is why the
// test's limits are fractions of the amount. The 20 degree rotation stays far below 180, where the
// sign of an offset would flip.
INSTANTIATE_TEST_SUITE_P(Punch, PunchTest,
                         ::testing::Values(Channel{"Position",
                                                   [](Transform& t, const glm::vec3& punch) {
                                                       return tween::PunchPosition(t, punch, kDuration, 5);
                                                   },
                                                   PositionOffset, glm::vec3(50.0f, 0.0f, 0.0f)},
                                           Channel{"AnyValue",
                                                   [](Transform& t, const glm::vec3& punch) {
                                                       return PunchByHand(t, punch, 5);
                                                   },
                                                   PositionOffset, glm::vec3(0.0f, 30.0f, 0.0f)},
                                           Channel{"Rotation",
                                                   [](Transform& t, const glm::vec3& punch) {
                                                       return tween::PunchRotation(t, punch, kDuration, 5);
                                                   },
                                                   RotationOffset, glm::vec3(0.0f, 0.0f, 20.0f)},
                                           Channel{"Scale",
                                                   [](Transform& t, const glm::vec3& punch) {
                                                       return tween::PunchScale(t, punch, kDuration, 5);
                                                   },
                                                   ScaleOffset, glm::vec3(0.5f, 0.5f, 0.5f)}),
                         kChannelName);

class ShakeTest : public WobbleFixture {};

TEST_P(ShakeTest, StaysWithinItsStrengthCrossesTheStartAndEndsExactlyThere) {
    const Channel& channel = GetParam();
    const std::vector<glm::vec3> offsets = Run(channel.start(moved, channel.amount));
    ExpectBackAtRest();

    int crossings = 0;
    // Starts at zero, so the first offset gives a dot product of 0 and is not counted as a
    // crossing.
    glm::vec3 previous(0.0f);
    glm::vec3 farthest(0.0f);
    for (const glm::vec3& offset : offsets) {
        for (int axis = 0; axis < 3; ++axis) {
            // The fixed 1e-4 matters for an axis with strength 0, where the scaled limit is 0 as
            // well. For a strength of 0.5 the limit is 0.5006.
            EXPECT_LE(std::abs(offset[axis]), channel.amount[axis] * 1.001f + 1e-4f) << "axis " << axis;
            farthest[axis] = std::max(farthest[axis], std::abs(offset[axis]));
        }
        // A negative dot product means that the offset now points to the opposite side: (0.3, 0.1)
        // followed by (-0.2, 0.05) gives -0.055.
        if (glm::dot(offset, previous) < 0.0f)
            ++crossings;
        // Offsets of zero are passed over, so a frame that lands exactly on the start does not
        // hide the crossing around it.
        if (glm::length(offset) > 0.0f)
            previous = offset;
    }
    EXPECT_GE(crossings, 3);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with strength must really be used, reaching over a fifth of it; an axis without
        // strength must stay still.
        if (channel.amount[axis] > 0.0f)
            EXPECT_GT(farthest[axis], 0.2f * channel.amount[axis]) << "axis " << axis;
        else
            EXPECT_NEAR(farthest[axis], 0.0f, 1e-3f) << "axis " << axis;
    }
}

TEST_P(ShakeTest, StandsStillWhileGameTimeIsStopped) {
    const Channel& channel = GetParam();
    channel.start(moved, channel.amount);
    Frames(5, kStep);
    const glm::vec3 held = channel.offset(moved, rest);
    // Frames go on running after this, but with no game time passing. The five before it put the
    // wobble 0.1 seconds in, so it is stopped in the middle.
    engine.Time().SetTimeScale(0.0f);
    Frames(5, kStep);
    EXPECT_EQ(channel.offset(moved, rest), held);
}

// Position has three different strengths, one of them 0, and rotation shakes one axis only, so a
// shake that used a single strength for the three axes would break the limits.
INSTANTIATE_TEST_SUITE_P(Shake, ShakeTest,
                         ::testing::Values(Channel{"Position",
                                                   [](Transform& t, const glm::vec3& strength) {
                                                       return tween::ShakePosition(t, strength, kDuration);
                                                   },
                                                   PositionOffset, glm::vec3(0.5f, 0.25f, 0.0f)},
                                           // As a door holds it: a settings record with its own curve.
                                           Channel{"Rotation",
                                                   [](Transform& t, const glm::vec3& strength) {
                                                       return tween::ShakeRotation(
                                                           t,
                                                           tween::ShakeSettings{strength, kDuration, 12, true,
                                                                                tween::Ease::Linear});
                                                   },
                                                   RotationOffset, glm::vec3(0.0f, 8.0f, 0.0f)},
                                           Channel{"Scale",
                                                   [](Transform& t, const glm::vec3& strength) {
                                                       return tween::ShakeScale(t, strength, kDuration, 10,
                                                                                false);
                                                   },
                                                   ScaleOffset, glm::vec3(0.2f, 0.2f, 0.2f)}),
                         kChannelName);

}  // namespace
}  // namespace tween_test
