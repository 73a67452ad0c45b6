/*
 * Checks the arithmetic that turns a camera's screen point into a pointer's position and angle,
 * without an engine or a scene. Place() is tested as a whole, then the steps behind it: the
 * in-view test, the off-screen offset from the centre, and the clamp to the margins with its cut
 * to whole pixels. Distances are in pixels and angles in radians, counted from +x.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/pointer/OnScreenPointerMath.h"

namespace ui_test {
namespace {

using Quorvane::UI::OnScreenPointerMath;
using Quorvane::UI::PointerLayout;
using Quorvane::UI::ScreenSize;

constexpr ScreenSize kFullHd{1920, 1080};
constexpr float kPi = std::numbers::pi_v<float>;

TEST(OnScreenPointerMathTest, EachScreenPointLandsWhereThePointerBelongs) {
    struct Case {
        std::string name;
        ScreenSize screen;
        PointerLayout layout;
        glm::vec3 point;  // the camera's screen point, z the depth in front
        bool inScreen;
        float angle;
        glm::vec2 position;
    };
    // On the 1920 x 1080 screen these margins leave x from 96 to 1824 and y from 86.4 to 993.6;
    // the cut then turns 86.4 into 86.
    const PointerLayout edges{{0.05f, 0.08f}, false, 0.5f};
    // The circle's radius is 0.5 of half the height, 0.5 * 540 = 270. On the diagonal each axis
    // gets 270 * 0.7071 = 190.9, so (960, 540) becomes (1150.9, 730.9), cut to (1150, 730).
    const PointerLayout circle{{0.0f, 0.0f}, true, 0.5f};
    // A point behind the camera is mirrored through the centre before its angle is taken: (700,
    // 540) is 260 left of the centre, becomes 260 right, and gives angle 0. At depth 0 there is no
    // mirroring, so (1500, 540) also gives 0 and not pi.
    const Case cases[] = {
        {"ahead, in view, cut to whole pixels",
         kFullHd,
         edges,
         {960.7f, 540.9f, 5.0f},
         true,
         0.0f,
         {960, 540}},
        {"in view near the edge keeps inside the margin",
         kFullHd,
         edges,
         {1900, 20, 5},
         true,
         0.0f,
         {1824, 86}},
        {"right and out of view sits on the right edge band",
         kFullHd,
         edges,
         {2500, 540, 5},
         false,
         0.0f,
         {1824, 540}},
        {"behind on the right: mirrored to the left, then turned back",
         kFullHd,
         edges,
         {700, 540, -5},
         false,
         0.0f,
         {1824, 540}},
        {"behind and mirrored below: points up", kFullHd, circle, {960, 100, -5}, false, kPi / 2, {960, 810}},
        {"out to the left points left, a little up",
         kFullHd,
         edges,
         {-300, 600, 5},
         false,
         std::atan2(60.0f, -1260.0f),
         {96, 722}},
        {"circle mode: 270 px from the centre", kFullHd, circle, {2500, 540, 5}, false, 0.0f, {1230, 540}},
        {"circle mode on the diagonal", kFullHd, circle, {1960, 1540, 5}, false, kPi / 4, {1150, 730}},
        {"odd screen sizes take integer halves",
         {1921, 1081},
         circle,
         {2500, 540, 5},
         false,
         0.0f,
         {1230, 540}},
        {"x = 0 is out of view", kFullHd, circle, {0, 540, 5}, false, kPi, {690, 540}},
        {"y on the top edge is out of view", kFullHd, circle, {960, 1080, 5}, false, kPi / 2, {960, 810}},
        {"depth 0 is out of view and not mirrored",
         kFullHd,
         circle,
         {1500, 540, 0},
         false,
         0.0f,
         {1230, 540}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto placement = OnScreenPointerMath::Place(test.point, test.screen, test.layout);
        EXPECT_EQ(placement.isPointerInScreen, test.inScreen);
        // The tolerance is tight enough to tell the halves of an odd screen apart: with a centre
        // at y = 540.5 instead of 540, the 1921 x 1081 case would give about -0.0003 rather than
        // 0.
        EXPECT_NEAR(placement.angle, test.angle, 1e-5f);
        // Exact comparison works because positions are cut to whole numbers.
        EXPECT_EQ(placement.position, test.position);
    }
}

TEST(OnScreenPointerMathTest, InViewMeansInFrontAndStrictlyInsideTheScreen) {
    struct Case {
        glm::vec3 point;
        bool inScreen;
    };
    // The borders themselves count as outside, on all four sides, and so does depth 0; a depth of
    // 0.01 is already in front.
    const Case cases[] = {{{1, 1, 0.01f}, true},   {{0, 540, 5}, false},         {{1920, 540, 5}, false},
                          {{960, 0, 5}, false},    {{960, 1080, 5}, false},      {{960, 540, 0}, false},
                          {{960, 540, -1}, false}, {{1919.9f, 1079.9f, 1}, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.point.x) + ", " + ::testing::PrintToString(test.point.y) +
                     ", " + ::testing::PrintToString(test.point.z));
        EXPECT_EQ(OnScreenPointerMath::IsPointerInScreen(test.point, kFullHd), test.inScreen);
    }
}

TEST(OnScreenPointerMathTest, TheOffScreenRadiusIsFarOutsideOrOnTheCircle) {
    // The result is an offset from the centre, not a screen position. Without the circle its
    // length is twice the width, 2 * 1920 = 3840, far enough for the clamp to pull the pointer
    // back to an edge.
    const glm::vec2 far =
        OnScreenPointerMath::PositionPointerObjectOffScreen(kPi, kFullHd, PointerLayout{{0, 0}, false, 0.5f});
    // The sine and cosine of a rounded pi are not exactly zero, and a radius of 3840 enlarges the
    // difference, hence a tolerance.
    EXPECT_NEAR(far.x, -3840.0f, 1e-3f);
    EXPECT_NEAR(far.y, 0.0f, 1e-3f);
    const glm::vec2 small = OnScreenPointerMath::PositionPointerObjectOffScreen(
        kPi / 2, kFullHd, PointerLayout{{0, 0}, true, 0.25f});
    EXPECT_NEAR(small.x, 0.0f, 1e-3f);
    EXPECT_NEAR(small.y, 135.0f, 1e-3f);
}

TEST(OnScreenPointerMathTest, ClampingCutsTowardZero) {
    // Margins below zero let the pointer past the edge, where the cut goes up, not down.
    const glm::vec2 cut = OnScreenPointerMath::ClampToOffsetBounds(-10.7f, 300.9f, kFullHd, {-0.1f, 0.0f});
    EXPECT_EQ(cut, glm::vec2(-10.0f, 300.0f));
}

TEST(OnScreenPointerMathTest, MarginsOfHalfTheScreenOrMoreHoldThePointerAtTheCentre) {
    struct Case {
        glm::vec2 margins;
        glm::vec2 point;
        glm::vec2 expected;
    };
    // Each axis is treated alone. A margin of 0.7 puts the lower x bound at 1344 and the upper at
    // 576; such crossed bounds give the centre, 960. With {0.9, 0.1} x is centred while y = 50 is
    // still raised to its bound of 108.
    const Case cases[] = {
        {{0.7f, 0.6f}, {100, 1000}, {960, 540}}, {{0.7f, 0.6f}, {1800, 50}, {960, 540}},
        {{0.5f, 0.5f}, {1800, 50}, {960, 540}},  {{0.9f, 0.1f}, {1800, 50}, {960, 108}},
        {{0.1f, 2.0f}, {50, 700}, {192, 540}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.margins.x) + ", " +
                     ::testing::PrintToString(test.margins.y));
        EXPECT_EQ(OnScreenPointerMath::ClampToOffsetBounds(test.point.x, test.point.y, kFullHd, test.margins),
                  test.expected);
    }
    const auto placement =
        OnScreenPointerMath::Place({2500, 540, 5}, kFullHd, PointerLayout{{0.8f, 0.8f}, false, 0.5f});
    EXPECT_EQ(placement.position, glm::vec2(960, 540)) << "off screen as well";
}

}  // namespace
}  // namespace ui_test
