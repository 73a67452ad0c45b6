/*
 * Checks how dropped and pushed props turn an impact or a push into up to three effects: a sound,
 * a vibration and a call on the EnemyCaller bus. PropsFixture listens on the bus and collects
 * positions in calls, while sounds are counted on the null audio backend and vibrations in the
 * static Haptics record. Most drop tests call OnCollisionEnter with a made-up collision so the
 * speed is exact, and one lets physics do the fall. Cooldowns are counted in frames of 0.02 s.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "game/level/props/DropCaller.h"
#include "game/level/props/PushCaller.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

using Quorvane::Gameplay::DropCaller;
using Quorvane::Gameplay::PushCaller;

// The box is a cube of 0.4, so it rests with its centre 0.2 above the floor. The fields go to the
// DropCaller unchanged, and an empty object gives a prop without clips.
nlohmann::json DropProp(const nlohmann::json& fields) {
    nlohmann::json description = {{"name", "Box"},
                                  {"components",
                                   {{{"type", "Rigidbody"}},
                                    {{"type", "BoxCollider"}, {"fields", {{"size", {0.4, 0.4, 0.4}}}}},
                                    {{"type", "DropCaller"}, {"fields", fields}}}}};
    return description;
}

const nlohmann::json kTwoClips = {
    {"_noiseSounds", {{{"clip", "Sounds/Footstep"}}, {{"clip", "Sounds/DoorCreak"}}}}};

// Fills in only the speed and a matching downward velocity; the rest of the collision keeps its
// defaults.
engine::physics::Collision HitAt(float relativeSpeed) {
    engine::physics::Collision collision;
    collision.relativeSpeed = relativeSpeed;
    collision.relativeVelocity = glm::vec3(0, -relativeSpeed, 0);
    return collision;
}

// Needs no fixture, whose own subscription would mean that somebody is always listening. The event
// is static, so both handlers must be removed before the locals they capture go away. Call 4
// reaches a and b, 5 only b, and 6 nobody.
TEST(EnemyCallerTest, ANoiseReachesEveryListenerAndIsLostWithoutOne) {
    EnemyCaller::CallEnemy({1, 2, 3});  // nobody listens: nothing happens

    std::vector<std::string> heard;
    const auto first = EnemyCaller::CallEnemyEvent.Subscribe(
        [&](glm::vec3 p) { heard.push_back("a" + std::to_string(int(p.x))); });
    const auto second = EnemyCaller::CallEnemyEvent.Subscribe(
        [&](glm::vec3 p) { heard.push_back("b" + std::to_string(int(p.x))); });
    EnemyCaller::CallEnemy({4, 0, 0});
    EnemyCaller::CallEnemyEvent.Unsubscribe(first);
    EnemyCaller::CallEnemy({5, 0, 0});
    EnemyCaller::CallEnemyEvent.Unsubscribe(second);
    EnemyCaller::CallEnemy({6, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"a4", "b4", "b5"}));
}

class DropCallerNoiseTest : public PropsFixture {};

TEST_F(DropCallerNoiseTest, OnlyALandingFasterThanTwoIsHeard) {
    struct Case {
        float speed;
        bool heard;
    };
    // The limit itself is silent: 2.0 makes no noise and 2.0001 does.
    const Case cases[] = {{0.5f, false}, {2.0f, false}, {2.0001f, true}, {8.0f, true}};
    float x = 0.0f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.speed);
        x += 2.0f;
        // A new box for each speed, as a cooldown left by one case would silence the next. No
        // frame runs before the hit, so the box is still exactly at (x, 1, 0).
        auto& caller = *Build(DropProp(kTwoClips), {x, 1, 0}).GetComponent<DropCaller>();
        const std::size_t soundsBefore = Sounds();
        calls.clear();
        Haptics::ClearRecord();

        caller.OnCollisionEnter(HitAt(test.speed));

        EXPECT_EQ(Sounds(), soundsBefore + (test.heard ? 1 : 0));
        EXPECT_EQ(calls.size(), test.heard ? 1u : 0u);
        EXPECT_EQ(Haptics::PlayCount(), test.heard ? 1 : 0);
        EXPECT_EQ(caller.IsCoolingDown(), test.heard);
        if (test.heard) {
            EXPECT_EQ(calls[0], glm::vec3(x, 1, 0)) << "the bus gets the prop's position";
            const auto& play = Backend().Plays().back();
            EXPECT_EQ(play.state.position, glm::vec3(x, 1, 0));
            EXPECT_EQ(play.state.spatialBlend, 1.0f) << "positional";
            EXPECT_FLOAT_EQ(play.state.volume, 1.0f);
            EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::MediumImpact) << "the default preset";
        }
    }
}

TEST_F(DropCallerNoiseTest, ASecondHitWithinTheCooldownIsSilentAndTheCooldownRunsOnGameTime) {
    auto& caller = *Build(DropProp(kTwoClips), {0, 1, 0}).GetComponent<DropCaller>();
    caller.OnCollisionEnter(HitAt(5.0f));
    ASSERT_EQ(calls.size(), 1u);

    // The cooldown is followed in three parts: 0.06 s running, 20 frames paused, then another 0.06
    // s, which makes 0.12 s of game time. The silent hit at 0.06 s must not restart it, or it
    // would still be cooling at the end.
    Frames(3);  // 0.06 s of the 0.1 s
    caller.OnCollisionEnter(HitAt(9.0f));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Sounds(), 1u);

    engine.Time().SetTimeScale(0.0f);
    Frames(20);
    caller.OnCollisionEnter(HitAt(9.0f));
    EXPECT_EQ(calls.size(), 1u) << "paused game time does not cool the prop down";

    engine.Time().SetTimeScale(1.0f);
    Frames(3);
    EXPECT_FALSE(caller.IsCoolingDown());
    caller.OnCollisionEnter(HitAt(9.0f));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Sounds(), 2u);
}

TEST_F(DropCallerNoiseTest, WithoutCallEnemyItSoundsAndVibratesButThePursuersHearNothing) {
    // A copy, because the clip list is shared by the other tests.
    nlohmann::json fields = kTwoClips;
    fields["_callEnemy"] = false;
    fields["_presetType"] = "HeavyImpact";
    auto& caller = *Build(DropProp(fields)).GetComponent<DropCaller>();
    caller.OnCollisionEnter(HitAt(3.0f));
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::HeavyImpact);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DropCallerNoiseTest, WithVibrationSwitchedOffTheNoiseStillSoundsAndCalls) {
    auto& caller = *Build(DropProp(kTwoClips)).GetComponent<DropCaller>();
    // The switch is static and outlives the test; the fixture's destructor puts the earlier
    // setting back.
    Haptics::SetEnabled(false);
    caller.OnCollisionEnter(HitAt(3.0f));
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Haptics::PlayCount(), 0);
    EXPECT_FALSE(Haptics::LastPlayed().has_value());
}

TEST_F(DropCallerNoiseTest, TheClipIsChosenFromTheListAtRandom) {
    std::set<std::string> heard;
    auto& caller = *Build(DropProp(kTwoClips)).GetComponent<DropCaller>();
    // Six frames are 0.12 s, longer than the cooldown, so every hit gets its own choice of clip.
    // If both clips are equally likely, 40 choices miss one of them about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        caller.OnCollisionEnter(HitAt(3.0f));
        heard.insert(Backend().Plays().back().clip);
        Frames(6);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Sounds/Footstep", "Sounds/DoorCreak"}));
}

TEST_F(DropCallerNoiseTest, APropWithoutClipsIsReportedAndStillCallsThePursuers) {
    auto& caller = *Build(DropProp(nlohmann::json::object())).GetComponent<DropCaller>();
    // Checked before any hit: the report comes while the prop is being built.
    EXPECT_TRUE(log.Contains("DropCaller on 'Box' has no noise sounds"));
    caller.OnCollisionEnter(HitAt(3.0f));
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(calls.size(), 1u);
}

// A real fall onto the floor: from 1.25 m it lands at about 5 m/s, from a few centimetres far
// below the threshold.
TEST_F(DropCallerNoiseTest, ABoxDroppedFromHeightIsHeardOnceAndOneSetDownGentlyIsNot) {
    Floor();
    // The boxes' undersides start at 1.25 m and 0.05 m. The second reaches roughly 1 m/s under
    // ordinary gravity, half of the limit. They stand 3 m apart, so the x of the single call tells
    // which one was heard.
    GameObject& dropped = Build(DropProp(kTwoClips), {0, 1.45f, 0});
    Build(DropProp(kTwoClips), {3, 0.25f, 0});
    Seconds(2.0f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(calls[0].y, dropped.GetTransform().Position().y, 0.1f) << "where it landed";
    EXPECT_EQ(Sounds(), 1u);
}

class PushCallerNoiseTest : public PropsFixture {
protected:
    // Has neither body nor collider, since the tests call Push directly.
    PushCaller& Chair(const glm::vec3& position = glm::vec3(0.0f)) {
        return *Build({{"name", "Chair"},
                       {"components",
                        {{{"type", "PushCaller"},
                          {"fields", {{"_noiseSound", {{"clip", "Sounds/DoorCreak"}}}}}}}}},
                      position)
                    .GetComponent<PushCaller>();
    }
};

TEST_F(PushCallerNoiseTest, APushSoundsCallsAndVibratesHeavily) {
    PushCaller& chair = Chair({2, 0, 1});
    chair.Push();
    ASSERT_EQ(Sounds(), 1u);
    EXPECT_EQ(Backend().Plays().back().clip, "Sounds/DoorCreak");
    EXPECT_EQ(Backend().Plays().back().state.position, glm::vec3(2, 0, 1));
    EXPECT_EQ(calls, (std::vector<glm::vec3>{{2, 0, 1}}));
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::HeavyImpact);
}

TEST_F(PushCallerNoiseTest, PushingOverAndOverMakesAtMostOneNoisePerSecond) {
    PushCaller& chair = Chair();
    std::vector<double> noiseTimes;
    // 125 frames of 0.02 s with noises at about 0, 1 and 2 s make three. A push can only be heard
    // on a frame boundary, hence the tolerance of one frame on each gap.
    for (int frame = 0; frame < 125; ++frame) {  // 2.5 s, a push every frame
        const std::size_t before = calls.size();
        chair.Push();
        if (calls.size() > before)
            noiseTimes.push_back(engine.Time().Time());
        engine.Frame(kFrame);
    }
    ASSERT_EQ(noiseTimes.size(), 3u);
    EXPECT_EQ(Sounds(), 3u);
    EXPECT_EQ(Haptics::PlayCount(), 3);
    for (std::size_t i = 1; i < noiseTimes.size(); ++i)
        EXPECT_NEAR(noiseTimes[i] - noiseTimes[i - 1], 1.0, kFrame + 1e-4) << "one second of game time";
}

TEST_F(PushCallerNoiseTest, APushWithinTheCooldownIsSilent) {
    PushCaller& chair = Chair();
    chair.Push();
    // The silent push at 0.9 s must not restart the second: the next one, at 1.1 s, has to be
    // heard.
    Seconds(0.9f);
    chair.Push();
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Haptics::PlayCount(), 1);
    Seconds(0.2f);
    chair.Push();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace props_test
