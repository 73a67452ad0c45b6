/*
 * Checks which particles end up in a frame's per-camera lists. Three emitters with different burst
 * sizes are set up, so the length of a list tells which emitters reached it.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/fx/ParticleEmitter.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::fx::ParticleEmitter;

class ParticleFrameTest : public render_test::RenderFixture {
protected:
    ParticleEmitter& AddEmitter(const char* name, int layer, int burst) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name);
        object.GetTransform().SetPosition({0, 0, -5});
        object.SetLayer(layer);
        auto& emitter = object.AddComponent<ParticleEmitter>();
        emitter.burst = burst;
        emitter.startSize = 0.25f;
        emitter.startColor = {0.5f, 0.4f, 0.3f, 0.8f};
        return emitter;
    }
};

TEST_F(ParticleFrameTest, TheFrameHoldsTheParticlesOfTheEnabledEmittersOnTheCamerasLayers) {
    AddEmitter("Dust", 0, 6);
    AddEmitter("Hidden by the mask", 5, 7);
    AddEmitter("Disabled", 0, 8).SetEnabled(false);
    mainCamera->cullingMask = engine::LayerMask::Everything();
    // Clears the bit of layer 5 and leaves the others set, so the main camera loses the burst of
    // 7.
    mainCamera->cullingMask.value &= ~engine::LayerMask::Of(5).value;
    engine::render::Camera& everything = AddCamera("Everything", 1.0f);

    const engine::render::FrameState& frame = Frame();
    // A failed ASSERT ends the test here, before the lists are indexed.
    ASSERT_EQ(frame.cameras.size(), 2u);
    const auto& seen = frame.cameras[0].particles;
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].position, glm::vec3(0, 0, -5)) << "just emitted";
    EXPECT_FLOAT_EQ(seen[0].size, 0.25f);
    EXPECT_EQ(seen[0].color, glm::vec4(0.5f, 0.4f, 0.3f, 0.8f));
    EXPECT_EQ(frame.cameras[1].camera, &everything);
    // 6 from layer 0 plus 7 from layer 5; the disabled emitter's 8 would make it 21.
    EXPECT_EQ(frame.cameras[1].particles.size(), 13u);
}

}  // namespace
