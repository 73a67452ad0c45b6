/*
 * Checks hiding, crouching, being caught, respawning and handling items by driving the game's
 * player through simulated frames. Tests on the PlayerTest fixture start with a player at the
 * origin and a hiding place nearby, and collect the static player events in one list, so that both
 * what was raised and its order can be compared. Hiding changes some state at once and the rest
 * over time, which is why tests look both right after the call and after running frames. The
 * flashlight test builds its own player, because the darkness setting has to be in place
 * beforehand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "game/level/hiding/HidePlace.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// A hiding place that notes its Interact calls and can be occupied by hand.
class TestHidePlace final : public HidePlace {
public:
    // Counts the call and does nothing else, so the player is still hidden after asking to leave.
    void Interact() override { ++interacts; }
    // Sets the flags of a place in use directly, without going through the place's own way of
    // being entered. A catch is expected to reset both of them, which one of the tests below
    // checks.
    void Occupy(BodyPostureType posture) {
        _bodyPostureType = posture;
        _canUse = false;
        _inProcess = true;
    }
    int interacts = 0;
};

// Each component is held against the tolerance on its own. Angles are compared in degrees and get
// a wider one.
bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}

// The player with a hiding place whose enter point is 2 m ahead, turned 90 degrees, and whose
// exit point is 2 m to the right; every player event is noted in order.
class PlayerTest : public PlayerFixture {
protected:
    PlayerTest() {
        // Built before the subscriptions below, so whatever happens while the player settles
        // leaves no entry in the list.
        BuildPlayer();
        GameObject& placeObject = world.CreateObject("Wardrobe");
        place = &placeObject.AddComponent<TestHidePlace>();
        GameObject& enter = world.CreateObject("Enter", &placeObject.GetTransform());
        enter.GetTransform().SetPosition(kEnter);
        enter.GetTransform().SetEulerAngles({0, 90, 0});
        GameObject& out = world.CreateObject("Out", &placeObject.GetTransform());
        out.GetTransform().SetPosition(kOut);
        place->enterPlace = &enter.GetTransform();
        place->outPlace = &out.GetTransform();
        // The tokens are kept in the order crouched, stood up, exited; the destructor relies on
        // these indices.
        _tokens = {Player::OnCrouched.Subscribe([this] { events.push_back("crouched"); }),
                   Player::OnStandUp.Subscribe([this] { events.push_back("stood up"); }),
                   Player::OnExitedHidePlace.Subscribe([this] { events.push_back("exited"); })};
        _enteredToken = Player::OnEnteredHidePlace.Subscribe([this](HidePlace& entered) {
            // The address is compared, so an event raised for a different place shows up as a
            // different entry.
            events.push_back(&entered == place ? "entered" : "entered another");
        });
    }
    ~PlayerTest() override {
        // The events are static and the handlers capture this, so they must be removed before the
        // fixture goes; a later test would otherwise call into a destroyed object.
        Player::OnCrouched.Unsubscribe(_tokens[0]);
        Player::OnStandUp.Unsubscribe(_tokens[1]);
        Player::OnExitedHidePlace.Unsubscribe(_tokens[2]);
        Player::OnEnteredHidePlace.Unsubscribe(_enteredToken);
    }

    void HideIn(BodyPostureType posture) {
        // Comes before Hide, because the posture set here decides whether the player crouches on
        // entering.
        place->Occupy(posture);
        player->Hide(*place);
    }

    static constexpr glm::vec3 kEnter{0, 0, -2};
    static constexpr glm::vec3 kOut{2, 0, 0};
    TestHidePlace* place = nullptr;
    std::vector<std::string> events;

private:
    std::vector<engine::Event<>::Token> _tokens;
    engine::Event<HidePlace&>::Token _enteredToken = 0;
};

TEST_F(PlayerTest, HidingInASittingPlaceAndLeavingIt) {
    HideIn(BodyPostureType::Sitting);
    EXPECT_EQ(events, (std::vector<std::string>{"entered", "crouched"}));
    EXPECT_TRUE(player->IsLocked);
    EXPECT_TRUE(player->LockedMovement);
    EXPECT_EQ(player->GetHidePlace(), place);

    // Thirty frames outlast the way in. Until it ends, both the look and the movement are locked;
    // afterwards only the movement is.
    Seconds(0.6f);
    EXPECT_FALSE(player->IsLocked) << "the end of the way in unlocks the look";
    EXPECT_TRUE(player->LockedMovement);
    EXPECT_TRUE(Near(Body().Position(), kEnter));
    EXPECT_TRUE(Near(Body().EulerAngles(), {0, 90, 0}, 0.05f));

    events.clear();
    player->Unhide();
    EXPECT_EQ(events, (std::vector<std::string>{"stood up", "exited"}));
    // No frame has run since Unhide: leaving takes effect at once, unlike the way in.
    EXPECT_TRUE(Near(Body().Position(), kOut));
    EXPECT_FALSE(player->LockedMovement);
    EXPECT_FALSE(player->IsCrouch);
    EXPECT_EQ(player->GetHidePlace(), nullptr);
}

TEST_F(PlayerTest, HidingLevelsTheViewSoTheFirstLookStartsFromZero) {
    inputService.RotationInputReceivedEvent.Raise(glm::vec2(0.0f, 40.0f));
    ASSERT_FLOAT_EQ(player->FpsController()->CameraTargetPitch(), 40.0f);
    HideIn(BodyPostureType::Standing);
    Seconds(0.6f);
    ASSERT_FALSE(player->IsLocked);
    // Had the earlier pitch been carried over, this look would end at 40 + 5 = 45 instead of 5.
    inputService.RotationInputReceivedEvent.Raise(glm::vec2(0.0f, 5.0f));
    EXPECT_FLOAT_EQ(player->FpsController()->CameraTargetPitch(), 5.0f);
}

TEST_F(PlayerTest, OnlyASittingPlaceCrouches) {
    struct Case {
        BodyPostureType posture;
        std::vector<std::string> inAndOut;
    };
    const Case cases[] = {
        {BodyPostureType::Standing, {"entered", "exited"}},
        {BodyPostureType::Lying, {"entered", "exited"}},
        {BodyPostureType::Sitting, {"entered", "crouched", "stood up", "exited"}},
    };
    // One player and one place serve all three cases, so each has to leave cleanly for the next to
    // start from a standing, free player.
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.posture));
        events.clear();
        HideIn(test.posture);
        Seconds(0.6f);
        player->Unhide();
        EXPECT_EQ(events, test.inAndOut);
    }
}

TEST_F(PlayerTest, EnteringASittingPlaceWhileCrouchingCrouchesAgain) {
    Press("c");
    ASSERT_TRUE(player->IsCrouch);
    HideIn(BodyPostureType::Sitting);
    // The event is raised a second time although the player was already crouching, so subscribers
    // cannot take it as a change of state.
    EXPECT_EQ(events, (std::vector<std::string>{"crouched", "entered", "crouched"}));
}

TEST_F(PlayerTest, ALowCeilingAtTheExitLeavesThePlayerCrouched) {
    GameObject& ceiling = world.CreateObject("Ceiling");
    // The slab spans x from 1 to 3 and z from -1 to 1, so it hangs over the exit but not over the
    // starting point or the enter point.
    ceiling.GetTransform().SetPosition(kOut + glm::vec3(0, 1.5f, 0));  // underside at 1.4 m
    ceiling.AddComponent<engine::physics::BoxCollider>().SetSize({2, 0.2f, 2});
    // Gives physics a frame to take in the new collider before the headroom at the exit is tested.
    Frames(1);
    HideIn(BodyPostureType::Sitting);
    Seconds(0.6f);
    events.clear();
    player->Unhide();
    EXPECT_EQ(events, (std::vector<std::string>{"exited"}));
    EXPECT_TRUE(player->IsCrouch);
}

TEST_F(PlayerTest, ACatchDuringTheWayInKeepsThePlayerLocked) {
    HideIn(BodyPostureType::Standing);
    // Only 0.1 s has passed, so the body is still on its way to the enter point.
    Frames(5);
    player->CatchPlayer(1);
    const glm::vec3 caughtAt = Body().Position();
    // Longer than the way in, so a movement left running would have finished by now and shown
    // itself in the position and the lock.
    Seconds(1.0f);
    EXPECT_TRUE(player->IsLocked) << "the way in must not unlock a caught player";
    EXPECT_TRUE(Near(Body().Position(), caughtAt)) << "nor carry the body on into the place";
    EXPECT_EQ(player->GetHidePlace(), nullptr);
}

TEST_F(PlayerTest, LeavingDuringTheWayInAbandonsIt) {
    HideIn(BodyPostureType::Standing);
    Frames(5);
    player->Unhide();
    // Unhide has already put the body at the exit; a way in that survived it would carry the body
    // to (0, 0, -2) within this second.
    Seconds(1.0f);
    EXPECT_TRUE(Near(Body().Position(), kOut)) << "the way in does not pull the body back";
    EXPECT_FALSE(player->IsLocked);
    EXPECT_FALSE(player->LockedMovement);
    EXPECT_EQ(events, (std::vector<std::string>{"entered", "exited"}));
}

TEST_F(PlayerTest, ACatchWhileHiddenFreesThePlaceAndLeavesTheBody) {
    HideIn(BodyPostureType::Sitting);
    Seconds(0.6f);
    events.clear();
    player->CatchPlayer(1);
    Frames(5);
    // The reverse of the order in Unhide: here the place is left first and the player stands up
    // afterwards.
    EXPECT_EQ(events, (std::vector<std::string>{"exited", "stood up"}));
    EXPECT_TRUE(player->IsLocked);
    EXPECT_TRUE(player->LockedMovement) << "movement stays as it was";
    EXPECT_FALSE(player->IsCrouch) << "stood up without the headroom test";
    EXPECT_EQ(player->GetHidePlace(), nullptr);
    EXPECT_TRUE(place->CanUse());
    EXPECT_FALSE(place->InProcess());
    EXPECT_TRUE(Near(Body().Position(), kEnter)) << "the body stays inside until the respawn";
}

// The dump's state: free, hiding, caught in the hiding place, and free again after the respawn.
TEST_F(PlayerTest, TheReportedStateIsLockedHiddenAndCaught) {
    auto report = [](bool locked, bool hidden, bool caught) {
        // An ordered_json object compares its keys in sequence, so the order of the three keys is
        // part of the check.
        return nlohmann::ordered_json{{"locked", locked}, {"hidden", hidden}, {"caught", caught}};
    };
    EXPECT_EQ(player->ReportState(), report(false, false, false));
    HideIn(BodyPostureType::Standing);
    EXPECT_EQ(player->ReportState(), report(true, true, false)) << "on the way in";
    Seconds(0.6f);
    EXPECT_EQ(player->ReportState(), report(false, true, false));
    player->CatchPlayer(1);
    // Being caught takes the player out of the place, so hidden turns false in the same step in
    // which caught turns true.
    EXPECT_EQ(player->ReportState(), report(true, false, true));
    player->Respawn();
    EXPECT_EQ(player->ReportState(), report(false, false, false));
}

TEST_F(PlayerTest, ACatchWhileStandingStandsUpAndDropsTheItem) {
    // One metre in front of the eyes, along the -z direction the player faces.
    Item& key = Key(Eyes() + glm::vec3(0, 0, -1));
    inventory->AddItem(key);
    Frames(2);
    const glm::vec3 heldAt = key.GetTransform().Position();
    player->CatchPlayer(1);
    EXPECT_EQ(events, (std::vector<std::string>{"stood up"})) << "even when the player was not crouching";
    EXPECT_TRUE(player->IsLocked);
    EXPECT_EQ(inventory->GetItem(), nullptr);
    EXPECT_EQ(key.GetTransform().Parent(), nullptr);
    // Free fall for 0.2 s covers about 0.5 * 9.8 * 0.04 = 0.2 m, well past the 0.05 m asked for
    // below, so the key, kinematic when built, must have been set free by the drop.
    Frames(10);
    const glm::vec3 fell = key.GetTransform().Position() - heldAt;
    EXPECT_LT(fell.y, -0.05f);
    EXPECT_NEAR(fell.x, 0.0f, 0.02f) << "dropped without a push";
    EXPECT_NEAR(fell.z, 0.0f, 0.02f);
}

TEST_F(PlayerTest, OnlyStagesOneToThreeDoAnything) {
    // 0 and 4 lie just outside the valid range on either side, and -1 stands for negative values.
    for (int state : {0, 4, -1}) {
        SCOPED_TRACE(state);
        player->CatchPlayer(state);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(player->IsLocked);
    }
    // An unknown stage is ignored silently, unlike stage 2 without a level, which logs an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayerTest, TheHandOverWithoutALevelIsALoggedErrorOnly) {
    player->CatchPlayer(2);
    EXPECT_FALSE(player->IsLocked) << "stage 2 alone does not grab";
    EXPECT_TRUE(log.Contains("no level to hand the catch to"));
}

TEST_F(PlayerTest, RespawnResetsThePlayer) {
    // State that the respawn has to restore is first moved away from its default: hiding takes the
    // body to (0, 0, -2), the catch locks the player, and the lines below disturb the scale, the
    // eyes and the camera target.
    HideIn(BodyPostureType::Standing);
    Seconds(0.6f);
    player->CatchPlayer(1);
    player->IsUnderAttack = true;
    player->IsCrouch = true;
    Body().SetLocalScale(glm::vec3(2.0f));
    engine::Transform& eyes = *player->PlayerEyesCamera();
    eyes.SetLocalPosition({0.3f, 0.2f, 0.1f});
    eyes.SetLocalEulerAngles({10, 20, 0});
    player->CameraTarget()->SetLocalEulerAngles({30, 0, 0});

    player->Respawn();
    EXPECT_TRUE(Near(Body().LocalPosition(), glm::vec3(0.0f)));
    EXPECT_TRUE(Near(Body().LocalScale(), glm::vec3(1.0f)));
    EXPECT_TRUE(Near(Body().EulerAngles(), glm::vec3(0.0f), 0.01f));
    // The eyes rest 1 m above the body's origin, so their reset position is not zero.
    EXPECT_TRUE(Near(eyes.LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(eyes.LocalEulerAngles(), glm::vec3(0.0f), 0.01f));
    EXPECT_TRUE(Near(player->CameraTarget()->LocalEulerAngles(), glm::vec3(0.0f), 0.01f));
    EXPECT_FLOAT_EQ(player->FpsController()->CameraTargetPitch(), 0.0f);
    EXPECT_FALSE(player->IsLocked);
    EXPECT_FALSE(player->LockedMovement);
    EXPECT_FALSE(player->IsUnderAttack);
    EXPECT_EQ(player->GetHidePlace(), nullptr);
    EXPECT_TRUE(player->IsCrouch) << "crouching is not the respawn's business";
    EXPECT_TRUE(player->IsActiveAndEnabled());
    EXPECT_TRUE(inputService.GameInput().Gameplay().enabled());

    // The first look after the respawn starts from pitch 0.
    inputService.RotationInputReceivedEvent.Raise(glm::vec2(0.0f, 5.0f));
    EXPECT_FLOAT_EQ(player->FpsController()->CameraTargetPitch(), 5.0f);
}

TEST_F(PlayerTest, TheGameplayMapFollowsThePlayerComponent) {
    Quorvane::Input::GameInputActions::GameplayActions& gameplay = inputService.GameInput().Gameplay();
    EXPECT_TRUE(gameplay.enabled());
    player->SetEnabled(false);
    EXPECT_FALSE(gameplay.enabled());
    Press("c");
    EXPECT_TRUE(events.empty()) << "a disabled player does not answer";
    player->SetEnabled(true);
    EXPECT_TRUE(gameplay.enabled());
    Press("c");
    // The single entry also shows that the press made while disabled was not kept and answered
    // later.
    EXPECT_EQ(events, (std::vector<std::string>{"crouched"}));
}

TEST_F(PlayerTest, TheCrouchActionTogglesOnlyOnTheGroundAndNotWhileHidden) {
    Press("c");
    Press("c");
    EXPECT_EQ(events, (std::vector<std::string>{"crouched", "stood up"}));

    player->IsLocked = true;  // answered even while locked: the last ground check said grounded
    Press("c");
    EXPECT_TRUE(player->IsCrouch);
    // The second press makes the player stand again, so the hiding part below does not start from
    // a crouch.
    Press("c");
    player->IsLocked = false;

    events.clear();
    HideIn(BodyPostureType::Standing);
    Seconds(0.6f);
    Press("c");
    EXPECT_EQ(events, (std::vector<std::string>{"entered"}));
    player->Unhide();

    events.clear();
    // Two frames let the ground check notice the drop. With the press, 0.08 s pass in all, too
    // short to fall 5 m back to the floor.
    Body().SetPosition({0, 5, 0});
    Frames(2);
    Press("c");
    EXPECT_TRUE(events.empty()) << "airborne";
}

TEST_F(PlayerTest, TheUnhideActionAsksTheHidingPlaceOnlyWhileHiding) {
    Press("q");
    EXPECT_EQ(place->interacts, 0);
    HideIn(BodyPostureType::Standing);
    Seconds(0.6f);
    Press("q");
    EXPECT_EQ(place->interacts, 1);
}

TEST_F(PlayerTest, TheDropItemActionThrowsTheHeldItem) {
    Item& key = Key(Eyes() + glm::vec3(0, 0, -1));
    inventory->AddItem(key);
    Frames(2);
    Press("r");
    EXPECT_EQ(inventory->GetItem(), nullptr);
    // Emptying the inventory is not enough: an item still parented would go on following the
    // player.
    EXPECT_EQ(key.GetTransform().Parent(), nullptr);
}

// Derives from PlayerFixture and not from PlayerTest, whose constructor would have built a player
// before the parameter could be applied.
class FlashlightTest : public PlayerFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FlashlightTest, ShownExactlyInDarkMode) {
    // Must precede BuildPlayer, which hands the difficulty to the player.
    difficulty->DarkMode = GetParam();
    BuildPlayer();
    const GameObject* flashLight = nullptr;
    // The true takes in inactive objects as well; without it the light could not be found in the
    // case where it has to be off.
    for (engine::Transform* part : Body().GetGameObject().GetComponentsInChildren<engine::Transform>(true)) {
        if (part->GetGameObject().Name() == "FlashLight")
            flashLight = &part->GetGameObject();
    }
    ASSERT_NE(flashLight, nullptr);
    EXPECT_EQ(flashLight->ActiveSelf(), GetParam());
}

// Bool() runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(DarkMode, FlashlightTest, ::testing::Bool());

}  // namespace
}  // namespace player_test
