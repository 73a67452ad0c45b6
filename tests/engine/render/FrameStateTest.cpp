/*
 * Builds small worlds and checks the frame state that comes out: which cameras, draw items,
 * outlines and lights it holds, and how much was culled. Tests change components, settings or the
 * pipeline, then call the fixture's Frame(), which runs an engine frame and returns what was built
 * for it. Changes therefore show up in the next Frame() call and not in results already read. The
 * last test drives an engine and render module by hand, with a backend that takes no frames.
 */
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/LayerMask.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/QualityProfile.h"
#include "engine/render/QualitySettings.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using render_test::RenderFixture;
namespace render = engine::render;

using FrameStateTest = RenderFixture;

TEST_F(FrameStateTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    AddMesh("Default", {0, 0, -5}, 0);
    AddMesh("Player", {0, 0, -5}, 2);
    AddMesh("Held item", {0, 0, -5}, 12);
    // Layers 0 and 12 are admitted, so the mesh on layer 2 is the one counted as culled by mask.
    mainCamera->cullingMask = engine::LayerMask::Of(0) | engine::LayerMask::Of(12);

    const render::FrameState& frame = Frame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    EXPECT_EQ(frame.cameras[0].items.size(), 2u);
    EXPECT_EQ(frame.cameras[0].culledByMask, 1);
}

TEST_F(FrameStateTest, RenderersOutsideTheViewVolumeAreCulled) {
    AddMesh("Ahead", {0, 0, -5});
    AddMesh("Behind", {0, 0, 5});
    AddMesh("Past the far plane", {0, 0, -50});
    AddMesh("Far to the side", {40, 0, -5});
    AddMesh("Straddling the edge", {4.5f, 0, -5});  // its box reaches into view
    // The mesh at depth 50 now lies past the far plane. With the one behind and the one at x = 40
    // that makes three culled; at depth 5 the view reaches only about 5.1 to either side.
    mainCamera->farClipPlane = 20.0f;

    const render::CameraView& view = Frame().cameras.at(0);
    EXPECT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.culledByFrustum, 3);
}

TEST_F(FrameStateTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    AddMesh("Disabled", {0, 0, -5}).SetEnabled(false);
    AddMesh("Inactive", {0, 0, -5}).GetGameObject().SetActive(false);
    AddMesh("Drawn", {0, 0, -5});
    EXPECT_EQ(Frame().DrawnRenderers(), 1);
}

// Cameras are added in the order 0, 1, -1 by depth, so the expected order -1, 0, 1 can come only
// from sorting. The masks put the held item in the item camera's list alone and the room in the
// main camera's alone.
TEST_F(FrameStateTest, CamerasAreDrawnByDepthSoTheHeldItemCameraLandsOnTop) {
    render::Camera& itemCamera = AddCamera("Item camera", 1.0f);
    itemCamera.clearFlags = render::CameraClearFlags::Depth;
    itemCamera.cullingMask = engine::LayerMask::Of(12);
    render::Camera& below = AddCamera("Below", -1.0f);
    AddMesh("Held item", {0, 0, -1}, 12);
    AddMesh("Room", {0, 0, -5}, 0);
    mainCamera->cullingMask = engine::LayerMask::Of(0);
    below.cullingMask = engine::LayerMask{0};

    const render::FrameState& frame = Frame();
    ASSERT_EQ(frame.cameras.size(), 3u);
    EXPECT_EQ(frame.cameras[0].camera, &below);
    EXPECT_EQ(frame.cameras[1].camera, mainCamera);
    EXPECT_EQ(frame.cameras[2].camera, &itemCamera);
    EXPECT_EQ(frame.cameras[2].clearFlags, render::CameraClearFlags::Depth);
    ASSERT_EQ(frame.cameras[2].items.size(), 1u);
    EXPECT_EQ(frame.cameras[1].items.size(), 1u);

    // Switched off, the item camera leaves the frame.
    itemCamera.GetGameObject().SetActive(false);
    // Deactivating the game object is enough; the camera component itself stays enabled.
    EXPECT_EQ(Frame().cameras.size(), 2u);
}

