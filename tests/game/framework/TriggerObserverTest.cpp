/*
 * Moves a visitor in and out of a trigger zone and records what TriggerObserver passes on to its
 * subscribers. Watch adds a named listener that writes to a shared list, and Visit places the
 * visitor and steps the physics, so the list shows the contacts in the order they were heard. The
 * last test covers which collider the observer stands for.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/components/TriggerObserver.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace framework_test {
namespace {

using Quorvane::Tools::TriggerObserver;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A watched zone at the origin and a kinematic visitor outside it.
class TriggerObserverTest : public physics_test::PhysicsTest {
protected:
    TriggerObserverTest() {
        // Kinematic, so that the visitor moves only where Visit puts it.
        visitor.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
        visitor.AddComponent<engine::physics::SphereCollider>().SetRadius(0.25f);
        // One step with the visitor still outside, so that its first move into the zone counts as
        // a crossing.
        Step();
    }
    void Watch(const std::string& who) {
        // The name is captured by copy, because the parameter is only a reference and the event
        // comes long after Watch has returned.
        observer.TriggerEnterEvent.Subscribe([this, who](engine::Collider& other) {
            heard.push_back(who + " enter " + other.GetGameObject().Name());
        });
        observer.TriggerExitEvent.Subscribe([this, who](engine::Collider& other) {
            heard.push_back(who + " exit " + other.GetGameObject().Name());
        });
    }
    // Contacts are found in the step, so they are in the list by the time this returns.
    void Visit(const glm::vec3& position) {
        visitor.GetTransform().SetPosition(position);
        Step();
    }

    engine::GameObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    // Added to the zone, so it must be declared after it.
    TriggerObserver& observer = zone.AddComponent<TriggerObserver>();
    engine::GameObject& visitor = Make("Visitor", {5, 0, 0});
    std::vector<std::string> heard;
};

TEST_F(TriggerObserverTest, EverySubscriberHearsEachContactInTheOrderTheySubscribed) {
    Watch("first");
    Watch("second");
    Visit({0.5f, 0, 0});
    EXPECT_THAT(heard, ElementsAre("first enter Visitor", "second enter Visitor"));
    // Emptied so that the next check sees only the leaving and the return.
    heard.clear();
    Visit({5, 0, 0});
    Visit({0, 0, 0});
    EXPECT_THAT(heard, ElementsAre("first exit Visitor", "second exit Visitor", "first enter Visitor",
                                   "second enter Visitor"))
        << "a collider that leaves and comes back enters again";
}

TEST_F(TriggerObserverTest, AnInactiveZoneHearsNothing) {
    Watch("script");
    // The listener is already subscribed, so the silence comes from the inactive zone and not from
    // a missing subscription.
    zone.SetActive(false);
    Visit({0, 0, 0});
    Visit({5, 0, 0});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TriggerObserverTest, StandsForTheColliderOnItsObjectUnlessOneIsSet) {
    EXPECT_EQ(observer.GetCollider(), zone.GetComponent<engine::Collider>());
    // This collider sits on another object, so the one that is set need not belong to the
    // observer's own.
    auto& other = *Box("Other", {9, 0, 0}, {1, 1, 1}, 0, true).GetComponent<engine::Collider>();
    observer.SetCollider(&other);
    EXPECT_EQ(observer.GetCollider(), &other);
}

}  // namespace
}  // namespace framework_test
