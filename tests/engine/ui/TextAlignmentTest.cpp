/*
 * Checks text alignment from the anchor setting to the glyphs and the drawn item. An anchor
 * becomes a pair of fractions, across and up, that say how the room left over in the box is shared
 * out. The font's layout places the glyphs by them, and the collector copies them into the item to
 * draw. The first suite runs over nine anchors, and the rest cover an unknown value, lines of
 * unequal length, and loading from scene data.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

namespace render = engine::render;
namespace ui = engine::ui;

// An anchor with its name, used in test names and messages, and the fractions it should give:
// (0,0) is the lower left and (1,1) the upper right.
struct Placement {
    ui::TextAnchor anchor;
    const char* name;
    glm::vec2 fractions;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Placement. Without
// it a failure would print the raw bytes.
void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

class TextAlignmentTest : public ::testing::TestWithParam<Placement> {};

// The glyphs' box in the text's box of 400 x 200 at the origin: where it sits across and up, as the
// share of the room left over (0 hugging the left or bottom edge, 1 the right or top).
TEST_P(TextAlignmentTest, TheLinesSitWhereTheAnchorSaysInTheRoomLeftOver) {
    const Placement& placement = GetParam();
    EXPECT_EQ(ui::AnchorFractions(placement.anchor), placement.fractions);

    std::string error;
    const auto font = render::FontAtlas::Load(render::FontAtlas::kDefaultFont, error);
    ASSERT_TRUE(font) << error;
    const glm::vec2 box{400, 200};
    const auto glyphs = font->Layout("Hide\nNow", 24.0f, {0, 0}, box, placement.fractions);
    // Four letters and three; the line break makes no glyph.
    ASSERT_EQ(glyphs.size(), 7u);
    // Start beyond any real glyph in both directions, so that the first one replaces both.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const render::GlyphQuad& glyph : glyphs) {
        low = glm::min(low, glyph.min);
        high = glm::max(high, glyph.max);
    }
    // Glyph boxes stand a little inside the advance and the line height: a few pixels of slack.
    const glm::vec2 room = box - (high - low);
    // With the fraction 1 the glyphs' left edge is at the end of the spare room, which puts their
    // right edge at the box's right edge. The height gets more slack than the width.
    EXPECT_NEAR(low.x / room.x, placement.fractions.x, 0.04f) << "across";
    EXPECT_NEAR(low.y / room.y, placement.fractions.y, 0.1f) << "up and down";
}

// The last argument names the instances by anchor. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignmentTest,
                         ::testing::Values(Placement{ui::TextAnchor::UpperLeft, "UpperLeft", {0, 1}},
                                           Placement{ui::TextAnchor::UpperCenter, "UpperCenter", {0.5f, 1}},
                                           Placement{ui::TextAnchor::UpperRight, "UpperRight", {1, 1}},
                                           Placement{ui::TextAnchor::MiddleLeft, "MiddleLeft", {0, 0.5f}},
                                           Placement{
                                               ui::TextAnchor::MiddleCenter, "MiddleCenter", {0.5f, 0.5f}},
                                           Placement{ui::TextAnchor::MiddleRight, "MiddleRight", {1, 0.5f}},
                                           Placement{ui::TextAnchor::LowerLeft, "LowerLeft", {0, 0}},
                                           Placement{ui::TextAnchor::LowerCenter, "LowerCenter", {0.5f, 0}},
                                           Placement{ui::TextAnchor::LowerRight, "LowerRight", {1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number outside the enum must still give usable fractions, here the middle of the box.
TEST(TextAlignmentDataTest, AnUnknownAnchorValueIsCentred) {
    EXPECT_EQ(ui::AnchorFractions(static_cast<ui::TextAnchor>(42)), glm::vec2(0.5f));
}

TEST(TextAlignmentDataTest, EachLineOfABlockIsAlignedOnItsOwn) {
    std::string error;
    const auto font = render::FontAtlas::Load(render::FontAtlas::kDefaultFont, error);
    ASSERT_TRUE(font) << error;
    // A long line and a short one, right aligned: both end at the right edge.
    const auto glyphs = font->Layout("Basement\nKey", 24.0f, {0, 0}, {400, 200}, {1, 0.5f});
    ASSERT_EQ(glyphs.size(), 11u);
    // Glyphs 0 to 7 are "Basement" and 8 to 10 are "Key", so this compares the last letter of each
    // line. The slack is for letters that end at different distances from their advance.
    EXPECT_NEAR(glyphs[7].max.x, glyphs[10].max.x, 3.0f);
    // Moving the block as one would leave both lines starting at the same x.
    EXPECT_GT(glyphs[8].min.x, glyphs[0].min.x + 40.0f) << "the short line starts further right";
}

class TextItemTest : public ui_test::UiFixture {};

TEST_F(TextItemTest, TheDrawnTextCarriesItsAlignmentFromSceneData) {
    engine::data::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    const engine::data::ComponentType* type = types.FindComponent("Text");
    ASSERT_NE(type, nullptr);
    engine::Component& component = type->add(Element("Label", canvas).GetGameObject());
    // No id scope is given, as the fields read here hold no references.
    engine::data::ReadContext context("test.json", nullptr, types);
    type->fields.ReadAll(type->self(component), {{"text", "ver 0.1.0"}, {"alignment", "LowerRight"}},
                         context);
    ASSERT_EQ(context.Errors(), 0);
    auto& text = dynamic_cast<ui::Text&>(component);
    EXPECT_EQ(text.Alignment(), ui::TextAnchor::LowerRight);

    const std::vector<render::UiItem> items = render::CollectInterface(engine.GetWorld());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, render::UiItem::Kind::Text);
    // Across at the right edge, up at the bottom: LowerRight as fractions.
    EXPECT_EQ(items[0].textAlign, glm::vec2(1, 0));
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
    // Collected afresh, so the item has to show the alignment set just before.
    EXPECT_EQ(render::CollectInterface(engine.GetWorld())[0].textAlign, glm::vec2(0.5f)) << "the default";
}

}  // namespace
