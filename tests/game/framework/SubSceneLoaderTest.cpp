/*
 * Loads and unloads scenes through SubSceneLoader's static calls and compares two things that can
 * drift apart: the names the loader keeps and the scenes the engine has loaded. A name is noted at
 * the request while the scene arrives in a later frame, so the tests step a frame before they look
 * at the engine. The unload tests fix when a name leaves the set and when it stays behind.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/scenes/SubSceneLoader.h"
#include "support/LogCapture.h"
#include "tests/game/framework/SceneFixture.h"

namespace framework_test {
namespace {

using engine::LoadSceneMode;
using Quorvane::Stable::SceneManagement::SubSceneLoader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SubSceneLoaderTest : public SceneFixture {
protected:
    // The level is loaded through the fixture and not through the loader, so its name is never in
    // the set and UnloadAllSubScenes leaves it alone.
    SubSceneLoaderTest() : SceneFixture({"Active_Level", "Mystic_Room", "Outside", "House"}) {
        LoadNow("Active_Level", LoadSceneMode::Single);
    }
    // The set of names is class-wide; each test starts and ends with it empty.
    void SetUp() override { SubSceneLoader::UnloadAllSubScenes(); }
    void TearDown() override { SubSceneLoader::UnloadAllSubScenes(); }

    // A std::set is sorted, so expectations list Mystic_Room before Outside even where Outside was
    // requested first.
    static const std::set<std::string>& Names() { return SubSceneLoader::LoadedScenes(); }
};

TEST_F(SubSceneLoaderTest, LoadSubSceneAddsTheSceneToTheLevel) {
    SubSceneLoader::LoadSubScene("Mystic_Room");
    EXPECT_THAT(Names(), ElementsAre("Mystic_Room")) << "noted when the load starts";
    EXPECT_FALSE(IsLoaded("Mystic_Room"));

    engine.Frame(0.0f);
    EXPECT_TRUE(IsLoaded("Mystic_Room"));
    EXPECT_EQ(Active(), "Active_Level");
}

TEST_F(SubSceneLoaderTest, LoadSubSceneOfALoadedSceneLeavesTheSetAlone) {
    // Loaded past the loader, so the scene is present while its name is not in the set. The
    // request below must then add neither a copy nor a name.
    LoadNow("House", LoadSceneMode::Additive);
    SubSceneLoader::LoadSubScene("House");
    engine.Frame(0.0f);

    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(Copies("House"), 1);
}

TEST_F(SubSceneLoaderTest, ASecondRequestWhileTheFirstLoadRunsAddsNoSecondCopy) {
    SubSceneLoader::LoadSubScene("Outside");
    // The scene is not loaded yet at this point, so looking at loaded scenes alone would not stop
    // a second copy. The third request, after a frame, covers the case where it is loaded.
    SubSceneLoader::LoadSubScene("Outside");
    engine.Frame(0.0f);
    SubSceneLoader::LoadSubScene("Outside");
    engine.Frame(0.0f);

    EXPECT_EQ(Copies("Outside"), 1);
    EXPECT_THAT(Names(), ElementsAre("Outside"));
}

TEST_F(SubSceneLoaderTest, UnloadSubSceneRemovesTheNameOnlyWhenAsked) {
    SubSceneLoader::LoadSubScene("Outside");
    SubSceneLoader::LoadSubScene("Mystic_Room");
    engine.Frame(0.0f);

    // The flag decides only about the name; the scene itself goes in both cases.
    SubSceneLoader::UnloadSubScene("Outside", true);
    SubSceneLoader::UnloadSubScene("Mystic_Room", false);
    engine.Frame(0.0f);

    EXPECT_FALSE(IsLoaded("Outside"));
    EXPECT_FALSE(IsLoaded("Mystic_Room"));
    EXPECT_THAT(Names(), ElementsAre("Mystic_Room"));
}

TEST_F(SubSceneLoaderTest, UnloadSubSceneOfASceneNotLoadedKeepsItsName) {
    SubSceneLoader::LoadSubScene("Outside");
    engine.Frame(0.0f);
    SubSceneLoader::UnloadSubScene("Outside", false);
    engine.Frame(0.0f);
    ASSERT_FALSE(IsLoaded("Outside"));

    // The scene is already gone, so the call does nothing, and even true does not remove the
    // leftover name.
    SubSceneLoader::UnloadSubScene("Outside", true);
    EXPECT_THAT(Names(), ElementsAre("Outside"));

    // Nor does a load that has started but not finished count as loaded.
    SubSceneLoader::LoadSubScene("Mystic_Room");
    // No frame has run since the request, so the load is still under way, and the name stays.
    SubSceneLoader::UnloadSubScene("Mystic_Room", true);
    EXPECT_THAT(Names(), ElementsAre("Mystic_Room", "Outside"));
}

TEST_F(SubSceneLoaderTest, UnloadAllSubScenesEmptiesTheSetInEveryCase) {
    SubSceneLoader::LoadSubScene("Outside");
    SubSceneLoader::LoadSubScene("Mystic_Room");
    engine.Frame(0.0f);
    SubSceneLoader::UnloadSubScene("Outside", false);  // gone, but still named
    engine.Frame(0.0f);

    // At this point one name has its scene and the other has lost it; both must go.
    SubSceneLoader::UnloadAllSubScenes();
    engine.Frame(0.0f);

    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_FALSE(IsLoaded("Mystic_Room"));
    EXPECT_TRUE(IsLoaded("Active_Level"));
}

TEST_F(SubSceneLoaderTest, AfterUnloadingASceneItCanBeLoadedAgain) {
    SubSceneLoader::LoadSubScene("Outside");
    engine.Frame(0.0f);
    // Passing true takes the name out with the scene, so the reload below has to bring both back.
    SubSceneLoader::UnloadSubScene("Outside", true);
    engine.Frame(0.0f);
    SubSceneLoader::LoadSubScene("Outside");
    engine.Frame(0.0f);

    EXPECT_EQ(Copies("Outside"), 1);
    EXPECT_THAT(Names(), ElementsAre("Outside"));
}

TEST_F(SubSceneLoaderTest, ShowListWritesTheCountAndEachName) {
    SubSceneLoader::LoadSubScene("Outside");
    SubSceneLoader::LoadSubScene("Mystic_Room");
    // Begins after the loads, so that only the lines of ShowList are compared: the count first,
    // then the names in sorted order.
    const test_support::LogCapture log;
    SubSceneLoader::ShowList();

    EXPECT_THAT(log.Texts(), ElementsAre("_loadedScenes Count: 2", "Mystic_Room", "Outside"));
}

}  // namespace
}  // namespace framework_test