// The main camera also has depth 0, so the sort has to be stable: ties keep the earlier camera
// first, and a later one draws over it.
TEST_F(FrameStateTest, CamerasOfEqualDepthKeepTheOrderTheyWereEnabledIn) {
    render::Camera& second = AddCamera("Second", 0.0f);
    const render::FrameState& frame = Frame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    EXPECT_EQ(frame.cameras[0].camera, mainCamera);
    EXPECT_EQ(frame.cameras[1].camera, &second);
}

TEST_F(FrameStateTest, TheClearColourIsTheSkyOrTheCameraBackground) {
    settings.skyColor = {0.1f, 0.2f, 0.3f, 1.0f};
    // The main camera's flags are untouched here, so its default clear takes the sky colour;
    // SolidColor then switches to the camera's own background.
    EXPECT_EQ(Frame().cameras[0].clearColor, settings.skyColor);
    mainCamera->clearFlags = render::CameraClearFlags::SolidColor;
    mainCamera->backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(Frame().cameras[0].clearColor, mainCamera->backgroundColor);
}

TEST_F(FrameStateTest, OutlinesCoverTheDrawnRenderersOfTheirObjectAndBelowWhileEnabled) {
    render::MeshRenderer& item = AddMesh("Item", {0, 0, -5});
    render::Outline& outline = item.GetGameObject().AddComponent<render::Outline>();
    outline.color = {1, 1, 0, 1};
    outline.width = 4.0f;
    // The part has no outline of its own. It is outlined because its parent is, which makes two
    // entries: the item first, then the sphere.
    engine::GameObject& part = engine.GetWorld().CreateObject("Part", &item.GetTransform());
    part.AddComponent<render::MeshRenderer>().mesh = render::PrimitiveMesh::Sphere;
    AddMesh("Not outlined", {0, 0, -5});
    // An enabled outline adds nothing when its renderer is culled, so this one must not appear in
    // the list.
    AddMesh("Outlined but behind", {0, 0, 5}).GetGameObject().AddComponent<render::Outline>();

    const render::CameraView& view = Frame().cameras.at(0);
    ASSERT_EQ(view.outlines.size(), 2u);
    EXPECT_EQ(view.outlines[0].color, outline.color);
    EXPECT_FLOAT_EQ(view.outlines[0].widthPixels, 4.0f);
    EXPECT_EQ(view.outlines[1].mesh, render::PrimitiveMesh::Sphere);

    // One switch removes both entries, as the child's outline came from the same component.
    outline.SetEnabled(false);
    EXPECT_TRUE(Frame().cameras.at(0).outlines.empty());
}

TEST_F(FrameStateTest, UnderNestedOutlinesARendererTakesTheNearestEnabledOne) {
    engine::World& world = engine.GetWorld();
    engine::GameObject& cabinet = world.CreateObject("Cabinet");
    cabinet.GetTransform().SetPosition({0, 0, -5});
    render::Outline& outer = cabinet.AddComponent<render::Outline>();
    outer.color = {1, 0, 0, 1};
    outer.width = 2.0f;
    engine::GameObject& drawer = world.CreateObject("Drawer", &cabinet.GetTransform());
    render::Outline& nearer = drawer.AddComponent<render::Outline>();
    nearer.color = {0, 1, 0, 1};
    nearer.width = 6.0f;
    engine::GameObject& handle = world.CreateObject("Handle", &drawer.GetTransform());
    // The handle is the only renderer in the chain, so one outline entry is expected although two
    // enabled outlines stand above it.
    handle.AddComponent<render::MeshRenderer>();

    // Copied out, so the list stays as it was whatever later Frame() calls build.
    const std::vector<render::OutlineItem> outlines = Frame().cameras.at(0).outlines;
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].color, nearer.color);
    EXPECT_FLOAT_EQ(outlines[0].widthPixels, 6.0f);

    // A disabled outline is passed over in the search upwards instead of ending it, so the
    // cabinet's red, 2 pixels wide, takes over.
    nearer.SetEnabled(false);
    const std::vector<render::OutlineItem> fallback = Frame().cameras.at(0).outlines;
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].color, outer.color);
    EXPECT_FLOAT_EQ(fallback[0].widthPixels, 2.0f);
}

