/*
 * Pins down how a camera maps world points to window pixels plus depth, and how a screen point
 * turns back into a ray. The fixture's main camera starts at the origin looking down -z on a
 * 1280x720 window, and tests move it through its transform. Two further tests cover which camera
 * counts as the main one and how a renderer's local box reaches world space.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using render_test::RenderFixture;
namespace render = engine::render;

using CameraTest = RenderFixture;

TEST_F(CameraTest, WorldPointsLandOnScreenFromTheBottomLeftWithTheirDepth) {
    struct Case {
        const char* name;
        glm::vec3 world;
        glm::vec3 expected;
    };
    // 60 degrees of vertical view at 1280x720: a point 10 ahead and tan(30) * 10 up is at the top edge.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    // The z expected is depth along the view, so it turns negative behind the camera. For the
    // right edge, top is about 5.77 and the aspect 1.78, so x is about 10.26.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, {640, 360, 10}},
        {"top edge", {0, top, -10}, {640, 720, 10}},
        {"right edge", {top * 1280.0f / 720.0f, 0, -10}, {1280, 360, 10}},
        // Behind the camera the projection comes out mirrored through the centre.
        {"behind, to the right", {top * 1280.0f / 720.0f, 0, 10}, {0, 360, -10}},
    };
    for (const Case& c : cases) {
        const glm::vec3 screen = mainCamera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.expected.x, 0.05f) << c.name;
        EXPECT_NEAR(screen.y, c.expected.y, 0.05f) << c.name;
        EXPECT_NEAR(screen.z, c.expected.z, 1e-4f) << c.name;
    }
}

TEST_F(CameraTest, TheViewFollowsTheCameraButNotItsScale) {
    engine::Transform& transform = mainCamera->GetTransform();
    transform.SetPosition({5, 0, 0});
    transform.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // looks down -x
    // The origin is 5 ahead of the camera. If the scale entered the view matrix, that depth would
    // be divided by 3.
    transform.SetLocalScale({3, 3, 3});
    const glm::vec3 screen = mainCamera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 640.0f, 0.05f);
    EXPECT_NEAR(screen.y, 360.0f, 0.05f);
    EXPECT_NEAR(screen.z, 5.0f, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(render::Camera::Main(), mainCamera);
    render::Camera& second = AddCamera("Second", 0.0f);
    second.GetGameObject().SetTag("MainCamera");
    // Both cameras carry the tag now, so disabling the first is what hands the role over.
    mainCamera->SetEnabled(false);
    EXPECT_EQ(render::Camera::Main(), &second);
    // The second camera is still enabled, but being enabled without the tag is not enough.
    second.GetGameObject().SetTag("Untagged");
    EXPECT_EQ(render::Camera::Main(), nullptr);
}

TEST(RendererBoxTest, AMeshIsDrawnOnItsLocalBox) {
    engine::Engine engine;
    engine::GameObject& object = engine.GetWorld().CreateObject("Crate");
    object.GetTransform().SetPosition({1, 2, 3});
    auto& renderer = object.AddComponent<render::MeshRenderer>();
    renderer.SetLocalCentre({0, 0.5f, 0});
    renderer.SetLocalSize({2, 1, 4});
    // Corners of the box lie at plus or minus 0.5 before scaling: 0.5 * (2, 1, 4) + centre (0,
    // 0.5, 0) + position (1, 2, 3) = (2, 3, 5).
    const glm::vec4 corner = renderer.BoxToWorld() * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(glm::vec3(corner), glm::vec3(2, 3, 5));
    const render::Bounds bounds = renderer.Bounds();
    EXPECT_EQ(bounds.Max(), glm::vec3(2, 3, 5)) << "what is drawn is what the bounds hold";
    engine.Shutdown();
}

TEST_F(CameraTest, AScreenPointsRayMeetsEveryWorldPointShownThere) {
    engine::Transform& transform = mainCamera->GetTransform();
    transform.SetPosition({1, 2, 3});
    transform.SetRotation(glm::quat(glm::radians(glm::vec3(-20.0f, 35.0f, 10.0f))));
    const glm::vec3 world{4.0f, -1.0f, -6.0f};
    const glm::vec3 screen = mainCamera->WorldToScreenPoint(world);
    const render::Ray ray = mainCamera->ScreenPointToRay({screen.x, screen.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(ray.origin - transform.Position(), transform.Forward()), mainCamera->nearClipPlane, 1e-3f)
        << "from the near clip plane";
    // The projection gives a distance because the direction has unit length; what remains at that
    // distance is how far the ray misses the point.
    const float along = glm::dot(world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f);
    EXPECT_NEAR(glm::distance(ray.GetPoint(along), world), 0.0f, 1e-3f);
}

}  // namespace
