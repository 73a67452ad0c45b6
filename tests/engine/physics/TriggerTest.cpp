/*
 * Checks which enter and exit messages a trigger zone and the objects meeting it receive. Each
 * test changes the world, advances it with Step() and compares what Take() returns, where an entry
 * reads listener, event, other object. Take() also empties the log, so a bare call throws away the
 * entries of the setup before the part under test. The fixture starts with the visitor outside the
 * zone and nothing logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A trigger zone at the origin and a kinematic visitor outside it, each with a listener.
class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        Listen(zone);
        visitor.AddComponent<Rigidbody>().SetIsKinematic(true);
        visitor.AddComponent<SphereCollider>().SetRadius(0.25f);
        Listen(visitor);
        // One step with the visitor still at x = 5 settles the world, and the discarded log keeps
        // setup messages out of the first assertion.
        Step();
        Take();
    }

    // Just places the visitor; the change of contact is reported by the next Step().
    void MoveVisitor(const glm::vec3& position) { visitor.GetTransform().SetPosition(position); }

    // Both references are bound before the constructor body runs, which lets it attach listeners
    // and components to them.
    GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    GameObject& visitor = Make("Visitor", {5, 0, 0});
};

TEST_F(TriggerTest, EnterAndExitComeOnceEachOnBothObjects) {
    MoveVisitor({0.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"));
    Step(5);
    MoveVisitor({-0.5f, 0, 0});
    Step(5);
    EXPECT_THAT(Take(), IsEmpty()) << "staying or moving inside is not a new contact";

    MoveVisitor({5, 0, 0});
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:TriggerExit:Visitor", "Visitor:TriggerExit:Zone"));
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, DeactivatingAnObjectInsideEndsTheContactForTheSideStillActive) {
    MoveVisitor({0, 0, 0});
    Step();
    Take();

    visitor.SetActive(false);
    EXPECT_THAT(Take(), IsEmpty()) << "delivered with the step, not inside SetActive";
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone:TriggerExit:Visitor")) << "the inactive visitor hears nothing";
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());

    // Waking up inside the zone counts as a new contact, so both sides get an enter although
    // nothing moved.
    visitor.SetActive(true);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:TriggerEnter:Visitor", "Visitor:TriggerEnter:Zone"));

    zone.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Visitor:TriggerExit:Zone"));
}

TEST_F(TriggerTest, DisablingTheCollidersComponentEndsTheContactForBothActiveObjects) {
    MoveVisitor({0, 0, 0});
    Step();
    Take();
    // Both objects stay active here, so unlike SetActive(false) the exit reaches the visitor too.
    visitor.GetComponent<SphereCollider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:TriggerExit:Visitor", "Visitor:TriggerExit:Zone"));
}

TEST_F(TriggerTest, DestroyingAnObjectInsideIsQuietAndSafe) {
    MoveVisitor({0, 0, 0});
    Step();
    Take();
    world.Destroy(visitor);
    Step(2);
    EXPECT_THAT(Take(), IsEmpty()) << "there is no collider left to name in an exit";
}

TEST_F(TriggerTest, StillCollidersDoNotTouchTriggersButDynamicBodiesAndCapsulesDo) {
    Box("Crate", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});  // no body: never reported
    GameObject& ball = Make("Ball", {0, 3, 0});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    GameObject& walker = Make("Walker", {-3, 0, 0});
    walker.AddComponent<engine::physics::CharacterController>().SetHeight(1.0f);
    // The crate overlaps the zone from the start, while in two steps the ball has not yet fallen
    // from y = 3; any entry here would come from the crate.
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());

    // From x = -3 this brings the walker to x = -0.5, inside the zone.
    walker.GetComponent<engine::physics::CharacterController>()->Move({2.5f, 0, 0});
    Step(40);  // the ball falls into the zone meanwhile
    EXPECT_THAT(Take(), ::testing::IsSupersetOf({"Zone:TriggerEnter:Walker", "Zone:TriggerEnter:Ball"}));
}

TEST_F(TriggerTest, AHandlerThatDestroysTheOtherObjectStopsTheRestSafely) {
    zone.GetComponent<ContactLog>()->SetEnabled(false);
    // Destroys the other object at once, while its contact is still being delivered.
    struct Destroyer final : engine::Component {
        void OnTriggerEnter(engine::Collider& other) override {
            GetWorld().DestroyImmediate(other.GetGameObject());
        }
    };
    zone.AddComponent<Destroyer>();
    // After the steps the visitor reference no longer names a living object, so the handle is what
    // the test asks.
    const engine::Handle<GameObject> watched(visitor);
    MoveVisitor({0, 0, 0});
    Step(2);
    EXPECT_FALSE(watched);
    // Each() also accepts an empty log, so either delivery order passes.
    EXPECT_THAT(Take(), ::testing::Each(::testing::StartsWith("Visitor:")))
        << "the disabled listener hears nothing; the visitor may hear its enter before it goes";
}

}  // namespace
}  // namespace physics_test
