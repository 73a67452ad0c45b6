/*
 * Covers per-renderer property overrides, first as a plain container and then through drawn
 * frames. Property names are turned into integer identifiers, a block stores values under them,
 * and a renderer given a block has those values replace its own when its draw item is built. The
 * renderer's own fields stay as they were.
 */
#include <gtest/gtest.h>

#include "engine/render/MaterialPropertyBlock.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

namespace render = engine::render;
using render::MaterialPropertyBlock;

TEST(MaterialPropertyBlockTest, ANameKeepsItsIdentifierAndABlockKeepsOneValueAProperty) {
    const int color = MaterialPropertyBlock::PropertyToID("_EmissionColor");
    const int tint = MaterialPropertyBlock::PropertyToID("_Tint");
    EXPECT_NE(color, tint);
    EXPECT_EQ(MaterialPropertyBlock::PropertyToID("_EmissionColor"), color);

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    block.SetColor(color, {1, 0, 0, 1});
    // The same property again: the later value replaces the first instead of being added beside
    // it.
    block.SetColor(color, {0, 1, 0, 1});
    block.SetFloat(tint, 0.5f);
    EXPECT_EQ(block.GetColor(color), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(block.GetFloat(tint), 0.5f);
    EXPECT_EQ(block.GetColor(tint), std::nullopt) << "colours and floats apart";
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
}

class MaterialPropertyBlockDrawTest : public render_test::RenderFixture {};

// The block lays its emission colour and intensity over one renderer's own values, as it is drawn.
TEST_F(MaterialPropertyBlockDrawTest, APropertyBlockChangesTheDrawnEmissionOfItsRendererAlone) {
    render::MeshRenderer& garland = AddMesh("Garland", {0, 0, -5});
    render::MeshRenderer& neighbour = AddMesh("Neighbour", {1, 0, -5});
    garland.emission = neighbour.emission = {0.5f, 0.25f, 0, 1};
    // Runs a new frame at each call and returns both emissions by value, garland first, so blocks
    // set just before it are taken into account.
    const auto emissions = [&] {
        const render::CameraView& view = Frame().cameras.at(0);
        return std::make_pair(view.items.at(0).emission, view.items.at(1).emission);
    };
    MaterialPropertyBlock block;
    garland.GetPropertyBlock(block);
    // No colour is in the block, so the garland's own emission is scaled: 2 * (0.5, 0.25, 0) = (1,
    // 0.5, 0).
    block.SetFloat(MaterialPropertyBlock::PropertyToID(MaterialPropertyBlock::kEmissionIntensity), 2.0f);
    garland.SetPropertyBlock(block);
    EXPECT_EQ(emissions(), std::make_pair(glm::vec3(1, 0.5f, 0), glm::vec3(0.5f, 0.25f, 0)));

    // The intensity of 2 set earlier comes back with the block, so blue is drawn as (0, 0, 2).
    garland.GetPropertyBlock(block);
    block.SetColor(MaterialPropertyBlock::PropertyToID(MaterialPropertyBlock::kEmissionColor), {0, 0, 1, 1});
    garland.SetPropertyBlock(block);
    EXPECT_EQ(emissions(), std::make_pair(glm::vec3(0, 0, 2), glm::vec3(0.5f, 0.25f, 0)));
    EXPECT_EQ(garland.emission, glm::vec4(0.5f, 0.25f, 0, 1)) << "the shared value stays";

    // An empty block takes away both overrides at once.
    garland.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_EQ(emissions().first, glm::vec3(0.5f, 0.25f, 0));
}

}  // namespace
