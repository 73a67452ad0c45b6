#include <gtest/gtest.h>

#include "engine/physics/ControllerHit.h"
#include "game/player/BasicRigidBodyPush.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

// The player's body push, handed capsule contacts directly, against the test level's pushable chair.
class BasicRigidBodyPushTest : public PropsFixture {
protected:
    BasicRigidBodyPushTest() {
        Floor();
        push = Build({{"name", "Body"},
                      {"components",
                       {{{"type", "BasicRigidBodyPush"},
                         {"fields", {{"_pushLayers", {12}}, {"_canPush", true}, {"_pushPower", 1}}}}}}})
                   .GetComponent<Quorvane::Gameplay::BasicRigidBodyPush>();
        chair = &Build({{"template", "Props/PushableChair"}}, glm::vec3(0, 0, 0));
        Frames(5);
    }

    void Touch(const glm::vec3& direction) {
        engine::ControllerHit hit;
        hit.collider = chair->GetComponent<engine::Collider>();
        hit.moveDirection = direction;
        push->OnControllerHit(hit);
    }
    glm::vec3 ChairVelocity() const { return chair->GetComponent<engine::physics::Rigidbody>()->Velocity(); }

    Quorvane::Gameplay::BasicRigidBodyPush* push = nullptr;
    GameObject* chair = nullptr;
};

TEST_F(BasicRigidBodyPushTest, ASidewaysTouchPushesAndMakesNoise) {
    Touch(glm::vec3(1, 0, 0));
    EXPECT_GT(ChairVelocity().x, 0.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BasicRigidBodyPushTest, ADownwardTouchIsNotPushedButStillMakesNoise) {
    Touch(glm::normalize(glm::vec3(1, -1, 0)));
    EXPECT_LT(glm::length(ChairVelocity()), 1e-3f) << "still at rest";
    EXPECT_EQ(calls.size(), 1u) << "the noise maker hears every touch";
}

TEST_F(BasicRigidBodyPushTest, NothingOutsideThePushLayers) {
    chair->SetLayer(0);
    Touch(glm::vec3(1, 0, 0));
    EXPECT_LT(glm::length(ChairVelocity()), 1e-3f) << "still at rest";
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace props_test