TEST_F(FrameStateTest, RenderersJoinAndLeaveTheFrameAsTheyAreEnabledAndDestroyed) {
    render::MeshRenderer& late = AddMesh("Late", {0, 0, -5});
    late.SetEnabled(false);
    render::MeshRenderer& doomed = AddMesh("Doomed", {0, 0, -5});
    EXPECT_EQ(Frame().DrawnRenderers(), 1);

    late.SetEnabled(true);
    EXPECT_EQ(Frame().DrawnRenderers(), 2);

    // Destruction is deferred. The next Frame() still draws both meshes and the one after it draws
    // one, so the two checks below depend on their order.
    engine.GetWorld().Destroy(doomed.GetGameObject());
    EXPECT_EQ(Frame().DrawnRenderers(), 2);  // it lasts until the end of this frame
    EXPECT_EQ(Frame().DrawnRenderers(), 1);
}

TEST_F(FrameStateTest, EachFrameStartsAfreshAndCountsOnlyItsOwnCulling) {
    AddMesh("Drawn", {0, 0, -5});
    AddMesh("Behind", {0, 0, 5});
    // Its outline must stay out of the frame too, since the mask hides the renderer it belongs to.
    AddMesh("Other layer", {0, 0, -5}, 3).GetGameObject().AddComponent<render::Outline>();
    mainCamera->cullingMask = engine::LayerMask::Of(0);
    // Counters or lists carried over between frames would grow on the second pass, for example
    // culledByMask to 2.
    for (int frame = 0; frame < 3; ++frame) {
        const render::CameraView& view = Frame().cameras.at(0);
        EXPECT_EQ(view.items.size(), 1u);
        EXPECT_TRUE(view.outlines.empty());
        EXPECT_EQ(view.culledByMask, 1);
        EXPECT_EQ(view.culledByFrustum, 1);
    }
}

TEST_F(FrameStateTest, ARendererColourOverrideIsWhatGetsDrawn) {
    render::MeshRenderer& mesh = AddMesh("Box", {0, 0, -5});
    mesh.color = {1, 1, 1, 1};
    // The override hides the mesh's own colour without overwriting it, which is why clearing it
    // brings white back.
    mesh.SetColorOverride({1, 0, 0, 1});
    EXPECT_EQ(Frame().cameras[0].items.at(0).color, glm::vec4(1, 0, 0, 1));
    mesh.ClearColorOverride();
    EXPECT_EQ(Frame().cameras[0].items.at(0).color, glm::vec4(1, 1, 1, 1));
}

TEST_F(FrameStateTest, TheFrameCarriesTheAmbientGradientAndTheFog) {
    // The ambient colours are carried as three components, so the alpha given here does not reach
    // the frame.
    settings.ambientSkyColor = {0.5f, 0.6f, 0.7f, 1.0f};
    settings.ambientGroundColor = {0.1f, 0.0f, 0.0f, 1.0f};
    settings.fog = true;
    settings.fogColor = {0.2f, 0.2f, 0.2f, 1.0f};
    const render::FrameState& frame = Frame();
    EXPECT_EQ(frame.ambient.sky, glm::vec3(0.5f, 0.6f, 0.7f));
    EXPECT_EQ(frame.ambient.ground, glm::vec3(0.1f, 0.0f, 0.0f));
    EXPECT_TRUE(frame.settings.fog);
    EXPECT_EQ(frame.settings.fogColor, settings.fogColor);
}

