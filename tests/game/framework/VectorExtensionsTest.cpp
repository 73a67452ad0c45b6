/*
 * Checks vector helpers that floor, round, and convert between the XZ plane and space. Flooring
 * and rounding run as tables of named cases, where each row becomes its own test; the conversions
 * are checked directly with small literals. The helpers return new values and are called without
 * any set-up or shared state.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/framework/extensions/VectorExtensions.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::VectorExtensions;

struct FloorCase {
    const char* name;
    glm::vec3 value;
    float offset;
    glm::ivec3 expected;
};

class VectorExtensionsFloorTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(VectorExtensionsFloorTest, FloorsTowardsMinusInfinity) {
    const FloorCase& c = GetParam();
    // A zero offset selects the overload without an offset, so both overloads are covered by one
    // table.
    const glm::ivec3 floored = c.offset == 0.0f ? VectorExtensions::FloorToVector3Int(c.value)
                                                : VectorExtensions::FloorToVector3Int(c.value, c.offset);
    EXPECT_EQ(floored, c.expected);
}

// The offset is added before flooring: -0.5 + 0.5 gives 0, while 0.25 - 0.5 = -0.25 goes down to
// -1. Values too large for an int stop at its limits, and NaN becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Values, VectorExtensionsFloorTest,
    ::testing::Values(FloorCase{"NegativeHalfGoesDown", {-0.5f, 1.5f, 2.0f}, 0.0f, {-1, 1, 2}},
                      FloorCase{"NegativeWholeStays", {-2.0f, -0.0f, -1.0001f}, 0.0f, {-2, 0, -2}},
                      FloorCase{"OffsetBeforeFlooring", {-0.5f, 1.5f, 2.0f}, 0.5f, {0, 2, 2}},
                      FloorCase{"NegativeOffset", {0.25f, 1.0f, 3.75f}, -0.5f, {-1, 0, 3}},
                      FloorCase{"SaturatesBeyondTheIntegers",
                                {1e20f, -1e20f, std::numeric_limits<float>::quiet_NaN()},
                                0.0f,
                                {std::numeric_limits<int>::max(), std::numeric_limits<int>::lowest(), 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// digits counts the decimal places kept; 0 rounds to whole numbers.
struct RoundCase {
    const char* name;
    glm::vec3 value;
    int digits;
    glm::vec3 expected;
};

class VectorExtensionsRoundTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(VectorExtensionsRoundTest, RoundsAMidpointToTheEvenNeighbour) {
    const glm::vec3 rounded = VectorExtensions::Round(GetParam().value, GetParam().digits);
    // The float comparison allows a few units in the last place and treats -0 as equal to 0, so
    // -0.5 may round to a zero of either sign.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(rounded[i], GetParam().expected[i]) << "component " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Values, VectorExtensionsRoundTest,
    ::testing::Values(
        // 0.125 is exact in binary: a true midpoint, going down to the even 0.12.
        RoundCase{"ExactMidpointToTwoDigits", {0.125f, 0.5f, 1.5f}, 2, {0.12f, 0.5f, 1.5f}},
        RoundCase{"MidpointsToWholeNumbers", {0.5f, 1.5f, 2.5f}, 0, {0.0f, 2.0f, 2.0f}},
        RoundCase{"NegativeMidpoints", {-0.5f, -1.5f, -2.5f}, 0, {0.0f, -2.0f, -2.0f}},
        // 2.675 is stored just below itself, so it is no midpoint; 0.375 is one and goes up to 0.38.
        RoundCase{"StoredValueDecides", {2.675f, 0.375f, 0.135f}, 2, {2.67f, 0.38f, 0.14f}},
        RoundCase{"OffMidpoint", {1.26f, -3.14159f, 7.0f}, 1, {1.3f, -3.1f, 7.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorExtensionsTest, RoundsAQuaternionsFourComponentsWithoutRenormalising) {
    const glm::quat q(0.125f, 0.333f, 0.5f, 0.875f);  // w, x, y, z
    const glm::quat rounded = VectorExtensions::Round(q, 1);
    // The rounded squares add up to 0.01 + 0.09 + 0.25 + 0.81 = 1.16, so a renormalised result
    // would fail these checks.
    EXPECT_FLOAT_EQ(rounded.w, 0.1f);
    EXPECT_FLOAT_EQ(rounded.x, 0.3f);
    EXPECT_FLOAT_EQ(rounded.y, 0.5f);
    EXPECT_FLOAT_EQ(rounded.z, 0.9f);
}

TEST(VectorExtensionsTest, MovesBetweenThePlaneAndSpace) {
    const glm::vec3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(VectorExtensions::XZ(v), glm::vec2(1.0f, 3.0f));
    EXPECT_EQ(VectorExtensions::ToVector2(v), glm::vec2(1.0f, 3.0f));
    EXPECT_EQ(VectorExtensions::X0Z({4.0f, 5.0f}), glm::vec3(4.0f, 0.0f, 5.0f));
    // The second argument becomes the height y, and the plane's second component becomes z.
    EXPECT_EQ(VectorExtensions::ToVector3({4.0f, 5.0f}, 6.0f), glm::vec3(4.0f, 6.0f, 5.0f));
    EXPECT_EQ(VectorExtensions::AddY(v, 0.5f), glm::vec3(1.0f, 2.5f, 3.0f));
    EXPECT_EQ(VectorExtensions::SetZ(v, -1.0f), glm::vec3(1.0f, 2.0f, -1.0f));
}

}  // namespace
}  // namespace framework_test
