/*
 * Checks how a Highlighter moves its meshes' objects to the highlight layer for a time, brings
 * them back, and drives an outline. Build turns a JSON description into an object, Key makes the
 * usual one with two meshes, and Seconds runs frames of real time. Tests then read the layers of
 * the child objects. Highlight and Stop share a timer and the remembered layers, while the
 * outline's colour, switch and rendering mask are handled apart from them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/player/Highlighter.h"
#include "game/player/feedback/RenderingLayerMasks.h"
#include "support/BuildObject.h"
#include "support/LogCapture.h"

namespace player_test {
namespace {

using engine::GameObject;
using engine::render::MeshRenderer;
using engine::render::Outline;
using nlohmann::json;
using Quorvane::Constants::LayerConstants;
using Quorvane::Gameplay::Highlighter;

constexpr float kStep = 0.02f;

// A key on the item layer: two meshes below a highlighter that names them and its outline.
const json kKey = {
    {"name", "Key"},
    {"id", "key"},
    {"layer", LayerConstants::Item},
    {"components",
     {{{"type", "Outline"}, {"enabled", false}, {"fields", {{"width", 4}}}},
      {{"type", "Highlighter"},
       {"fields",
        {{"_models", {{{"ref", "key/Body"}}, {{"ref", "key/Ring"}}}}, {"_outline", {{"ref", "key"}}}}}}}},
    {"children",
     {{{"name", "Body"}, {"layer", LayerConstants::Item}, {"components", {{{"type", "MeshRenderer"}}}}},
      {{"name", "Ring"}, {"layer", LayerConstants::Item}, {"components", {{{"type", "MeshRenderer"}}}}}}}};

class HighlighterTest : public ::testing::Test {
protected:
    HighlighterTest() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
    }
    // The engine is shut down while the members that its callbacks may use are still alive.
    ~HighlighterTest() override { engine.Shutdown(); }

    GameObject& Build(const json& description) {
        return test_support::BuildObject(world, resources, description);
    }
    // Builds a new key at each call, so a test keeps the reference it gets and does not call this
    // again for the same key.
    Highlighter& Key() { return *Build(kKey).GetComponent<Highlighter>(); }
    static int LayerOf(const Highlighter& highlighter, const char* child) {
        // The result of Find is used without a check, so the child must exist and still be
        // attached to the highlighter.
        return highlighter.GetTransform().Find(child)->GetGameObject().Layer();
    }
    // Frames of real time; game time moves by the time scale.
    void Seconds(float seconds) {
        // Rounds to the nearest frame, so 0.9 s is 45 frames even if the float division lands
        // slightly below.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i)
            engine.Frame(kStep);
    }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    engine::Engine engine;
    // Built on the engine, so it is declared after it and destroyed before it.
    engine::tween::TweenModule tweens{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::World& world = engine.GetWorld();
};

TEST_F(HighlighterTest, AHighlightMovesEveryMeshToTheHighlightLayerUntilItsTimeIsUp) {
    Highlighter& key = Key();
    key.Highlight(1.0f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Highlight);
    EXPECT_EQ(LayerOf(key, "Ring"), LayerConstants::Highlight);
    EXPECT_EQ(key.GetGameObject().Layer(), LayerConstants::Item) << "only the meshes' objects move";
    Seconds(0.9f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Highlight);
    // This makes 1.1 s in all, just past the end; the check at 0.9 s shows that the highlight did
    // not stop early.
    Seconds(0.2f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Item);
    EXPECT_EQ(LayerOf(key, "Ring"), LayerConstants::Item);
    EXPECT_FALSE(key.IsHighlighted());
}

TEST_F(HighlighterTest, ASecondHighlightRunsFromNowAndRestoresTheLayerFromBeforeTheFirst) {
    Highlighter& key = Key();
    key.Highlight(1.0f);
    Seconds(0.6f);
    // The meshes are on the highlight layer at this moment. Remembering their current layer again
    // would bring them back to that one and leave them highlighted for good.
    key.Highlight(1.0f);
    Seconds(0.6f);  // 1.2 s after the first call
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Highlight) << "the second call extended it";
    // Now 1.1 s after the second call, so the restarted time is over.
    Seconds(0.5f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Item) << "not the highlight layer";
    EXPECT_EQ(LayerOf(key, "Ring"), LayerConstants::Item);
}

TEST_F(HighlighterTest, AHighlightEndsOnRealTimeWhileTheGameIsPaused) {
    Highlighter& key = Key();
    // Set before the highlight starts, so none of its half second can pass as game time.
    engine.Time().SetTimeScale(0.0f);
    key.Highlight(0.5f);
    Seconds(0.6f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Item);
    EXPECT_EQ(engine.Time().Time(), 0.0) << "no game time passed";
}

TEST_F(HighlighterTest, StopCancelsTheTimerAndLeavesTheLayersAsTheyAre) {
    Highlighter& key = Key();
    key.Highlight(0.5f);
    key.Stop();
    EXPECT_FALSE(key.IsHighlighted());
    // The pick-up moves the meshes to the hand itself.
    key.GetTransform().Find("Body")->GetGameObject().SetLayer(LayerConstants::Hand);
    Seconds(1.0f);
    EXPECT_EQ(LayerOf(key, "Body"), LayerConstants::Hand);
    EXPECT_EQ(LayerOf(key, "Ring"), LayerConstants::Highlight);
}

TEST_F(HighlighterTest, WithoutMeshesAHighlightDoesNothing) {
    Highlighter& bare = *Build({{"name", "Bare"}, {"layer", 3}, {"components", {{{"type", "Highlighter"}}}}})
                             .GetComponent<Highlighter>();
    // With no mesh to move, no highlight starts, so IsHighlighted stays false and the object's own
    // layer 3 is left alone.
    bare.Highlight(1.0f);
    EXPECT_FALSE(bare.IsHighlighted());
    EXPECT_EQ(bare.GetGameObject().Layer(), 3);
    Seconds(1.2f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HighlighterTest, DestroyedWhileHighlightedItsTimerIsDroppedWithIt) {
    Highlighter& key = Key();
    // Taken while Body is still a child, because Find on the key cannot reach it after the move
    // below.
    GameObject& body = key.GetTransform().Find("Body")->GetGameObject();
    // The highlighter still has the mesh from its data, so the highlight reaches Body although it
    // is no longer below the key.
    body.GetTransform().SetParent(nullptr);  // outlives the highlighter
    key.Highlight(0.3f);
    world.Destroy(key.GetGameObject());
    Seconds(0.6f);
    // Had the timer still fired, Body would be back on the item layer.
    EXPECT_EQ(body.Layer(), LayerConstants::Highlight) << "nothing ran for the destroyed highlighter";
}

TEST_F(HighlighterTest, TheOutlineTakesTheColourThenSwitchesOnOrOff) {
    Highlighter& key = Key();
    const Outline& outline = *key.GetGameObject().GetComponent<Outline>();
    const glm::vec4 yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    key.SetOutlineHighlight(true, yellow);
    EXPECT_TRUE(outline.Enabled());
    EXPECT_EQ(outline.color, yellow);
    // White replaces the yellow although the outline goes off, so the two arguments are applied
    // independently.
    key.SetOutlineHighlight(false, glm::vec4(1.0f));
    EXPECT_FALSE(outline.Enabled());
    EXPECT_EQ(outline.color, glm::vec4(1.0f)) << "the colour is set even when switching off";
    key.Highlight(1.0f);
    EXPECT_FALSE(outline.Enabled()) << "the outline is independent of the highlight";
}

TEST_F(HighlighterTest, DataThatNamesNothingGetsTheMeshesBelowAndAnOutlineSwitchedOff) {
    // The description has neither an outline component nor the fields that name meshes and
    // outline, so the highlighter must find or make them itself.
    Highlighter& door =
        *Build({{"name", "Door"},
                {"components", {{{"type", "Highlighter"}}}},
                {"children",
                 {{{"name", "Leaf"}, {"layer", 0}, {"components", {{{"type", "MeshRenderer"}}}}},
                  {{"name", "Handle"},
                   {"active", false},
                   {"layer", 0},
                   {"components", {{{"type", "MeshRenderer"}}}}}}}})
             .GetComponent<Highlighter>();
    const Outline* outline = door.GetGameObject().GetComponent<Outline>();
    // The outline was added by the highlighter, as the data has none. It starts switched off, so
    // the door is not outlined before it is asked for.
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->Enabled());
    // The width used without data; the key above sets 4 instead, so the two cannot be confused.
    EXPECT_EQ(outline->width, 8.0f);

    door.Highlight(0.5f);
    EXPECT_EQ(LayerOf(door, "Leaf"), LayerConstants::Highlight);
    // Handle is inactive in the data, and a search limited to active objects would miss it.
    EXPECT_EQ(LayerOf(door, "Handle"), LayerConstants::Highlight) << "inactive meshes too";
    door.SetOutlineHighlight(true, glm::vec4(1.0f));
    EXPECT_TRUE(outline->Enabled());
}

TEST_F(HighlighterTest, TheOutlineLayerSetsTheMaskOfEveryMesh) {
    Highlighter& key = Key();
    // Yellow stands for a single bit, 1 << 7 = 128. The mask belongs to the renderer and is
    // separate from the object layer that a highlight changes.
    key.SetOutlineLayer(Quorvane::Gameplay::RenderingLayerMasks::Yellow);
    for (const char* child : {"Body", "Ring"})
        EXPECT_EQ(
            key.GetTransform().Find(child)->GetGameObject().GetComponent<MeshRenderer>()->renderingLayerMask,
            128u);
}

}  // namespace
}  // namespace player_test
