/*
 * Checks the force that an explosion puts on a 2D body, by recording what the body is handed
 * instead of simulating any motion. A table keeps the strength and the centre fixed and varies the
 * body's place, the radius and the upward tilt. A last test leaves out the optional arguments to
 * pin their defaults.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "game/framework/extensions/Body2DExtensions.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::Body2DExtensions;
using Pellrune::Tools::Extensions::Body2DForceMode;
using Pellrune::Tools::Extensions::IBody2D;

// Stays where it was put and keeps each force with its mode at the same index, so a test reads
// exactly what was computed.
class RecordingBody final : public IBody2D {
public:
    explicit RecordingBody(glm::vec2 position) : _position(position) {}
    glm::vec2 Position() const override { return _position; }
    void AddForce(const glm::vec2& force, Body2DForceMode mode) override {
        forces.push_back(force);
        modes.push_back(mode);
    }

    std::vector<glm::vec2> forces;
    std::vector<Body2DForceMode> modes;

private:
    glm::vec2 _position;
};

struct ExplosionCase {
    const char* name;
    glm::vec2 body;
    float radius;
    // Added to the y of the offset from centre to body before it is normalised, so it turns the
    // push without changing the distance used for falloff.
    float upwardsModifier;
    glm::vec2 expected;
};

class Body2DExtensionsExplosionTest : public ::testing::TestWithParam<ExplosionCase> {};

// Force 10 from an explosion at (1, 1).
TEST_P(Body2DExtensionsExplosionTest, PushesAwayWithLinearFalloff) {
    const ExplosionCase& c = GetParam();
    RecordingBody body(c.body);
    Body2DExtensions::AddExplosionForce(body, 10.0f, {1.0f, 1.0f}, c.radius, c.upwardsModifier,
                                        Body2DForceMode::Impulse);

    // Exactly one force is expected in every case: a body out of reach is still handed a force, of
    // zero.
    ASSERT_EQ(body.forces.size(), 1u);
    EXPECT_EQ(body.modes[0], Body2DForceMode::Impulse);
    // A zero offset or a zero radius would divide zero by zero if it were not handled apart.
    EXPECT_FALSE(std::isnan(body.forces[0].x) || std::isnan(body.forces[0].y));
    EXPECT_NEAR(body.forces[0].x, c.expected.x, 1e-5f);
    EXPECT_NEAR(body.forces[0].y, c.expected.y, 1e-5f);
}

// The force is 10 * (1 - distance / radius) along the direction. Halfway: distance 3 of 6 gives 5.
// Beyond: distance 10 of 6 would give a negative factor, a pull inwards, so it is held at 0.
// Tilted: offset (3, 0) becomes (3, 4), the falloff 1 - 3/4 leaves 2.5, and the result is (1.5,
// 2). Cancelled: offset (0, -1) plus a tilt of 1 is zero, so there is no direction to push in.
INSTANTIATE_TEST_SUITE_P(
    Cases, Body2DExtensionsExplosionTest,
    ::testing::Values(
        ExplosionCase{"HalfwayGetsHalf", {4.0f, 1.0f}, 6.0f, 0.0f, {5.0f, 0.0f}},
        ExplosionCase{"ExactlyAtTheRadiusGetsNothing", {1.0f, 7.0f}, 6.0f, 0.0f, {0.0f, 0.0f}},
        ExplosionCase{"BeyondTheRadiusGetsNothing", {-9.0f, 1.0f}, 6.0f, 0.0f, {0.0f, 0.0f}},
        // Tilted to (3, 4) / 5, while the falloff keeps the untilted distance 3.
        ExplosionCase{"UpwardsTiltsTheDirectionOnly", {4.0f, 1.0f}, 4.0f, 4.0f, {1.5f, 2.0f}},
        ExplosionCase{"UpwardsAtTheRadiusStillNothing", {4.0f, 1.0f}, 3.0f, 4.0f, {0.0f, 0.0f}},
        ExplosionCase{"AtTheCentreUpwardsPushesStraightUp", {1.0f, 1.0f}, 6.0f, 2.0f, {0.0f, 10.0f}},
        ExplosionCase{"AtTheCentreWithoutUpwardsHasNoDirection", {1.0f, 1.0f}, 6.0f, 0.0f, {0.0f, 0.0f}},
        ExplosionCase{"TiltCancellingTheOffsetHasNoDirection", {1.0f, 0.0f}, 6.0f, 1.0f, {0.0f, 0.0f}},
        ExplosionCase{"NoRadiusReachesNothing", {1.0f, 1.0f}, 0.0f, 1.0f, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The body is 2 below the centre with radius 4, so 8 * (1 - 2/4) = 4 pushes it straight down; a
// default tilt other than 0 would change that.
TEST(Body2DExtensionsTest, DefaultsToAnUntiltedForce) {
    RecordingBody body({0.0f, -2.0f});
    Body2DExtensions::AddExplosionForce(body, 8.0f, {0.0f, 0.0f}, 4.0f);
    ASSERT_EQ(body.forces.size(), 1u);
    EXPECT_EQ(body.modes[0], Body2DForceMode::Force);
    EXPECT_NEAR(body.forces[0].x, 0.0f, 1e-6f);
    EXPECT_NEAR(body.forces[0].y, -4.0f, 1e-6f);
}

}  // namespace
}  // namespace framework_test
