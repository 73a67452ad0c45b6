/*
 * Runs one test over two particle effect templates. Each copy must burst within a frame of being
 * made, start at the point it was given, and destroy itself within about four seconds without
 * logging an error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "engine/fx/ParticleEmitter.h"
#include "tests/game/level/PropsFixture.h"

namespace props_test {
namespace {

using engine::fx::ParticleEmitter;

class EffectTemplatesTest : public PropsFixture, public ::testing::WithParamInterface<const char*> {};

int LiveParticles(GameObject& effect) {
    int count = 0;
    for (const ParticleEmitter* emitter : effect.GetComponentsInChildren<ParticleEmitter>())
        count += static_cast<int>(emitter->Particles().size());
    return count;
}

// A copy made where something broke bursts at once and is gone a few seconds later.
TEST_P(EffectTemplatesTest, BurstsWhereItIsMadeAndRemovesItself) {
    engine::data::InstantiateParams params;
    params.position = glm::vec3(2, 0.5f, -3);
    // A handle is kept instead of a reference because the copy destroys itself during the test;
    // the handle then turns false.
    const engine::Handle<GameObject> effect =
        engine::data::Instantiate(resources.LoadTemplate(GetParam()), params);
    ASSERT_TRUE(effect);
    Frames(1);
    EXPECT_GT(LiveParticles(*effect), 10);
    const ParticleEmitter* emitter = effect->GetComponent<ParticleEmitter>();
    ASSERT_TRUE(emitter && !emitter->Particles().empty());
    // One frame has already passed, so the first particle may have drifted a little from the
    // requested point.
    EXPECT_LT(glm::distance(emitter->Particles()[0].position, glm::vec3(2, 0.5f, -3)), 0.1f);
    Seconds(4.0f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTemplatesTest,
                         ::testing::Values("Effects/CrateDust", "Effects/WallDust"), [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the folder and slash are cut: "Effects/CrateDust" becomes
                             // "CrateDust".
                             const std::string path = info.param;
                             return path.substr(path.find('/') + 1);
                         });

}  // namespace
}  // namespace props_test
