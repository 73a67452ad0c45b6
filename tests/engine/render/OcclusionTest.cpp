/*
 * Checks that rooms and the portals between them decide what a camera draws. Areas mark rooms, an
 * open portal joins the rooms it touches, and renderers or lights wholly within a room that the
 * camera's room is not joined to are left out and, for renderers, counted. The fixture lays out
 * the scene before each test, and the tests then open the doorway, add objects or move cameras.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/OcclusionArea.h"
#include "engine/render/OcclusionPortal.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

namespace render = engine::render;

// Two rooms down the camera's view, 10 m deep each, with a doorway between them at z = -10: the
// camera stands in the hall and looks through the doorway into the kitchen.
class OcclusionTest : public render_test::RenderFixture {
protected:
    // These members are set up after the base fixture, whose engine they need, and before the
    // constructor body. The doorway spans z = -10.5 to -9.5, so it overlaps both rooms, and it
    // starts closed.
    render::OcclusionPortal& doorway = AddBox<render::OcclusionPortal>("Doorway", {0, 1, -10}, {2, 2, 1});
    render::MeshRenderer& inHall = AddMesh("HallChair", {0, 0, -5});
    render::MeshRenderer& inKitchen = AddMesh("KitchenTable", {0, 0, -15});
    render::MeshRenderer& acrossTheWall = AddMesh("Wall", {3, 0, -10});

    OcclusionTest() {
        AddBox<render::OcclusionArea>("Hall", {0, 1, -5}, {10, 4, 10});
        AddBox<render::OcclusionArea>("Kitchen", {0, 1, -15}, {10, 4, 10});
        // Spans x = 1 to 5 and straddles z = -10, so it reaches into both rooms.
        acrossTheWall.SetLocalSize({4, 2, 0.2f});
    }

    template <class T>
    T& AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        T& box = object.AddComponent<T>();
        box.size = size;
        return box;
    }
    // Runs a new frame and counts the items whose model matrix equals the renderer's box matrix,
    // so renderers under test need boxes that differ.
    int Drawn(const render::MeshRenderer& renderer) {
        int drawn = 0;
        for (const render::DrawItem& item : Frame().cameras.at(0).items)
            drawn += item.model == renderer.BoxToWorld();
        return drawn;
    }
};

TEST_F(OcclusionTest, AClosedPortalHidesTheRoomBehindItAndOpeningItShowsTheRoom) {
    const render::CameraView& closed = Frame().cameras.at(0);
    EXPECT_EQ(closed.items.size(), 2u);
    EXPECT_EQ(closed.culledByOcclusion, 1);
    EXPECT_EQ(Drawn(inKitchen), 0);
    EXPECT_EQ(Drawn(inHall), 1);
    EXPECT_EQ(Drawn(acrossTheWall), 1) << "what reaches into a seen room is drawn";

    doorway.SetOpen(true);
    EXPECT_TRUE(doorway.IsOpen());
    const render::CameraView& open = Frame().cameras.at(0);
    EXPECT_EQ(open.items.size(), 3u);
    EXPECT_EQ(open.culledByOcclusion, 0);

    // The portal is still set open here; inactivity alone cuts the rooms apart.
    doorway.GetGameObject().SetActive(false);
    EXPECT_EQ(Drawn(inKitchen), 0) << "an inactive portal joins nothing";
}

TEST_F(OcclusionTest, CamerasAndRenderersOutsideEveryAreaHideNothing) {
    // The kitchen ends at z = -20, so this one belongs to no area.
    render::MeshRenderer& inGarden = AddMesh("GardenGnome", {0, 0, -30});
    EXPECT_EQ(Drawn(inGarden), 1);
    // The hall begins at z = 0, which leaves the camera outside it. The three fixture meshes and
    // the gnome are all drawn, though the doorway is closed.
    mainCamera->GetTransform().SetPosition({0, 0, 10});
    const render::CameraView& outside = Frame().cameras.at(0);
    EXPECT_EQ(outside.culledByOcclusion, 0);
    EXPECT_EQ(outside.items.size(), 4u);
}

TEST_F(OcclusionTest, EachCameraSeesFromWhereItStands) {
    render::Camera& kitchenCamera = AddCamera("KitchenCamera", 1.0f);
    kitchenCamera.GetTransform().SetPosition({0, 0, -12});
    const render::FrameState& frame = Frame();
    EXPECT_EQ(frame.cameras.at(0).culledByOcclusion, 1);
    // The hall chair is behind this camera, so it does not count as hidden by occlusion either.
    EXPECT_EQ(frame.cameras.at(1).culledByOcclusion, 0) << "the kitchen's own camera sees the kitchen";
}

TEST_F(OcclusionTest, LightsWhoseReachLiesInAHiddenRoomAreLeftOut) {
    engine::GameObject& lamp = engine.GetWorld().CreateObject("KitchenLamp");
    lamp.GetTransform().SetPosition({0, 1, -15});
    // The light reaches from z = -16.5 to -13.5 and so stays inside the kitchen; a range above 5
    // would cross into the hall.
    lamp.AddComponent<render::Light>().range = 1.5f;
    EXPECT_TRUE(Frame().cameras.at(0).lights.empty());
    doorway.SetOpen(true);
    EXPECT_EQ(Frame().cameras.at(0).lights.size(), 1u);
}

}  // namespace
