/*
 * Pins layer constants to fixed numbers with one parameterised test, run once for each row of the
 * table at the end. A row pairs a constant with the literal it must equal, so moving a constant
 * fails the row that bears its name.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "game/framework/constants/LayerConstants.h"

namespace framework_test {
namespace {

using Quorvane::Constants::LayerConstants;

struct LayerCase {
    // Becomes the test name's suffix, so it must be unique and made of plain letters and digits.
    const char* name;
    int layer;
    int number;
};

class LayerConstantsTest : public ::testing::TestWithParam<LayerCase> {};

// Scene data and its layer masks use these numbers, so they must never move.
TEST_P(LayerConstantsTest, KeepsTheNumberThatSceneMasksUse) {
    EXPECT_EQ(GetParam().layer, GetParam().number);
    // The mask is built from the constant but asked about the literal, which ties the number to
    // its mask bit too.
    EXPECT_TRUE(engine::LayerMask::Of(GetParam().layer).Contains(GetParam().number));
}

// A new constant is not covered until it gets a row here.
INSTANTIATE_TEST_SUITE_P(Layers, LayerConstantsTest,
                         ::testing::Values(LayerCase{"Default", LayerConstants::Default, 0},
                                           LayerCase{"Interact", LayerConstants::Interact, 8},
                                           LayerCase{"Item", LayerConstants::Item, 10},
                                           LayerCase{"Pushed", LayerConstants::Pushed, 12},
                                           LayerCase{"Hand", LayerConstants::Hand, 13},
                                           LayerCase{"PlaceholderFO", LayerConstants::PlaceholderFO, 14},
                                           LayerCase{"PlayerIgnore", LayerConstants::PlayerIgnore, 15},
                                           LayerCase{"Floor", LayerConstants::Floor, 22},
                                           LayerCase{"Highlight", LayerConstants::Highlight, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace framework_test
