#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/input/InputModule.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/level/hiding/HidePlace.h"
#include "game/player/FPSController.h"
#include "game/player/input/InputService.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

// A pursuer that stands at the origin facing -z (its head 1.6 m up) and looks out for a player who
// walks by the keyboard on its own first-person controller, on the player template's layer.
class PlayerDetectorTest : public EnemiesFixture {
protected:
    PlayerDetectorTest() { inputService.Initialize(); }
    // The controller lets go of the input service as the world goes, so the world goes first.
    ~PlayerDetectorTest() override { engine.Shutdown(); }

    void Start(bool ghost = false) {
        difficulty->SetGhostMode(ghost);
        player = &WalkingPlayer();
        enemy = &StartPursuer(Pursuer("Zelvra"), *player);
        Movement().SetCanMove(false);  // it stands, so that only the player moves
        detector = enemy->GetPlayerDetector();
    }
    Player& WalkingPlayer() {
        const json description = {
            {"name", "Player"},
            {"id", "player"},
            {"layer", 2},
            {"components",
             {{{"type", "CharacterController"},
               {"fields", {{"height", 1.8}, {"radius", 0.35}, {"centre", {0, 0.9, 0}}}}},
              {{"type", "Player"},
               {"fields",
                {{"_cameraTarget", {{"ref", "player/CameraTarget"}}},
                 {"_fpsController", {{"ref", "player"}}}}}},
              {{"type", "FPSController"},
               {"fields",
                {{"_groundLayers", {0, 22}},
                 {"Capsule", {{"ref", "player"}}},
                 {"Player", {{"ref", "player"}}}}}}}},
            {"children", {{{"name", "CameraTarget"}, {"position", {0, 1.6, 0}}}}}};
        GameObject* root = test_support::BuildObject(world, scratchResources, description, false);
        root->GetComponent<FPSController>()->Construct(staticData, inputService);
        root->GetTransform().SetPosition(kParked);
        world.Release(*root);
        return *root->GetComponent<Player>();
    }
    EnemyMovement& Movement() const { return *enemy->GetEnemyMovement(); }
    void Place(const glm::vec3& feet) {
        player->GetTransform().SetPosition(feet);
        Steps(1);
    }
    // Strafes to the right for long enough for a few checks.
    void Walk(float seconds) {
        input.GetKeyboard().SetKey("d", true);
        Seconds(seconds);
        input.GetKeyboard().SetKey("d", false);
    }
    GameObject& Wall(const glm::vec3& at, int layer) {
        GameObject& wall = world.CreateObject("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition(at);
        wall.AddComponent<engine::physics::BoxCollider>().SetSize({4, 3, 0.2f});
        return wall;
    }
    void Clear() {
        world.Destroy(enemy->GetTransform().Parent()->GetGameObject());
        world.Destroy(player->GetGameObject());
        Steps(1);
    }
    // Where the player's eyes are `metres` from the pursuer's head, `degrees` off its facing.
    static glm::vec3 OffFacing(float degrees, float metres) {
        const float radians = glm::radians(degrees);
        return {metres * std::sin(radians), 0.0f, -metres * std::cos(radians)};
    }

    // What the detector makes of the player at its last check.
    std::string Notices() const {
        std::string notices;
        const auto add = [&](bool holds, const char* what) {
            if (holds)
                notices += (notices.empty() ? "" : ", ") + std::string(what);
        };
        add(detector->CanSeePlayer, "sees");
        add(detector->CanHearPlayer, "hears");
        add(detector->CanAttackPlayer, "can grab");
        add(detector->CanDetectPlayer(), "aware");
        return notices;
    }

    enum class Gait { Still, Walking, Crouching };
    static constexpr glm::vec3 kParked{50, 0, 50};

    engine::input::InputModule input{engine};
    GameObject& host = world.CreateObject("Services");
    Quorvane::Tools::CoroutineRunner& runner = host.AddComponent<Quorvane::Tools::CoroutineRunner>();
    engine::audio::AudioMixer& mixer = host.AddComponent<engine::audio::AudioMixer>();
    Quorvane::Settings::SettingsService settings{runner, mixer};
    Quorvane::Input::InputService inputService{settings};
    Player* player = nullptr;
    Enemy* enemy = nullptr;
    PlayerDetector* detector = nullptr;
};

// The game's configuration: a cone of 89 degrees, hearing within 5 m (2.5 m crouched), a grab
// within 2 m, the easy level's sight of 20 m.
TEST_F(PlayerDetectorTest, WhatThePursuerNoticesFollowsRangeLineConeHearingAndGrab) {
    struct Case {
        const char* name;
        glm::vec3 at;
        Gait gait;
        const char* notices;
        std::optional<int> wallLayer = {};  // a wall halfway between, on this layer
    };
    const Case cases[] = {
        {"standing still in front", {0, 0, -4}, Gait::Still, "sees, aware"},
        {"walking in front", {0, 0, -3.5f}, Gait::Walking, "sees, hears, aware"},
        {"walking behind", {0, 0, 3.5f}, Gait::Walking, "hears, aware"},
        {"walking crouched behind", {0, 0, 3.5f}, Gait::Crouching, ""},
        {"standing still behind, within the grab", {0, 0, 1.5f}, Gait::Still, "can grab"},
        {"within the grab in front", {0, 0, -1.5f}, Gait::Still, "sees, can grab, aware"},
        {"just within the sight distance", {0, 0, -19.5f}, Gait::Still, "sees, aware"},
        // The ray would reach the body's near side; the distance between the two is what rules.
        {"just beyond the sight distance", {0, 0, -20.2f}, Gait::Still, ""},
        {"behind a wall", {0, 0, -4}, Gait::Walking, "", 0},
        {"behind a wall on a layer the sight ignores", {0, 0, -4}, Gait::Still, "sees, aware", 10},
        {"just inside half the cone", OffFacing(44.3f, 6), Gait::Still, "sees, aware"},
        {"just outside half the cone", OffFacing(44.7f, 6), Gait::Still, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start();
        GameObject* wall =
            test.wallLayer ? &Wall(test.at * 0.5f + glm::vec3(0, 1.5f, 0), *test.wallLayer) : nullptr;
        player->IsCrouch = test.gait == Gait::Crouching;
        Place(test.at);
        if (test.gait == Gait::Still)
            Seconds(0.3f);
        else
            Walk(0.3f);
        EXPECT_EQ(Notices(), test.notices);
        if (wall)
            world.Destroy(*wall);
        Clear();
    }
}

// Awareness lasts the configured 3 s after the last check that noticed the player, plus the tick on
// which the countdown ends. Leaving a hiding place checks at a known moment; a wall then hides the
// player from every later check.
TEST_F(PlayerDetectorTest, AwarenessRunsOutThreeSecondsAfterTheLastNotice) {
    Start();
    HidePlace& place =
        *Build({{"name", "Box"}, {"components", {{{"type", "HidePlace"}}}}}).GetComponent<HidePlace>();
    Place({0, 0, -4});
    Player::OnEnteredHidePlace.Raise(place);
    Player::OnExitedHidePlace.Raise();
    ASSERT_TRUE(detector->CanSeePlayer);
    Wall({0, 1.5f, -2}, 0);
    int frames = 0;
    while (frames < 300 && detector->CanDetectPlayer()) {
        Steps(1);
        ++frames;
        if (frames == 10) {
            EXPECT_FALSE(detector->CanSeePlayer) << "the next check no longer sees";
        }
    }
    EXPECT_NEAR(frames * kStep, 3.0f + kStep, 0.021f);
}

TEST_F(PlayerDetectorTest, WhileGameTimeStandsStillNeitherCountdownMoves) {
    Start();
    Place({0, 0, -4});
    Seconds(0.3f);
    ASSERT_TRUE(detector->CanDetectPlayer());
    engine.Time().SetTimeScale(0.0f);
    Place({0, 0, 4});  // behind it: a check would no longer see the player
    Seconds(5.0f);
    EXPECT_TRUE(detector->CanSeePlayer) << "no check ran";
    EXPECT_TRUE(detector->CanDetectPlayer()) << "awareness held";
    engine.Time().SetTimeScale(1.0f);
    Seconds(0.2f);
    EXPECT_FALSE(detector->CanSeePlayer);
    Seconds(3.0f);
    EXPECT_FALSE(detector->CanDetectPlayer());
}

// Hiding in front of the pursuer: forgotten at once, no checks while inside, one check the moment
// the player comes out.
TEST_F(PlayerDetectorTest, HidingEndsAwarenessAtOnceAndLeavingChecksInTheSameStep) {
    Start();
    HidePlace& place =
        *Build({{"name", "Box"}, {"components", {{{"type", "HidePlace"}}}}}).GetComponent<HidePlace>();
    Place({0, 0, -4});
    Seconds(0.3f);
    ASSERT_TRUE(detector->CanSeePlayer);
    Player::OnEnteredHidePlace.Raise(place);
    EXPECT_FALSE(detector->CanSeePlayer);
    EXPECT_FALSE(detector->CanDetectPlayer());
    Place({0, 0, -1.5f});
    Seconds(1.0f);
    EXPECT_FALSE(detector->CanSeePlayer) << "in plain view, but no check runs while the player hides";
    EXPECT_FALSE(detector->CanAttackPlayer);
    Player::OnExitedHidePlace.Raise();
    EXPECT_TRUE(detector->CanSeePlayer);
    EXPECT_TRUE(detector->CanAttackPlayer);
    EXPECT_TRUE(detector->CanDetectPlayer());
    Place({0, 0, 4});
    Seconds(0.2f);
    EXPECT_FALSE(detector->CanSeePlayer) << "the checks go on every interval again";
}

// A ghost's detector is off: not even the check on leaving a hiding place wakes it.
TEST_F(PlayerDetectorTest, AGhostNoticesNothing) {
    Start(true);
    HidePlace& place =
        *Build({{"name", "Box"}, {"components", {{{"type", "HidePlace"}}}}}).GetComponent<HidePlace>();
    EXPECT_FALSE(detector->Enabled());
    Place({0, 0, -1.5f});
    Player::OnEnteredHidePlace.Raise(place);
    Player::OnExitedHidePlace.Raise();
    Walk(0.5f);
    EXPECT_EQ(Notices(), "");
}

// A restart switches the pursuer's object off and on: the detector forgets, but its checks go on.
TEST_F(PlayerDetectorTest, ARestartForgetsThePlayerAndKeepsChecking) {
    Start();
    Place({0, 0, -4});
    Seconds(0.3f);
    ASSERT_TRUE(detector->CanDetectPlayer());
    enemy->Respawn();
    Movement().SetCanMove(false);
    EXPECT_FALSE(detector->CanSeePlayer);
    EXPECT_FALSE(detector->CanDetectPlayer());
    Seconds(0.2f);
    EXPECT_TRUE(detector->CanSeePlayer);
    EXPECT_TRUE(detector->CanDetectPlayer());
}

}  // namespace
}  // namespace enemies_test
