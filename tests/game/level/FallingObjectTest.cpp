/*
 * Checks that knocked-over props return to their home pose when a pursuer enters the trigger
 * volume of their group. A group object holds the props as children; the pursuer's arrival, or a
 * direct call to PutItBack, sends back those that are away from home. A return takes half a
 * second, during which the body is kinematic, and it stays kinematic afterwards. Frames last 0.02
 * s, so the tests count frames to look at a return midway and just after its end.
 */
#include <gtest/gtest.h>
#include <glm/gtx/norm.hpp>

#include "engine/physics/SphereCollider.h"
#include "game/enemies/Enemy.h"
#include "game/level/props/FallingObject.h"
#include "game/level/props/FallingObjectPlaceholder.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

using engine::physics::Rigidbody;
using Quorvane::Gameplay::FallingObject;
using Quorvane::Gameplay::FallingObjectPlaceholder;

// The box is 0.5 high with its centre 0.25 up, so the origin lies at the base and a vase at local
// zero stands exactly on a floor at height 0.
nlohmann::json Vase(const std::string& name, bool useGravity = true) {
    return {{"name", name},
            {"components",
             {{{"type", "Rigidbody"}, {"fields", {{"useGravity", useGravity}}}},
              {{"type", "BoxCollider"}, {"fields", {{"size", {0.25, 0.5, 0.25}}, {"centre", {0, 0.25, 0}}}}},
              {{"type", "FallingObject"}}}}};
}

// The trigger reaches 1 m from the centre in x and z and from 0 to 1.2 m in height; a pursuer at z
// = 0.8 is inside it, one at x = 20 is not.
nlohmann::json Group(const nlohmann::json& vases) {
    return {{"name", "Placeholder"},
            {"components",
             {{{"type", "BoxCollider"},
               {"fields", {{"size", {2, 1.2, 2}}, {"centre", {0, 0.6, 0}}, {"isTrigger", true}}}},
              {{"type", "FallingObjectPlaceholder"}}}},
            {"children", vases}};
}

class FallingObjectTest : public PropsFixture {
protected:
    // A kinematic pursuer body far from everything; WalkTo moves it.
    GameObject& pursuer = MakePursuer();

    // Kinematic, so that it stays where WalkTo puts it and does not fall or get pushed. It is
    // called from a member initialiser, after the base fixture has set up the world.
    GameObject& MakePursuer() {
        GameObject& object = world.CreateObject("Pursuer");
        object.GetTransform().SetPosition({20, 0.5f, 0});
        object.AddComponent<Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::physics::SphereCollider>().SetRadius(0.3f);
        object.AddComponent<Quorvane::Gameplay::Enemies::Enemy>();
        return object;
    }
    void WalkTo(const glm::vec3& position) { pursuer.GetTransform().SetPosition(position); }

    static FallingObject& Child(GameObject& group, int index) {
        return *group.GetTransform().Children()[index]->GetGameObject().GetComponent<FallingObject>();
    }
    static Rigidbody& BodyOf(FallingObject& object) {
        return *object.GetGameObject().GetComponent<Rigidbody>();
    }
};

TEST_F(FallingObjectTest, AKnockedOverPropIsPutBackInHalfASecondAndStaysKinematic) {
    Floor();
    GameObject& group = Build(Group(nlohmann::json::array({Vase("Vase")})), {0, 0, 0});
    FallingObject& vase = Child(group, 0);
    engine::Transform& pose = vase.GetTransform();
    // Knocked over: lying on its side half a metre away.
    pose.SetLocalPosition({0.5f, 0.13f, 0.2f});
    // On its side the vase is 0.25 thick, so a height of 0.13 leaves it 5 mm above the floor.
    pose.SetLocalEulerAngles({90, 0, 0});
    Seconds(1.0f);
    // The starting offset is about 0.55 m long; a full second without a pursuer must not bring the
    // vase home.
    ASSERT_GT(glm::length(pose.LocalPosition()), 0.3f) << "it lies where it fell";
    EXPECT_FALSE(BodyOf(vase).IsKinematic());

    WalkTo({0, 0.5f, 0.8f});
    Frames(1);
    EXPECT_TRUE(vase.IsReturning());
    EXPECT_TRUE(BodyOf(vase).IsKinematic());

    Frames(12);  // 0.24 s: the turn is nearly done, the move about halfway
    EXPECT_TRUE(vase.IsReturning());
    EXPECT_GT(glm::length(pose.LocalPosition()), 0.01f);
    Frames(13);  // past 0.5 s
    // 1 + 12 + 13 frames are 0.52 s since the pursuer came in.
    EXPECT_FALSE(vase.IsReturning());
    EXPECT_LT(glm::length(pose.LocalPosition()), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value; 1 means no
    // turn away from home.
    EXPECT_NEAR(std::abs(glm::dot(pose.LocalRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);

    Seconds(1.0f);
    EXPECT_TRUE(BodyOf(vase).IsKinematic()) << "it stays put at home";
    EXPECT_LT(glm::length(pose.LocalPosition()), 1e-5f);
}

TEST_F(FallingObjectTest, APropAtHomeIsNotTouchedWhenAPursuerPasses) {
    // Without gravity its pose stays exactly home while the pursuer arrives.
    GameObject& group = Build(Group(nlohmann::json::array({Vase("Vase", false)})), {0, 0, 0});
    FallingObject& vase = Child(group, 0);
    Frames(2);
    WalkTo({0, 0.5f, 0.8f});
    Frames(1);
    EXPECT_FALSE(vase.IsReturning());
    EXPECT_FALSE(BodyOf(vase).IsKinematic()) << "a prop at home keeps its dynamic body";
}

TEST_F(FallingObjectTest, EveryPropOfTheGroupReturnsButOnlyThoseAway) {
    GameObject& group =
        Build(Group(nlohmann::json::array({Vase("Home", false), Vase("Fallen", false)})), {0, 0, 0});
    FallingObject& home = Child(group, 0);
    FallingObject& fallen = Child(group, 1);
    fallen.GetTransform().SetLocalPosition({0.6f, 0, 0});
    Frames(2);
    ASSERT_EQ(group.GetComponent<FallingObjectPlaceholder>()->FallingObjects().size(), 2u)
        << "the group found its children";

    // Called directly, so no pursuer has to walk in and both props are judged in the same call.
    group.GetComponent<FallingObjectPlaceholder>()->PutItBack();
    EXPECT_FALSE(home.IsReturning());
    EXPECT_TRUE(fallen.IsReturning());
}

TEST_F(FallingObjectTest, ASecondCallWhileReturningDoesNotRestartTheReturn) {
    GameObject& group = Build(Group(nlohmann::json::array({Vase("Vase", false)})), {0, 0, 0});
    FallingObject& vase = Child(group, 0);
    vase.GetTransform().SetLocalPosition({0.6f, 0, 0});
    Frames(1);
    vase.GetBack();
    Frames(15);  // 0.3 s
    vase.GetBack();
    Frames(11);  // 0.52 s after the first call
    // 15 + 11 frames are 0.52 s. Had the second call at 0.3 s begun a new half second, the return
    // would last until 0.8 s and still be running here.
    EXPECT_FALSE(vase.IsReturning());
    EXPECT_LT(glm::length(vase.GetTransform().LocalPosition()), 1e-5f);
}

}  // namespace
}  // namespace props_test
