/*
 * Moves a character controller capsule through a stepped physics world and checks where its feet
 * end up, which collision flags the move returns and what hit listeners are told. The shared
 * fixture lays a floor and lets the capsule settle on it, so a test body starts from a grounded
 * player near the origin. Tests then add obstacles and either walk with a small fall per frame or
 * call Move directly. Expected positions follow from box faces, the capsule radius of 0.5 and the
 * skin gap.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::CollisionFlags;
using engine::physics::CharacterController;

// Gap in metres left between the capsule and a surface. The tests do not set it on the controller,
// so it has to agree with the value the controller starts with.
constexpr float kSkin = 0.02f;

// A 2 m capsule of radius 0.5 whose object's position is its feet, standing on a floor at y = 0.
class CharacterTest : public PhysicsTest {
protected:
    // The player and capsule members already exist when this body runs, at y = 0.5. Settling can
    // fall 20 * 0.04 = 0.8 m, enough to reach the floor.
    CharacterTest() {
        Floor();
        // Raises the capsule's middle 1 m above the object, half its height, which is what puts
        // the object's position at the feet.
        capsule.SetCentre({0, 1, 0});
        Step();
        Settle();
    }

    // Walks with gravity as a game would: each frame a sideways step and a small fall.
    CollisionFlags Walk(const glm::vec3& sideways, int frames = 1) {
        // Overwritten by each move, so the caller gets the flags of the last frame alone, or None
        // when frames is 0.
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < frames; ++i) {
            // The fall is 2 m/s * 0.02 s = 0.04 m a frame, which keeps the capsule pressed to the
            // floor. The sideways part is metres per frame, not a speed.
            flags = capsule.Move(sideways + glm::vec3(0, -2.0f * kStep, 0));
            Step();
        }
        return flags;
    }
    void Settle() { Walk({0, 0, 0}, 20); }
    glm::vec3 Feet() const { return player.GetTransform().Position(); }

    // Must stay declared before capsule, whose initialiser adds the controller to this object.
    GameObject& player = Make("Player", {0, 0.5f, 0});
    CharacterController& capsule = player.AddComponent<CharacterController>();
};

TEST_F(CharacterTest, WalksOnAFloorKeepingItsSkinAbove) {
    EXPECT_TRUE(capsule.IsGrounded());
    EXPECT_NEAR(Feet().y, kSkin, 5e-3f);

    // 50 frames of 0.06 m make the 3 m expected below.
    const CollisionFlags flags = Walk({0.06f, 0, 0}, 50);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_NEAR(Feet().x, 3.0f, 1e-3f);
    EXPECT_NEAR(Feet().y, kSkin, 5e-3f);
    EXPECT_TRUE(capsule.IsGrounded());

    // A purely upward move touches nothing, and the grounded state follows this latest move at
    // once, with no step between.
    EXPECT_EQ(capsule.Move({0, 0.5f, 0}), CollisionFlags::None);
    EXPECT_FALSE(capsule.IsGrounded()) << "up in the air";
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksInto) {
    Box("Wall", {0, 1, -1.5f}, {10, 2, 1});  // its face is at z = -1
    // Both axes ask for 40 * 0.05 = 2 m. The wall ends the z part at -0.48 within ten frames,
    // while x still covers its 2 m.
    const CollisionFlags flags = Walk({0.05f, 0, -0.05f}, 40);
    EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
    EXPECT_TRUE(Has(flags, CollisionFlags::Below));
    EXPECT_NEAR(Feet().z, -1.0f + 0.5f + kSkin, 0.01f) << "stopped by the face";
    EXPECT_GT(Feet().x, 1.9f) << "the sideways part of the move goes on";
}

TEST_F(CharacterTest, IsStoppedByALowCeiling) {
    Box("Ceiling", {0, 3, 0}, {4, 1, 4});  // underside at y = 2.5
    // Unhindered, the top would rise from about 2.02 to 3.02; the ceiling holds it at 2.48, so the
    // feet stop near 0.48.
    const CollisionFlags flags = capsule.Move({0, 1, 0});
    EXPECT_TRUE(Has(flags, CollisionFlags::Above));
    EXPECT_NEAR(Feet().y + 2.0f, 2.5f - kSkin, 0.01f) << "its top just under the ceiling";
    EXPECT_FALSE(capsule.IsGrounded());
}

// One obstacle height and whether the capsule should get onto it. The name becomes part of the
// test's name, so it must be unique and free of spaces.
struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class CharacterStepTest : public CharacterTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, StepsUpOnlyWhatIsLowerThanTheStepOffset) {
    // Centring the box at half its height stands it on the floor with its top at exactly that
    // height.
    Box("Step", {2, GetParam().height * 0.5f, 0}, {2, GetParam().height, 4});  // its edge at x = 1
    // The walk asks for 2 m, but the capsule's front meets the edge when the feet are near x =
    // 0.5, so a blocked capsule stops there.
    const CollisionFlags flags = Walk({0.05f, 0, 0}, 40);
    if (GetParam().climbs) {
        EXPECT_NEAR(Feet().y, GetParam().height + kSkin, 0.01f);
        EXPECT_GT(Feet().x, 1.5f);
        EXPECT_TRUE(capsule.IsGrounded());
    } else {
        EXPECT_NEAR(Feet().y, kSkin, 0.01f);
        EXPECT_GT(Feet().x, 0.45f);
        EXPECT_LE(Feet().x, 0.5f + 1e-3f) << "against the step, never into it";
        EXPECT_TRUE(Has(flags, CollisionFlags::Sides));
    }
}

INSTANTIATE_TEST_SUITE_P(CharacterSteps, CharacterStepTest,
                         ::testing::Values(StepCase{"Low", 0.2f, true}, StepCase{"AtTheOffset", 0.28f, true},
                                           StepCase{"KneeHigh", 0.5f, false}, StepCase{"Wall", 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class CharacterSlopeTest : public CharacterTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterSlopeTest, ClimbsSlopesUpToTheLimitAndNoSteeper) {
    // A long slab tilted about z; its slope starts near x = 1 at floor level.
    const float angle = glm::radians(GetParam().degrees);
    // Going back 3 m along the slope from this centre gives (1, -0.5) for any angle, so the upper
    // edge of the low end lies at or just under floor level and leaves no lip to climb.
    GameObject& ramp =
        Box("Ramp", {1.0f + 3.0f * std::cos(angle), 3.0f * std::sin(angle) - 0.5f, 0}, {6, 1, 4});
    ramp.GetTransform().SetEulerAngles({0, 0, GetParam().degrees});
    // The tilt is written after the collider exists; this step lets the physics take it in before
    // the walk.
    Step();
    Walk({0.05f, 0, 0}, 60);
    if (GetParam().climbs) {
        EXPECT_GT(Feet().y, 0.8f) << "walked well up";
        EXPECT_TRUE(capsule.IsGrounded());
    } else {
        EXPECT_LT(Feet().y, 0.35f) << "no higher than the rounded foot and the skin allow";
        EXPECT_LT(Feet().x, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(CharacterSlopes, CharacterSlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 20.0f, true},
                                           SlopeCase{"Walkable", 35.0f, true},
                                           SlopeCase{"TooSteep", 60.0f, false},
                                           SlopeCase{"MuchTooSteep", 75.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, ReportsEachTouchedColliderOnceWithTheDirectionThatMetIt) {
    ContactLog& contacts = Listen(player);
    GameObject& crate = Box("Crate", {1.5f, 0.5f, 0}, {1, 1, 1});
    crate.AddComponent<Rigidbody>().SetIsKinematic(true);
    Step();
    // The crate's face is at x = 1 and the capsule's front at 0.5, so the sideways part travels
    // 0.5 - 0.02 = 0.48 m before contact. The downward part then meets the floor, which makes the
    // second hit.
    capsule.Move({0.6f, -0.04f, 0});

    ASSERT_EQ(contacts.hits.size(), 2u);
    const engine::ControllerHit& side = contacts.hits[0];
    EXPECT_EQ(side.controller, &capsule);
    EXPECT_EQ(side.collider, crate.GetComponent<BoxCollider>());
    EXPECT_NEAR(side.moveDirection.x, 1.0f, 1e-4f);
    EXPECT_NEAR(side.moveDirection.y, 0.0f, 1e-4f) << "a sideways contact: a push, not a step onto it";
    EXPECT_NEAR(side.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(side.point.x, 1.0f, 1e-2f);
    EXPECT_NEAR(side.moveLength, 0.5f - kSkin, 1e-2f);
    EXPECT_EQ(contacts.hits[1].collider->GetGameObject().Name(), "Floor");
    EXPECT_NEAR(contacts.hits[1].moveDirection.y, -1.0f, 1e-4f);

    // Emptied so that the count below covers the next move alone, made while still against the
    // crate.
    contacts.hits.clear();
    capsule.Move({0.3f, -0.04f, 0});
    EXPECT_EQ(contacts.hits.size(), 2u) << "again on the next move";
}

TEST_F(CharacterTest, ATeleportByTransformWriteSticks) {
    Walk({0.05f, 0, 0}, 5);
    player.GetTransform().SetPosition({10, 3, -4});
    // No Move is made during these steps, and y stays at exactly 3: stepping alone applies no
    // gravity to the capsule.
    Step(3);
    EXPECT_EQ(Feet(), glm::vec3(10, 3, -4)) << "a step does not put it back";
    EXPECT_EQ(Physics::OverlapSphere({10, 4, -4}, 0.1f).size(), 1u) << "queries find it there";

    capsule.Move({0.1f, 0, 0});
    EXPECT_NEAR(Feet().x, 10.1f, 1e-4f);
    EXPECT_NEAR(Feet().z, -4.0f, 1e-4f);
    // A 3 m drop takes about 15 moves of 0.2 m; the limit of 40 ends the loop if the floor is
    // never met.
    for (int i = 0; i < 40 && !capsule.IsGrounded(); ++i)
        capsule.Move({0, -0.2f, 0});
    EXPECT_NEAR(Feet().y, kSkin, 0.01f) << "and falls from there";
}

TEST_F(CharacterTest, IsPushedOutOfWhatMovesIntoIt) {
    GameObject& door = Box("Door", {3, 1, 0}, {1, 2, 2});
    door.AddComponent<Rigidbody>().SetIsKinematic(true);
    Step();
    door.GetTransform().SetPosition({0.7f, 1, 0});  // now overlapping the capsule by 0.3
    Step();
    // The move has no sideways part, so the change in x comes from being pushed clear of the door,
    // whose near face is now at x = 0.2.
    capsule.Move({0, -0.04f, 0});
    EXPECT_LT(Feet().x, 0.7f - 0.5f - 0.5f + 1e-3f);
}

TEST_F(CharacterTest, AHitHandlerThatDestroysTheCapsuleEndsTheMoveSafely) {
    // Destroys its own object, capsule included, from inside the callback that the capsule's Move
    // is making.
    struct Destroyer final : engine::Component {
        int calls = 0;
        void OnControllerHit(const engine::ControllerHit&) override {
            ++calls;
            GetWorld().DestroyImmediate(GetGameObject());
        }
    };
    Box("Crate", {1.5f, 0.5f, 0}, {1, 1, 1});
    Step();
    Destroyer& destroyer = player.AddComponent<Destroyer>();
    // Taken before the move because the destroyer, player and capsule references all dangle after
    // it; only the handle may be asked then.
    const engine::Handle<Destroyer> watched(destroyer);
    capsule.Move({0.6f, -0.04f, 0});
    EXPECT_FALSE(watched);
    Step(2);
}

TEST_F(CharacterTest, LayersItDoesNotCollideWithAndTriggersArePassedThrough) {
    Box("Glass", {1.5f, 1, 0}, {1, 2, 2}, 4);
    Box("Zone", {3.5f, 1, 0}, {1, 2, 2}, 0, true);
    player.SetLayer(3);
    physics.IgnoreLayerCollision(3, 4);
    // 50 frames of 0.1 m carry it 5 m, through the glass at x = 1 to 2 and the trigger at x = 3 to
    // 4.
    Walk({0.1f, 0, 0}, 50);
    EXPECT_NEAR(Feet().x, 5.0f, 1e-3f);
}

TEST_F(CharacterTest, WithCollisionsOffNothingMeetsItAndRaysStillFindIt) {
    ContactLog& contacts = Listen(player);
    Box("Wall", {1.5f, 1, 0}, {1, 2, 2});
    Listen(Box("Zone", {0, 1, 3}, {1, 2, 1}, 0, true));
    GameObject& ball = Make("Ball", {0, 4, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    ball.AddComponent<Rigidbody>();
    capsule.SetDetectCollisions(false);
    Step();

    EXPECT_EQ(capsule.Move({3, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(Feet().x, 3.0f, 1e-4f) << "through the wall";
    capsule.Move({-3, -0.1f, 0});
    EXPECT_LT(Feet().y, 0.0f) << "and into the floor";
    EXPECT_FALSE(capsule.IsGrounded());
    EXPECT_TRUE(contacts.hits.empty());
    EXPECT_EQ(Physics::OverlapSphere(Feet() + glm::vec3(0, 1, 0), 0.1f).size(), 1u);
    // In 1.2 s the ball has time to reach the floor. Had it met the capsule, it would have stopped
    // around y = 2.1.
    Step(60);
    EXPECT_LT(ball.GetTransform().Position().y, 0.5f) << "a falling body passes through";

    // Puts the capsule inside the trigger zone, which spans z = 2.5 to 3.5.
    capsule.Move({0, 0, 3});
    Step(5);
    EXPECT_TRUE(Take().empty()) << "no trigger or collision sees it";

    capsule.SetDetectCollisions(true);
    Step(5);
    // The log was emptied just above, so these lines come from switching detection on while
    // already inside the zone, without any new move.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone:TriggerEnter:Player", "Player:TriggerEnter:Zone"}))
        << "on again, it is seen";
}

}  // namespace
}  // namespace physics_test
