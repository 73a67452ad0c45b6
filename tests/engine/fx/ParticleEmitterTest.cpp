/*
 * Builds particle emitters from JSON and checks, frame by frame, how many particles live, what
 * happens to the object when the last one dies, and where the particles fly. Tests hold the
 * emitter and its object by Handle, since a stop action may destroy them during a frame. Two
 * parameterised suites cover counts and stop actions; a last test compares the sprays of three
 * emitters.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fx/ParticleEmitter.h"
#include "tests/engine/fx/FxTestSupport.h"

namespace fx_test {
namespace {

using engine::Handle;
using engine::fx::ParticleEmitter;
using ::testing::ElementsAreArray;

constexpr float kStep = 0.125f;

class ParticleEmitterTest : public FxFixture {
protected:
    // The extra text goes in front of "components", so when it isn't empty it must be whole JSON
    // members ending in a comma.
    Handle<ParticleEmitter> Emitter(const std::string& fields, const std::string& extra = "") {
        GameObject& object = Build(nlohmann::json::parse(
            R"({"name": "Puff", )" + extra + R"("components": [{"type": "ParticleEmitter", "fields": )" +
            fields + "}]}"));
        return object.GetComponent<ParticleEmitter>();
    }
    // The live particle count after each of `count` frames; -1 once the emitter is gone.
    std::vector<int> Counts(const Handle<ParticleEmitter>& emitter, int count) {
        std::vector<int> counts;
        for (int i = 0; i < count; ++i) {
            engine.Frame(kStep);
            counts.push_back(emitter ? static_cast<int>(emitter->Particles().size()) : -1);
        }
        return counts;
    }
};

struct EmissionCase {
    const char* name;
    const char* fields;
    std::vector<int> counts;  // after each frame of 0.125 s

    friend void PrintTo(const EmissionCase& emission, std::ostream* out) { *out << emission.name; }
};

class ParticleEmissionTest : public ParticleEmitterTest,
                             public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionTest, BurstRateAndCapSetTheCount) {
    const Handle<ParticleEmitter> emitter = Emitter(GetParam().fields);
    EXPECT_THAT(Counts(emitter, static_cast<int>(GetParam().counts.size())),
                ElementsAreArray(GetParam().counts));
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
}

// In the first case rate 8 gives one particle a frame: 3 from the burst and 8 over 1 s make 11,
// then no more. The loop restarts after 0.25 s, or two frames, so its bursts show in frames 1, 3
// and 5. A burst particle has age 0 at the end of frame 1, so a lifetime of 0.5 s runs out in
// frame 5, not 4.
INSTANTIATE_TEST_SUITE_P(
    Emission, ParticleEmissionTest,
    ::testing::Values(
        EmissionCase{"BurstThenRateForTheDuration",
                     R"({"burst": 3, "rate": 8, "duration": 1, "lifetime": 10})",
                     {4, 5, 6, 7, 8, 9, 10, 11, 11, 11}},
        EmissionCase{"RateUpToTheCap",
                     R"({"burst": 0, "rate": 8, "maxParticles": 5, "lifetime": 10})",
                     {1, 2, 3, 4, 5, 5, 5}},
        EmissionCase{"BurstUpToTheCap", R"({"burst": 50, "maxParticles": 10, "lifetime": 10})", {10, 10}},
        EmissionCase{"ALoopBurstsAgain",
                     R"({"burst": 2, "duration": 0.25, "looping": true, "lifetime": 10})",
                     {2, 2, 4, 4, 6}},
        EmissionCase{"ParticlesDieAtTheirLifetime",
                     R"({"burst": 12, "duration": 0, "lifetime": 0.5})",
                     {12, 12, 12, 12, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    const char* action;
    bool activeAfter;
    // When this is false, activeAfter is not compared: there is no object left to ask.
    bool existsAfter;

    friend void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }
};

class ParticleStopTest : public ParticleEmitterTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ParticleStopTest, AOneShotEmitterActsOnItsObjectWhenItsLastParticleDies) {
    const StopCase& stop = GetParam();
    const Handle<ParticleEmitter> emitter = Emitter(
        std::string(R"({"burst": 4, "duration": 0, "lifetime": 0.5, "stopAction": ")") + stop.action + "\"}");
    const Handle<GameObject> object = &emitter->GetGameObject();
    Frames(4, kStep);
    ASSERT_TRUE(object && object->ActiveSelf()) << "particles still alive";
    // The fifth frame ends the particles' 0.5 s, and the stop action has to take effect within
    // that same frame.
    Frames(1, kStep);
    EXPECT_EQ(static_cast<bool>(object), stop.existsAfter);
    if (object) {
        EXPECT_EQ(object->ActiveSelf(), stop.activeAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(StopActions, ParticleStopTest,
                         ::testing::Values(StopCase{"None", "None", true, true},
                                           StopCase{"Disable", "Disable", false, true},
                                           StopCase{"Destroy", "Destroy", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEmitterTest, TheSprayRepeatsBySeedAndStaysInItsConeAboutTheObjectsUp) {
    // Turned a quarter about z, the object's up is -x.
    const std::string turned = R"("position": [1, 2, 3], "rotation": [0, 0, 90], )";
    const std::string spray = R"({"burst": 40, "spread": 30, "startSpeed": [1, 2], "lifetime": 10, "seed": )";
    const Handle<ParticleEmitter> first = Emitter(spray + "7}", turned);
    const Handle<ParticleEmitter> same = Emitter(spray + "7}", turned);
    const Handle<ParticleEmitter> other = Emitter(spray + "8}", turned);
    // The first frame makes the particles and the second moves them, so they have flown for one
    // step: 0.125 to 0.25 from the emitter at speeds 1 to 2.
    Frames(2, kStep);

    ASSERT_EQ(first->Particles().size(), 40u);
    int different = 0;
    for (std::size_t i = 0; i < first->Particles().size(); ++i) {
        const glm::vec3 offset = first->Particles()[i].position - glm::vec3(1, 2, 3);
        const float distance = glm::length(offset);
        EXPECT_GE(distance, 1.0f * kStep - 1e-4f);
        EXPECT_LE(distance, 2.0f * kStep + 1e-4f);
        // The dot product of two unit vectors is the cosine of their angle, so within 30 degrees
        // means at least about 0.866.
        EXPECT_GE(glm::dot(offset / distance, glm::vec3(-1, 0, 0)), std::cos(glm::radians(30.0f)) - 1e-4f);
        EXPECT_EQ(first->Particles()[i].position, same->Particles()[i].position);
        // The bool adds 0 or 1, so the total of 40 below means that no particle matches between
        // seeds 7 and 8.
        different += first->Particles()[i].position != other->Particles()[i].position;
    }
    EXPECT_EQ(different, 40);
}

}  // namespace
}  // namespace fx_test
