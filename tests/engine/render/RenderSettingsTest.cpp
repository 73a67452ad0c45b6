/*
 * Checks the arithmetic behind render settings, with no engine running: the scene size for a
 * render scale, fog visibility by distance, and the profile picked for a quality level. Inputs
 * outside the accepted range are part of the contract here, so the cases include zero, negative,
 * oversized and not-a-number values.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/FrameBuilder.h"
#include "engine/render/QualityProfile.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"

namespace {

namespace render = engine::render;

// The scale asked for and the window, then the scale kept after clamping to 0.1 to 2 and the scene
// size that follows from it.
struct ScaleCase {
    float scale;
    glm::ivec2 window;
    float keptScale;
    glm::ivec2 scene;
};

TEST(RenderPipelineSettingsTest, TheSceneSizeIsTheWindowAtTheClampedScaleRoundedAndNeverEmpty) {
    // Sizes are rounded, not cut: 496.8 becomes 497. A 3x1 window at 0.1 would round to nothing,
    // so each side is raised to at least 1.
    const ScaleCase cases[] = {
        {1.0f, {1280, 720}, 1.0f, {1280, 720}},
        {0.45f, {1280, 720}, 0.45f, {576, 324}},
        {0.46f, {1920, 1080}, 0.46f, {883, 497}},  // 883.2 and 496.8
        {0.0f, {1280, 720}, 0.1f, {128, 72}},
        {-3.0f, {1280, 720}, 0.1f, {128, 72}},
        {5.0f, {100, 100}, 2.0f, {200, 200}},
        {0.1f, {3, 1}, 0.1f, {1, 1}},
        {1.0f, {0, 0}, 1.0f, {1, 1}},  // a minimised window
    };
    for (const ScaleCase& test : cases) {
        render::RenderPipelineSettings pipeline;
        pipeline.SetRenderScale(test.scale);
        EXPECT_FLOAT_EQ(pipeline.RenderScale(), test.keptScale) << test.scale;
        EXPECT_EQ(pipeline.SceneSize(test.window), test.scene) << test.scale;
    }
}

TEST(RenderPipelineSettingsTest, ANotANumberScaleIsIgnored) {
    render::RenderPipelineSettings pipeline;
    pipeline.SetRenderScale(0.7f);
    // Comparisons with a NaN are false, so range checks alone may let it through; the earlier 0.7
    // has to survive.
    pipeline.SetRenderScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.7f);
}

TEST(RenderSettingsTest, FogVisibilityFollowsItsModeAndIsClearWhenOff) {
    render::RenderSettings settings;
    settings.fogDensity = 0.1f;
    settings.fogStartDistance = 10.0f;
    settings.fogEndDistance = 30.0f;
    // Fog is still off, so the density and distances set above have no effect.
    EXPECT_FLOAT_EQ(settings.FogVisibility(100.0f), 1.0f);

    settings.fog = true;
    settings.fogMode = render::FogMode::Linear;
    EXPECT_FLOAT_EQ(settings.FogVisibility(5.0f), 1.0f);
    // Linear fog falls from start to end: (30 - 20) / (30 - 10) = 0.5, held at 1 before the start
    // and 0 past the end.
    EXPECT_FLOAT_EQ(settings.FogVisibility(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(settings.FogVisibility(40.0f), 0.0f);
    settings.fogMode = render::FogMode::Exponential;
    // Density times distance is 0.1 * 10 = 1. The squared mode below takes (0.1 * 20) squared,
    // which is 4.
    EXPECT_NEAR(settings.FogVisibility(10.0f), std::exp(-1.0f), 1e-6f);
    settings.fogMode = render::FogMode::ExponentialSquared;
    EXPECT_NEAR(settings.FogVisibility(20.0f), std::exp(-4.0f), 1e-6f);
}

TEST(RenderSettingsTest, LinearFogWithNoSpanIsAWallAtItsEnd) {
    render::RenderSettings settings;
    settings.fog = true;
    settings.fogMode = render::FogMode::Linear;
    // With start equal to end the linear formula would divide by zero, so visibility steps from 1
    // to 0 at 25 itself.
    settings.fogStartDistance = settings.fogEndDistance = 25.0f;
    EXPECT_FLOAT_EQ(settings.FogVisibility(24.0f), 1.0f);
    EXPECT_FLOAT_EQ(settings.FogVisibility(25.0f), 0.0f);
}

TEST(QualityProfileTest, LevelsOutsideTheRangeReadAsTheNearestOne) {
    // Levels run from 0 to 2, so -1 reads as 0 and 7 as 2.
    EXPECT_EQ(render::ProfileForLevel(-1).maxLights, 2);
    EXPECT_EQ(render::ProfileForLevel(0).maxLights, 2);
    EXPECT_EQ(render::ProfileForLevel(1).maxLights, 4);
    EXPECT_EQ(render::ProfileForLevel(2).maxLights, 8);
    EXPECT_EQ(render::ProfileForLevel(7).maxLights, 8);
}

}  // namespace
