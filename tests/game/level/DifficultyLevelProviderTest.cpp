/*
 * Checks that the difficulty provider serves rows of a table loaded from an asset folder, and
 * default rows when that folder has no table. A test first points the engine at a folder, then
 * builds the provider, sets LevelIndex and asks for the row. The provider reads through the
 * engine's resource service, so UseAssets has to come first.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Quorvane::Gameplay::Difficulty::DifficultyLevel;
using Quorvane::Gameplay::Difficulty::DifficultyLevelProvider;

class DifficultyLevelProviderTest : public ::testing::Test {
protected:
    // Registers the game types before creating Resources with them. The engine gets a plain
    // pointer, so the fixture keeps ownership.
    void UseAssets(const std::filesystem::path& folder) {
        Latchkey::RegisterGameTypes(types);
        resources = std::make_unique<engine::data::Resources>(folder, types);
        engine.SetService(resources.get());
    }

    engine::Engine engine;
    engine::data::TypeRegistry types;
    std::unique_ptr<engine::data::Resources> resources;
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
};

TEST_F(DifficultyLevelProviderTest, TheShippedTableHoldsTheFiveRowsInOrder) {
    UseAssets(LATCHKEY_ASSET_DIR);
    DifficultyLevelProvider provider(assets);
    EXPECT_EQ(provider.LevelIndex, 0);
    EXPECT_FALSE(provider.GhostMode);
    EXPECT_FALSE(provider.DarkMode);

    struct Row {
        const char* name;
        const char* rules;
        float speed, sight;
        int days;
    };
    const Row rows[] = {{"Ghost", "difficulty_level_info/ghost", 2.0f, 40.0f, 5},
                        {"Easy", "difficulty_level_info/easy", 2.0f, 20.0f, 5},
                        {"Normal", "difficulty_level_info/normal", 2.5f, 25.0f, 4},
                        {"Hard", "difficulty_level_info/hard", 3.0f, 25.0f, 3},
                        {"Extreme", "difficulty_level_info/extreme", 3.0f, 30.0f, 1}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].name);
        // LevelIndex is a plain field read when Difficulty() is called, so one provider can step
        // through the rows.
        provider.LevelIndex = i;
        const DifficultyLevel level = provider.Difficulty();
        EXPECT_EQ(level.LevelName, rows[i].name);
        EXPECT_EQ(level.DifficultyRules, rows[i].rules);
        // Exact float comparison suits these values: they are stored settings, not results of
        // arithmetic.
        EXPECT_EQ(level.Speed, rows[i].speed);
        EXPECT_EQ(level.SightDistance, rows[i].sight);
        EXPECT_EQ(level.HearingDistance, 50.0f);
        EXPECT_EQ(level.Days, rows[i].days);
    }
}

TEST_F(DifficultyLevelProviderTest, DifficultyIsACopy) {
    UseAssets(LATCHKEY_ASSET_DIR);
    DifficultyLevelProvider provider(assets);
    DifficultyLevel level = provider.Difficulty();
    level.Days = 99;
    // LevelIndex is still 0, the Ghost row with 5 days, so a 99 here would mean the caller had
    // changed the provider's own row.
    EXPECT_EQ(provider.Difficulty().Days, 5);
}

TEST_F(DifficultyLevelProviderTest, AMissingTableFallsBackToTheDefaultRows) {
    test_support::TempFolder empty;
    test_support::LogCapture log;
    UseAssets(empty.Path());
    DifficultyLevelProvider provider(assets);
    // Index 4 is the last of five rows, so this also shows that the defaults reach that far. The
    // log must still mention the missing table.
    provider.LevelIndex = 4;
    EXPECT_EQ(provider.Difficulty().LevelName, "Extreme");
    EXPECT_TRUE(log.Contains("DifficultyLevels"));
}

}  // namespace
