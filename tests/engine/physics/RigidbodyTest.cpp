/*
 * Checks how rigid bodies fall, collide, sleep, take forces and change between kinematic and
 * dynamic, and how they are set up from data. Tests make small crates, apply something, step the
 * world and compare positions or velocities with hand-worked numbers. Gravity is switched off
 * where it would disturb the sum. Several checks read the velocity before any step, since instant
 * pushes must show at once, while continuous forces need a step to act.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/data/ReadContext.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using engine::physics::ForceMode;
using ::testing::ElementsAre;

// False when any component is infinite or not a number; an ordinary comparison would not tell
// these apart clearly.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RigidbodyTest : public PhysicsTest {
protected:
    // The box is 0.5 m on a side, so a crate resting on the floor has its centre at y = 0.25, a
    // value many tests expect.
    Rigidbody& Crate(const std::string& name, const glm::vec3& position, float mass = 1.0f) {
        GameObject& object = Make(name, position);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        object.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Floor();
    Rigidbody& crate = Crate("Crate", {0, 3, 0});
    Step(10);
    EXPECT_LT(crate.GetTransform().Position().y, 2.9f) << "its transform follows the body";
    // Falling 2.75 m takes about 0.75 s; 160 frames are 3.2 s, which leaves time to come to rest.
    Step(150);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(glm::length(crate.Velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, CollisionBeginsOnceWithTheRelativeSpeedOfTheImpact) {
    ContactLog& floor = Listen(Floor());
    Rigidbody& crate = Crate("Crate", {0, 1.5f, 0});
    ContactLog& crateLog = Listen(crate.GetGameObject());
    // 2.4 s covers the half-second fall and a long rest on the floor, so a callback repeated
    // during the contact would show up as extra lines.
    Step(120);

    EXPECT_THAT(Take(),
                ::testing::UnorderedElementsAre("Floor:CollisionEnter:Crate", "Crate:CollisionEnter:Floor"));
    ASSERT_EQ(crateLog.collisions.size(), 1u);
    // From 1.25 m: about sqrt(2 g h) = 4.95 m/s as it meets the floor.
    EXPECT_NEAR(crateLog.collisions[0].relativeSpeed, 4.95f, 0.35f);
    EXPECT_LT(crateLog.collisions[0].relativeVelocity.y, 0.0f) << "its own velocity minus the floor's";
    EXPECT_GT(crateLog.collisions[0].normal.y, 0.9f) << "from the floor toward the crate";
    // The crate met the floor, which has no Rigidbody; the floor's own record below names the
    // crate's body instead.
    EXPECT_EQ(crateLog.collisions[0].rigidbody, nullptr);
    ASSERT_EQ(floor.collisions.size(), 1u);
    EXPECT_EQ(floor.collisions[0].rigidbody, &crate);
    EXPECT_NEAR(floor.collisions[0].relativeSpeed, crateLog.collisions[0].relativeSpeed, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformUntilSwitchedToDynamic) {
    Floor();
    Rigidbody& crate = Crate("Crate", {0, 2, 0});
    crate.SetIsKinematic(true);
    Step(20);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 2.0f) << "gravity does not move it";
    crate.AddForce({0, 100, 0}, ForceMode::Impulse);
    Step();
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 2.0f) << "forces are ignored";

    crate.GetTransform().SetPosition({1, 3, 0});
    // A kinematic body gets its velocity from the distance its transform moved: 1 m in 0.02 s is
    // 50 m/s, well over the 10 asked for.
    Step();
    EXPECT_EQ(crate.GetTransform().Position(), glm::vec3(1, 3, 0));
    EXPECT_GT(crate.Velocity().x, 10.0f) << "it moved 1 m in one step";

    // Switching must drop that velocity of about 50 m/s. Otherwise the push of 2 below would be
    // added to it.
    crate.SetIsKinematic(false);
    crate.AddForce({2, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(crate.Velocity().x, 2.0f, 1e-4f) << "starts from rest, then the push";
    Step(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.25f, 0.05f) << "now it falls";

    crate.SetIsKinematic(true);
    // Back in kinematic mode the transform leads again, and ten steps must not let the body sag or
    // keep its fall.
    crate.GetTransform().SetPosition({0, 4, 0});
    Step(10);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, 4.0f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    glm::vec3 force;
};

class RigidbodyForceTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceTest, EachModeGivesAMassOfTwoOneMetrePerSecond) {
    // For 2 kg over 0.02 s, Force gives 100 * 0.02 / 2 = 1 m/s, Acceleration 50 * 0.02 = 1,
    // Impulse 2 / 2 = 1 and VelocityChange 1 as it stands. Mass thus counts for Force and Impulse
    // only.
    Rigidbody& crate = Crate("Crate", {0, 0, 0}, 2.0f);
    crate.SetUseGravity(false);
    crate.AddForce(GetParam().force, GetParam().mode);
    Step();
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(crate.Velocity().y, 0.0f, 1e-4f);
    // A force that was still applied in this second step would bring the velocity to 2.
    Step();
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-3f) << "continuous forces last one step";
}

INSTANTIATE_TEST_SUITE_P(RigidbodyModes, RigidbodyForceTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, {100, 0, 0}},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, {50, 0, 0}},
                                           ForceCase{"Impulse", ForceMode::Impulse, {2, 0, 0}},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, RelativeForcesAndTorquesUseTheBodysAxes) {
    Rigidbody& crate = Crate("Crate", {0, 0, 0});
    crate.SetUseGravity(false);
    crate.SetAngularDrag(0.0f);
    crate.GetTransform().SetEulerAngles({0, 90, 0});  // local forward (-z) is world -x
    // Lets the body take over the rotation written to its transform before the relative pushes use
    // it.
    Step();
    crate.AddRelativeForce({0, 0, -1}, ForceMode::VelocityChange);
    EXPECT_NEAR(crate.Velocity().x, -1.0f, 1e-4f);
    // Turned 90 degrees about y, the body's x axis points along world -z, hence the negative z
    // spin.
    crate.AddRelativeTorque({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(crate.AngularVelocity().z, -1.0f, 1e-4f);
    // Given in world axes, unlike the relative calls above, so it spins the body about the world's
    // y.
    crate.AddTorque({0, 2, 0}, ForceMode::Impulse);
    Step();
    EXPECT_GT(crate.AngularVelocity().y, 0.0f);
}

struct ExplosionCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    glm::vec3 expected;  // the velocity after the push
};

class RigidbodyExplosionTest : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

// The push is 10 * (1 - distance / radius) on a mass of 1. In the first case the centre is 1 m
// away with radius 2, which gives 10 * 0.5 = 5 along +x.
TEST_P(RigidbodyExplosionTest, PushesAwayWithLinearFalloffAndNoNumberIsEverBroken) {
    Rigidbody& crate = Crate("Crate", {0, 0, 0});
    crate.SetUseGravity(false);
    Step();
    crate.AddExplosionForce(10.0f, GetParam().centre, GetParam().radius, 0.0f, ForceMode::Impulse);
    const glm::vec3 velocity = crate.Velocity();
    ASSERT_TRUE(Finite(velocity));
    EXPECT_NEAR(velocity.x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(velocity.y, GetParam().expected.y, 1e-3f);
    EXPECT_NEAR(velocity.z, GetParam().expected.z, 1e-3f);
    Step();
    EXPECT_TRUE(Finite(crate.GetTransform().Position()));
}

// The edge cases are the divisions by zero: a zero radius turns the falloff off, so 30 m away
// still gets the full 10, and a body at the centre has no direction away from it, so it goes up. A
// centre that is not a number leaves the velocity untouched.
INSTANTIATE_TEST_SUITE_P(
    RigidbodyExplosions, RigidbodyExplosionTest,
    ::testing::Values(ExplosionCase{"HalfWayOut", {-1, 0, 0}, 2.0f, {5, 0, 0}},
                      ExplosionCase{"AtTheCentreGoesStraightUp", {0, 0, 0}, 1.0f, {0, 10, 0}},
                      ExplosionCase{"ZeroRadiusIsFullForceAtAnyDistance", {0, 0, -30}, 0.0f, {0, 0, 10}},
                      ExplosionCase{"ZeroRadiusAtTheCentre", {0, 0, 0}, 0.0f, {0, 10, 0}},
                      ExplosionCase{"OutsideTheRadius", {-3, 0, 0}, 2.0f, {0, 0, 0}},
                      ExplosionCase{"NotANumberIsIgnored", {std::nanf(""), 0, 0}, 2.0f, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AnUpwardsModifierLowersTheCentre) {
    Rigidbody& crate = Crate("Crate", {0, 0, 0});
    crate.SetUseGravity(false);
    // The modifier of 1 moves the centre 1 m down, so the push points straight up with a falloff
    // of 1 - 1 / 4: 10 * 0.75 = 7.5.
    crate.AddExplosionForce(10.0f, {0, 0, 0}, 4.0f, 1.0f, ForceMode::Impulse);
    EXPECT_NEAR(crate.Velocity().y, 7.5f, 1e-3f);
}

TEST_F(RigidbodyTest, WritingADynamicBodysTransformMovesItThereAndKeepsItsVelocity) {
    Rigidbody& crate = Crate("Crate", {0, 0, 0});
    crate.SetUseGravity(false);
    crate.SetVelocity({1, 0, 0});
    Step(5);
    crate.GetTransform().SetPosition({10, 5, 0});
    // The written position is taken in before the body moves, so this step adds 1 m/s * 0.02 s to
    // it and ends at 10.02.
    Step();
    EXPECT_NEAR(crate.GetTransform().Position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(crate.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepingStopsItAndWakingOrPushingRestartsIt) {
    Rigidbody& crate = Crate("Crate", {0, 3, 0});
    Step();
    crate.Sleep();
    EXPECT_TRUE(crate.IsSleeping());
    Step(10);
    // The one step before sleeping drops it about 4 mm, inside the tolerance; ten more steps of
    // falling would not fit.
    EXPECT_NEAR(crate.GetTransform().Position().y, 3.0f, 0.01f);
    crate.WakeUp();
    Step(10);
    EXPECT_LT(crate.GetTransform().Position().y, 2.9f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsColliderStillAndDestroyingItsObjectIsClean) {
    Floor();
    Rigidbody& crate = Crate("Crate", {0, 3, 0});
    Rigidbody& other = Crate("Other", {2, 0.25f, 0});
    Step(5);
    // Fetched while the body still exists, since crate must not be used after its removal.
    GameObject& crateObject = crate.GetGameObject();
    world.Destroy(crate);
    // A frame of zero length lets the removal go through without giving the crate time to fall, so
    // the height read next is the one it must keep.
    engine.Frame(0.0f);
    const float height = crateObject.GetTransform().Position().y;
    Step(20);
    EXPECT_FLOAT_EQ(crateObject.GetTransform().Position().y, height);
    EXPECT_EQ(Physics::OverlapSphere({0, height, 0}, 0.1f).size(), 1u) << "the collider stays, still";
    // Destroying the whole object must take its collider along, unlike removing the body alone.
    world.Destroy(other.GetGameObject());
    Step(3);
    EXPECT_TRUE(Physics::OverlapSphere({2, 0.25f, 0}, 0.1f).empty());
}

TEST_F(RigidbodyTest, IgnoredLayerPairsPassThroughEachOther) {
    Floor().SetLayer(9);
    Rigidbody& ghost = Crate("Ghost", {0, 1, 0});
    ghost.GetGameObject().SetLayer(8);
    physics.IgnoreLayerCollision(8, 9);
    // The floor is 1 m thick with its underside at y = -1, so a centre below that has gone right
    // through in these 1.2 s.
    Step(60);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);

    QuietLog quiet;
    // Layer 40 is out of range. The call must leave exactly one warning, which names the valid
    // range.
    physics.IgnoreLayerCollision(8, 40);
    EXPECT_THAT(quiet.lines, ElementsAre(::testing::HasSubstr("0-31")));
}

TEST_F(RigidbodyTest, ScenesAddBodiesCollidersAndTheLayerMatrixFromData) {
    engine::data::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    engine::data::ReadContext context("test", nullptr, types);
    // Goes the way of data loading: finds the type by name, has it add the component, then reads
    // the JSON fields into it. Problems in reading are counted by the context.
    auto add = [&](GameObject& object, const char* type, const nlohmann::json& fields) {
        const auto* registered = types.FindComponent(type);
        EXPECT_NE(registered, nullptr) << type;
        engine::Component& component = registered->add(object);
        registered->fields.ReadAll(registered->self(component), fields, context);
    };
    // The objects are created held and released only after their fields have been read.
    GameObject& settings = world.CreateHeldObject("Settings", world.ActiveScene());
    add(settings, "PhysicsSettings",
        {{"ignoredLayerPairs", nlohmann::json::array({{{"layerA", 8}, {"layerB", 9}}})},
         {"gravity", {0, -5, 0}}});
    GameObject& floor = world.CreateHeldObject("Floor", world.ActiveScene());
    floor.SetLayer(9);
    // The offset centre puts the floor's top at y = 0 although its object sits at the origin.
    add(floor, "BoxCollider", {{"size", {20, 1, 20}}, {"centre", {0, -0.5, 0}}});
    GameObject& crate = world.CreateHeldObject("Crate", world.ActiveScene());
    crate.GetTransform().SetPosition({0, 2, 0});
    add(crate, "Rigidbody", {{"mass", 3}, {"isKinematic", false}, {"drag", 0.5}});
    add(crate, "SphereCollider", {{"radius", 0.25}, {"isTrigger", false}});
    EXPECT_EQ(context.Errors(), 0);
    world.Release(settings);
    world.Release(floor);
    world.Release(crate);

    EXPECT_EQ(physics.Gravity(), glm::vec3(0, -5, 0));
    EXPECT_FALSE(physics.LayerCollisions().Collides(8, 9));
    EXPECT_FLOAT_EQ(crate.GetComponent<Rigidbody>()->Mass(), 3.0f);
    // 2 s is enough for the 1.75 m drop even with gravity at 5 and some drag. The crate was left
    // on layer 0, so the ignored pair 8 and 9 does not concern it, and its 0.25 m sphere rests at
    // that height.
    Step(100);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.25f, 0.03f) << "layer 0 still meets layer 9";
}

}  // namespace
}  // namespace physics_test
