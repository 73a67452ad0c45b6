/*
 * Hands made-up controller hits to a BasicRigidBodyPush and looks at two results: the velocity of
 * a chair and the fixture's list of noise calls. The constructor lays the floor, builds the pusher
 * and the chair and runs a few frames. Touch then delivers a hit at once, so a test can read both
 * results without running another frame.
 */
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
        push = &Pusher(1.0f);
        chair = &Build({{"template", "Props/PushableChair"}}, glm::vec3(0, 0, 0));
        // The frames come after floor and chair exist, so the chair can come to rest before a test
        // reads its velocity.
        Frames(5);
    }

    // Builds one more object at each call and leaves earlier ones in place; Touch reaches just the
    // one that push points to. Layer 12 is the sole layer it may push.
    Quorvane::Gameplay::BasicRigidBodyPush& Pusher(float power) {
        return *Build({{"name", "Body"},
                       {"components",
                        {{{"type", "BasicRigidBodyPush"},
                          {"fields", {{"_pushLayers", {12}}, {"_canPush", true}, {"_pushPower", power}}}}}}})
                    .GetComponent<Quorvane::Gameplay::BasicRigidBodyPush>();
    }
    void Touch(const glm::vec3& direction) {
        engine::ControllerHit hit;
        hit.collider = chair->GetComponent<engine::Collider>();
        hit.moveDirection = direction;
        // The hit is delivered directly, with no frame before the velocity is read, so gravity and
        // friction do not blur the expected numbers.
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

TEST_F(BasicRigidBodyPushTest, TheImpulseIsTheLevelMoveDirectionTimesThePower) {
    const float mass = chair->GetComponent<engine::physics::Rigidbody>()->Mass();
    for (const float power : {0.5f, 4.0f}) {
        SCOPED_TRACE(power);
        // The same chair serves both powers. Without this reset the second push would add to the
        // speed left by the first.
        chair->GetComponent<engine::physics::Rigidbody>()->SetVelocity(glm::vec3(0.0f));
        push = &Pusher(power);
        Touch(glm::vec3(0.6f, 0.0f, 0.8f));
        // An impulse changes velocity by impulse over mass, so a power of 4 along x = 0.6 gives
        // 2.4 / mass.
        EXPECT_NEAR(ChairVelocity().x, 0.6f * power / mass, 1e-4f);
        EXPECT_NEAR(ChairVelocity().z, 0.8f * power / mass, 1e-4f);
    }
    Touch(glm::vec3(0.0f, -0.2f, 1.0f));
    EXPECT_NEAR(ChairVelocity().y, 0.0f, 1e-4f) << "a slightly downward touch pushes level only";
}

TEST_F(BasicRigidBodyPushTest, ADownwardTouchIsNotPushedButStillMakesNoise) {
    Touch(glm::normalize(glm::vec3(1, -1, 0)));
    EXPECT_LT(glm::length(ChairVelocity()), 1e-3f) << "still at rest";
    EXPECT_EQ(calls.size(), 1u) << "the noise maker hears every touch";
}

TEST_F(BasicRigidBodyPushTest, NothingOutsideThePushLayers) {
    // Layer 0 is not in the pusher's list. Such a touch makes no noise either, unlike a downward
    // touch on a pushable layer.
    chair->SetLayer(0);
    Touch(glm::vec3(1, 0, 0));
    EXPECT_LT(glm::length(ChairVelocity()), 1e-3f) << "still at rest";
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace props_test
