/*
 * Builds one pursuer with an event handler on a child model, hands the handler two animation
 * events directly and checks what follows: no hit notice for the first name, then exactly one
 * notice, one sound at the pursuer's place and one haptic preset for the second.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationEvent.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Haptics.h"
#include "game/enemies/EnemyAnimationEventHandler.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

using engine::platform::HapticPreset;
using engine::platform::Haptics;

// The hit event of the attack clip: a positional hit sound, a heavy vibration and one OnHitPlayer.
TEST_F(EnemiesFixture, OnlyTheHitEventOfTheModelPlaysTheHitOnce) {
    const bool hapticsWereOn = Haptics::Enabled();
    Haptics::SetEnabled(true);
    Haptics::ClearRecord();
    json description = Pursuer("Zelvra", {{"_hitSound", {{"clip", "Sounds/Footstep"}}}});
    // Child 0 of the start point is the pursuer's body, so the model joins Head beneath it, and
    // its handler refers back to the pursuer by id.
    description["children"][0]["children"].push_back(
        {{"name", "Model"},
         {"components",
          {{{"type", "EnemyAnimationEventHandler"}, {"fields", {{"_enemy", {{"ref", "pursuer"}}}}}}}}});
    GameObject& start = Build(description, {2, 0, 3});
    auto& handler = *start.GetComponentInChildren<EnemyAnimationEventHandler>();
    int hits = 0;
    const auto token = Enemy::OnHitPlayer.Subscribe([&] { ++hits; });
    const auto& backend = static_cast<const engine::audio::NullAudioBackend&>(audio->Backend());
    // Taken before either event, so the later count of one more also shows that the first event
    // played no sound.
    const std::size_t soundsBefore = backend.Plays().size();

    engine::anim::AnimationEvent event;
    event.name = "Footstep";
    handler.OnAnimationEvent(event);
    EXPECT_EQ(hits, 0);
    event.name = "PlayAnimationSound";
    handler.OnAnimationEvent(event);

    EXPECT_EQ(hits, 1);
    ASSERT_EQ(backend.Plays().size(), soundsBefore + 1);
    EXPECT_EQ(backend.Plays().back().state.position, glm::vec3(2, 0, 3));
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::HeavyImpact);
    Enemy::OnHitPlayer.Unsubscribe(token);
    Haptics::SetEnabled(hapticsWereOn);
    Haptics::ClearRecord();
}

}  // namespace
}  // namespace enemies_test
