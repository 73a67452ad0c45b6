#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using test_support::GameHarness;

// The ambient light is the loaded world's: a dark game's gloom does not follow the player out.
TEST(LevelLightingTest, ADarkGameDimsItsLevelAndTheMainMenuStartsFromTheDefaults) {
    GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    const engine::render::RenderSettings defaults;
    const auto& settings = *game.Engine().Service<engine::render::RenderSettings>();

    game.Resolve<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>().SetDarkMode(true);
    ASSERT_TRUE(StartLevel(game));
    game.Frames(2);
    EXPECT_EQ(settings.ambientSkyColor, glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));

    ASSERT_TRUE(ExitToMainMenu(game));
    EXPECT_EQ(settings.ambientSkyColor, defaults.ambientSkyColor);
    EXPECT_EQ(settings.ambientGroundColor, defaults.ambientGroundColor);
}

}  // namespace
}  // namespace play_test
