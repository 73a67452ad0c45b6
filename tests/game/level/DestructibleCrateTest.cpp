/*
 * Follows a smashed crate through its life: its pieces are thrown outwards, rest as physical
 * bodies for 3 s, then lose their bodies, sink and vanish together with the crate. Crates are
 * built from templates or JSON, and time is advanced by frames or seconds, so the order of waits
 * and checks matters. Handles reveal whether an object still exists after the crate is gone. A
 * last test checks the renderer bounds on which the sinking speed depends.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/render/Renderer.h"
#include "game/level/props/DestructibleCrate.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

using engine::Handle;
using engine::physics::Rigidbody;
using engine::render::Renderer;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The id is what the crate's "ref" entries point to. height changes the renderer alone; the
// collider stays a 0.28 cube, so a flat piece still has a solid body.
nlohmann::json Piece(const std::string& id, const glm::vec3& position, float height) {
    return {{"name", id},
            {"id", id},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "Rigidbody"}},
              {{"type", "BoxCollider"}, {"fields", {{"size", {0.28, 0.28, 0.28}}}}},
              {{"type", "Renderer"}, {"fields", {{"size", {0.28, height, 0.28}}}}}}}};
}

// Two pieces side by side; the second one's renderer has the given height.
nlohmann::json TwoPieceCrate(float secondHeight) {
    return {{"name", "Crate"},
            {"components",
             {{{"type", "DestructibleCrate"},
               {"fields",
                {{"_rigidbodies", {{{"ref", "a"}}, {{"ref", "b"}}}},
                 {"_renderers", {{{"ref", "a"}}, {{"ref", "b"}}}}}}}}},
            {"children", {Piece("a", {-0.2f, 0.15f, 0}, 0.28f), Piece("b", {0.2f, 0.15f, 0}, secondHeight)}}};
}

class DestructibleCrateTest : public PropsFixture {
protected:
    GameObject& Smashed(const glm::vec3& position) {
        engine::data::InstantiateParams params;
        params.position = position;
        GameObject* crate = engine::data::Instantiate(resources.LoadTemplate("Props/SmashedCrate"), params);
        EXPECT_NE(crate, nullptr);
        return *crate;
    }
    // Lists the pieces in child order, so for a two-piece crate index 0 is "a" and index 1 is "b".
    static std::vector<GameObject*> Pieces(GameObject& crate) {
        std::vector<GameObject*> pieces;
        for (engine::Transform* child : crate.GetTransform().Children())
            pieces.push_back(&child->GetGameObject());
        return pieces;
    }
};

TEST_F(DestructibleCrateTest, PiecesBurstFromHalfAUnitAboveThenSinkAndVanishWithTheCrate) {
    Floor();
    const glm::vec3 origin(1, 0, 2);
    GameObject& crate = Smashed(origin);
    const glm::vec3 centre = crate.GetComponent<Quorvane::Gameplay::DestructibleCrate>()->ExplosionCentre();
    EXPECT_EQ(centre, origin + glm::vec3(0, 0.5f, 0));
    const std::vector<GameObject*> pieces = Pieces(crate);
    ASSERT_EQ(pieces.size(), 4u);
    // Handles turn false once their object is destroyed, so they can be tested at the end, when
    // the raw pointers in pieces may no longer be used.
    std::vector<Handle<GameObject>> handles(pieces.begin(), pieces.end());
    Handle<GameObject> crateHandle(crate);

    Frames(1);
    for (GameObject* piece : pieces) {
        SCOPED_TRACE(piece->Name());
        const glm::vec3 away = piece->GetTransform().Position() - centre;
        const glm::vec3 velocity = piece->GetComponent<Rigidbody>()->Velocity();
        // Compares the horizontal parts only; a positive dot product means the piece moves
        // outwards, whatever its vertical speed.
        EXPECT_GT(glm::dot(glm::vec2(velocity.x, velocity.z), glm::vec2(away.x, away.z)), 0.0f)
            << "thrown away from the centre";
    }

    // One frame plus 2.9 s stops short of the 3 s at which the pieces lose their bodies.
    Seconds(2.9f);
    for (GameObject* piece : pieces) {
        EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr) << "still physical before 3 s";
        EXPECT_GT(piece->GetTransform().Position().y, 0.0f) << "resting on the floor";
    }

    // Now past 3 s. With the collider off and the body gone, a piece can pass through the floor.
    Seconds(0.2f);
    std::vector<float> heights;
    for (GameObject* piece : pieces) {
        EXPECT_EQ(piece->GetComponent<Rigidbody>(), nullptr) << "its body is removed";
        EXPECT_FALSE(piece->GetComponent<engine::Collider>()->Enabled()) << "its collider is off";
        heights.push_back(piece->GetTransform().Position().y);
    }
    Frames(1);
    // Progress per frame at 0.75 per second. A piece drops by this divided by its height, so one
    // 0.28 high sinks about 0.75 / 0.28 = 2.68 units per second.
    const float step = kFrame * 0.75f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float height = pieces[i]->GetComponent<Renderer>()->Bounds().size.y;
        EXPECT_NEAR(heights[i] - pieces[i]->GetTransform().Position().y, step / height, 1e-4f)
            << "one frame's sinking";
    }

    // Sinking ends when the progress reaches 1, after 1 / 0.75 or about 1.33 s. These waits check
    // the crate shortly before and after that moment.
    Frames(55);
    EXPECT_TRUE(crateHandle) << "about 1 / step frames of sinking";
    EXPECT_LT(pieces[0]->GetTransform().Position().y, -1.0f) << "under the floor";
    Frames(15);
    EXPECT_FALSE(crateHandle);
    for (const auto& piece : handles)
        EXPECT_FALSE(piece) << "the pieces go with it";
    EXPECT_TRUE(log.Errors().empty());
}

// The drop is divided by the renderer's height, so a height of zero needs its own case to keep
// infinity or NaN out of the position.
TEST_F(DestructibleCrateTest, AFlatRendererSinksByNothingAndTheCrateStillGoes) {
    GameObject& crate = Build(TwoPieceCrate(0.0f), {0, 0, 0});
    GameObject& normal = *Pieces(crate)[0];
    GameObject& flat = *Pieces(crate)[1];
    Handle<GameObject> crateHandle(crate);
    // No floor is made here, so positions are compared after 3 s, when the bodies are gone and
    // sinking is the only movement left.
    Seconds(3.1f);
    const glm::vec3 flatBefore = flat.GetTransform().Position();
    const float normalBefore = normal.GetTransform().Position().y;
    Frames(30);
    EXPECT_TRUE(Finite(flat.GetTransform().Position()));
    EXPECT_EQ(flat.GetTransform().Position(), flatBefore) << "no height: it sinks by nothing";
    EXPECT_LT(normal.GetTransform().Position().y, normalBefore - 1.0f);
    // The crate's removal does not wait for the flat piece to get anywhere; the progress alone
    // ends it.
    Frames(50);
    EXPECT_FALSE(crateHandle);
}

TEST_F(DestructibleCrateTest, PiecesThatAreGoneAlreadyAreSkipped) {
    GameObject& crate = Build(TwoPieceCrate(0.28f), {0, 0, 0});
    Handle<GameObject> crateHandle(crate);
    // The crate still refers to this piece's body and renderer, so the burst and the sinking both
    // have to pass over them.
    world.Destroy(*Pieces(crate)[0]);
    Seconds(3.1f);
    Frames(80);
    EXPECT_FALSE(crateHandle);
}

// The parent's scale doubles the size to (2, 1, 0.5) and the quarter roll swaps x and y, giving
// (1, 2, 0.5). The local centre (0, 1, 0) is scaled to (0, 2, 0) and turned to (-2, 0, 0) from the
// parent.
TEST(CrateRendererTest, BoundsAreTheWorldBoxAroundTheLocalBox) {
    engine::Engine engine;
    GameObject& parent = engine.GetWorld().CreateObject("Parent");
    parent.GetTransform().SetPosition({1, 2, 3});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& object = engine.GetWorld().CreateObject("Piece", &parent.GetTransform());
    object.GetTransform().SetLocalEulerAngles({0, 0, 90});  // a quarter roll swaps x and y
    Renderer& renderer = object.AddComponent<Renderer>();
    renderer.SetLocalSize({1, 0.5f, 0.25f});
    renderer.SetLocalCentre({0, 1, 0});

    const engine::render::Bounds bounds = renderer.Bounds();
    EXPECT_NEAR(bounds.size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.size.y, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.size.z, 0.5f, 1e-5f);
    const glm::vec3 expectedCentre = glm::vec3(1, 2, 3) + glm::vec3(-2, 0, 0);  // local up is world -x
    EXPECT_NEAR(glm::distance(bounds.centre, expectedCentre), 0.0f, 1e-5f);
    // Extents are half the size: 2 / 2 = 1.
    EXPECT_NEAR(bounds.Extents().y, 1.0f, 1e-5f);
    engine.Shutdown();
}

}  // namespace
}  // namespace props_test