// Five lights compete for the places a quality level allows: 2 at level 0, 4 at level 1 and 8 at
// level 2, where all five fit. Directional lights are placed first whatever their distance, then
// the rest by nearness to the camera.
TEST_F(FrameStateTest, TheQualityLevelCapsTheLightsKeepingDirectionalAndNearestOnes) {
    engine::render::QualitySettings quality;
    engine.SetService(&quality);
    const auto addLight = [&](const char* name, render::LightType type, glm::vec3 position) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<render::Light>().type = type;
    };
    addLight("Far", render::LightType::Point, {0, 0, -100});
    addLight("Near", render::LightType::Point, {0, 0, -2});
    // The farthest of all from the camera, so its place at level 0 cannot come from its distance.
    addLight("Sun", render::LightType::Directional, {0, 0, -500});
    addLight("Middle", render::LightType::Spot, {0, 0, -30});
    addLight("Farther", render::LightType::Point, {0, 0, -200});

    quality.SetLevel(0);
    std::vector<render::LightItem> lights = Frame().cameras[0].lights;
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0].type, render::LightType::Directional);
    EXPECT_EQ(lights[1].position, glm::vec3(0, 0, -2));
    // Soft spot edges hang on the quality level as well: off at level 0, on at level 2.
    EXPECT_FALSE(Frame().softSpotEdges);

    quality.SetLevel(1);
    EXPECT_EQ(Frame().cameras[0].lights.size(), 4u);
    quality.SetLevel(2);
    EXPECT_EQ(Frame().cameras[0].lights.size(), 5u);
    EXPECT_TRUE(Frame().softSpotEdges);
    // The settings object is local to this test and dies before the fixture's engine does, so the
    // engine must let go of the pointer first.
    engine.SetService<engine::render::QualitySettings>(nullptr);
}

TEST_F(FrameStateTest, ALightCarriesItsIntensityInItsColourAndShinesDownItsForward) {
    engine::GameObject& object = engine.GetWorld().CreateObject("Flashlight");
    // A quarter turn about y swings forward from -z to -x. The intensity is multiplied into the
    // colour: 2 * (1, 0.5, 0) = (2, 1, 0).
    object.GetTransform().SetEulerAngles({0, 90, 0});
    render::Light& light = object.AddComponent<render::Light>();
    light.type = render::LightType::Spot;
    light.color = {1.0f, 0.5f, 0.0f, 1.0f};
    light.intensity = 2.0f;
    const render::LightItem item = Frame().cameras[0].lights.at(0);
    EXPECT_EQ(item.color, glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_NEAR(item.direction.x, -1.0f, 1e-5f);
}

TEST_F(FrameStateTest, TheSceneIsDrawnAtTheRenderScaleOfTheWindow) {
    pipeline.SetRenderScale(0.5f);
    const render::FrameState& frame = Frame();
    EXPECT_EQ(frame.windowSize, glm::ivec2(1280, 720));
    EXPECT_EQ(frame.sceneSize, glm::ivec2(640, 360));
    EXPECT_FLOAT_EQ(frame.renderScale, 0.5f);
}

TEST_F(FrameStateTest, WithoutCamerasNothingIsDrawnButTheFrameStillComes) {
    mainCamera->SetEnabled(false);
    AddMesh("Box", {0, 0, -5});
    const render::FrameState& frame = Frame();
    EXPECT_TRUE(frame.cameras.empty());
    // The backend still receives a frame with an empty camera list, so it can count on one per
    // engine frame.
    EXPECT_EQ(backend->FramesDrawn(), 1);
}

// A headless run's backend wants no frames: none is handed over, and the module works the last
// one out from the world when it is read.
TEST(HeadlessFrameTest, AFrameIsWorkedOutOnlyWhenRead) {
    engine::Engine engine;
    auto discarding = std::make_unique<render::NullRenderBackend>(/*keepFrames=*/false);
    // Taken before the pointer is moved into the module; the object itself stays where it is, so
    // the reference remains usable for as long as its new owner keeps it.
    render::NullRenderBackend& backend = *discarding;
    render::RenderModule module(engine, std::move(discarding));
    engine.GetWorld().CreateObject("Main Camera").AddComponent<render::Camera>();
    engine::GameObject& box = engine.GetWorld().CreateObject("Box");
    box.GetTransform().SetPosition({0, 0, -5});
    box.AddComponent<render::MeshRenderer>();

    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(backend.FramesDrawn(), 0);
    ASSERT_EQ(module.LastFrame().cameras.size(), 1u);
    EXPECT_EQ(module.LastFrame().cameras[0].items.size(), 1u);
    // Moving the box between frames shows that the state is worked out again for the new frame and
    // not kept from the earlier read.
    box.GetTransform().SetPosition({0, 0, 5});  // behind the camera
    engine.Frame(1.0f / 60.0f);
    EXPECT_TRUE(module.LastFrame().cameras[0].items.empty());
    // Shut down while the module still exists: locals are destroyed in reverse order, so the
    // module goes before the engine.
    engine.Shutdown();
}

}  // namespace
