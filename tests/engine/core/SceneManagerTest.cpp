/*
 * Checks when scene loads and unloads take effect, in what order their callbacks and events
 * arrive, and what is left when one fails. The fixture gives the engine's scene manager a fake
 * source of named scenes. A test queues a request, runs Frame() to have it carried out, then
 * compares the recorded callback lines handed back by Take(). Setup lines have to be taken first,
 * or they would mix with those of the step under test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/FakeSceneSource.h"
#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerTest : public CoreTest {
protected:
    // Each scene name maps to the names of its objects, which turn up in the log as prefixes such
    // as "alpha:OnCreate".
    SceneManagerTest() {
        source.scenes["Level"] = {"alpha", "beta"};
        source.scenes["Extra"] = {"extra"};
        source.scenes["Broken"] = {"half"};
        // Loading this scene fails partway, which lets SceneLoadFailTest check that objects
        // already built are removed again.
        source.breakHalfWay.insert("Broken");
        scenes.SetSource(&source);
    }

    // The names come in the world's own order, and the tests compare that order too: the
    // persistent scene is expected last.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (const Scene* scene : world.Scenes())
            names.push_back(scene->Name());
        return names;
    }

    // The base class is constructed first, so its log and engine are ready for these two
    // initialisers.
    FakeSceneSource source{log};
    engine::SceneManager& scenes = engine.Scenes();
};

TEST_F(SceneManagerTest, LoadIsCarriedOutAtTheStartOfTheNextFrame) {
    AsyncOperation operation;
    Recorder& requester = MakeRecorded("requester");
    requester.hooks["OnUpdate"] = [&] {
        // Requests once only, from inside the first frame's update, so that the frame in progress
        // has a chance to carry it out too early.
        if (engine.Time().FrameCount() == 1)
            operation = scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    };
    Frame();
    EXPECT_FALSE(scenes.IsLoaded("Level")) << "never in the frame of the request";
    EXPECT_FALSE(operation.IsDone());
    // Drops the first frame's lines; otherwise lines.front() below would not belong to the second
    // frame.
    Take();

    Frame();
    EXPECT_TRUE(scenes.IsLoaded("Level"));
    // The operation was not assigned again since it read as unfinished: it follows the request's
    // state.
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(operation.Failed());
    const Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    // The requester also updates in this frame, so a new object's line coming first shows that the
    // load ran before the updates.
    EXPECT_EQ(lines.front(), "alpha:OnCreate");
    EXPECT_THAT(Only(lines, "OnStart"), ElementsAre("alpha:OnStart", "beta:OnStart"))
        << "the new objects start in the frame they arrive";
}

TEST_F(SceneManagerTest, RequestMadeWhileRequestsCompleteWaitsForTheNextFrame) {
    scenes.SceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode) {
        // Without this check the handler would request "Extra" again when "Extra" itself finishes
        // loading.
        if (scene.Name() == "Level")
            scenes.LoadSceneAsync("Extra", LoadSceneMode::Additive);
    });
    scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Loads "Level", whose event queues "Extra". Had the manager gone on to requests added
    // meanwhile, both would be loaded after this one frame.
    Frame();
    EXPECT_TRUE(scenes.IsLoaded("Level"));
    EXPECT_FALSE(scenes.IsLoaded("Extra"));
    Frame();
    EXPECT_TRUE(scenes.IsLoaded("Extra"));
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneButThePersistentOne) {
    MakeRecorded("old");
    Recorder& kept = MakeRecorded("kept");
    GameObject& keptChild = Make("keptChild", &kept.GetGameObject());
    // Called on the child on purpose: the whole tree moves with its root, as the last check shows
    // through kept.
    world.DontDestroyOnLoad(keptChild);
    scenes.LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Frame();
    Take();

    scenes.LoadSceneAsync("Level", LoadSceneMode::Single);
    Frame();
    const Lines lines = Take();
    // Objects go scene by scene in load order: "old" from the initial scene, then "extra" from the
    // one added later.
    EXPECT_THAT(Only(lines, "OnDestroy"), ElementsAre("old:OnDestroy", "extra:OnDestroy"));
    // An ordinary frame's lines and nothing else: the survivor is not disabled, enabled or started
    // again by the switch.
    EXPECT_THAT(Only(lines, "kept:"), ElementsAre("kept:OnUpdate", "kept:OnLateUpdate"));
    EXPECT_THAT(SceneNames(), ElementsAre("Level", engine::World::kPersistentSceneName));
    EXPECT_EQ(&scenes.GetActiveScene(), scenes.GetSceneByName("Level"));
    EXPECT_EQ(kept.GetGameObject().GetScene(), &world.PersistentScene()) << "the child's root moved";
}

TEST_F(SceneManagerTest, AdditiveLoadAddsAndLeavesTheActiveScene) {
    Scene& first = world.ActiveScene();
    MakeRecorded("old");
    scenes.LoadSceneAsync("Level", LoadSceneMode::Additive);
    Frame();
    EXPECT_THAT(Only(Take(), "OnDestroy"), IsEmpty());
    EXPECT_THAT(SceneNames(), ElementsAre("Untitled", "Level", engine::World::kPersistentSceneName));
    EXPECT_EQ(&scenes.GetActiveScene(), &first);
    EXPECT_TRUE(scenes.SetActiveScene("Level"));
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Level");
    // An unknown name is answered with false.
    EXPECT_FALSE(scenes.SetActiveScene("Nowhere"));
}

TEST_F(SceneManagerTest, SceneBuiltComesBeforeTheNewObjectsCallbacksAndSceneLoadedAfter) {
    scenes.SceneBuilt.Subscribe([&](Scene& scene) {
        log.push_back("built:" + scene.Name());
        // Roots are still inactive here, so a SceneBuilt handler can work on the objects before
        // any of their callbacks run.
        for (const GameObject* root : scene.RootObjects())
            EXPECT_FALSE(root->ActiveInHierarchy());
    });
    scenes.SceneLoaded.Subscribe([&](Scene& scene, LoadSceneMode mode) {
        log.push_back("loaded:" + scene.Name());
        EXPECT_EQ(mode, LoadSceneMode::Single);
    });
    // No mode is given; the SceneLoaded handler checks that it defaults to Single.
    scenes.LoadSceneAsync("Level");
    Frame();
    const Lines lines = Take();
    // Must be an ASSERT: with fewer lines, begin() + 6 below would run past the end.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
                ElementsAre("built:Level", "alpha:OnCreate", "alpha:OnEnable", "beta:OnCreate",
                            "beta:OnEnable", "loaded:Level"));
}

// A load that fails leaves the loaded scenes as they were.
struct FailCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* scene;
    // When false the manager's source is set to null before the request, so even the known scene
    // "Level" fails to load.
    bool withSource;
};

class SceneLoadFailTest : public SceneManagerTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SceneLoadFailTest, LeavesTheLoadedScenesAndReportsTheFailure) {
    const FailCase& c = GetParam();
    if (!c.withSource)
        scenes.SetSource(nullptr);
    Recorder& old = MakeRecorded("old");
    // Tests whether the object still exists without touching it; using the reference after a wrong
    // destroy would be undefined.
    const engine::Handle<Recorder> oldHandle(old);
    const Scene* active = &world.ActiveScene();
    // Counted after "old" is made, so an equal count at the end means that nothing was lost and
    // nothing half-built stayed.
    const std::size_t objects = world.ObjectCount();
    std::vector<std::string> failures;
    scenes.SceneLoadFailed.Subscribe([&](const std::string& name, LoadSceneMode mode) {
        failures.push_back(name + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    bool loaded = false;
    scenes.SceneLoaded.Subscribe([&](Scene&, LoadSceneMode) { loaded = true; });
    // Gets the creation and start callbacks of "old" out of the way, leaving just its two update
    // lines for the frame under test.
    Frame();
    Take();

    LogCapture errors;
    // Single is the demanding mode: a success would destroy "old", so the old scenes may go only
    // once the new one has been built.
    const AsyncOperation operation = scenes.LoadSceneAsync(c.scene, LoadSceneMode::Single);
    Frame();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Failed());
    EXPECT_THAT(failures, ElementsAre(std::string(c.scene) + " single"));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(errors.Problems().empty()) << "the reason is logged";
    EXPECT_THAT(SceneNames(), ElementsAre("Untitled", engine::World::kPersistentSceneName));
    EXPECT_EQ(&world.ActiveScene(), active);
    EXPECT_TRUE(oldHandle);
    EXPECT_EQ(world.ObjectCount(), objects) << "what was built is gone";
    EXPECT_THAT(Take(), ElementsAre("old:OnUpdate", "old:OnLateUpdate")) << "half-built objects got nothing";
}

INSTANTIATE_TEST_SUITE_P(SceneManager, SceneLoadFailTest,
                         ::testing::Values(FailCase{"UnknownScene", "Nowhere", true},
                                           FailCase{"BrokenHalfWay", "Broken", true},
                                           FailCase{"NoSource", "Level", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, UnloadIsCarriedOutNextFrameAndDestroysTheScenesObjects) {
    scenes.LoadSceneAsync("Extra", LoadSceneMode::Additive);
    Frame();
    std::vector<std::string> unloaded;
    // Subscribers get the name rather than a Scene&, unlike those of SceneLoaded.
    scenes.SceneUnloaded.Subscribe([&](const std::string& name) { unloaded.push_back(name); });
    Take();

    const AsyncOperation operation = scenes.UnloadSceneAsync("Extra");
    // Asking changes nothing yet: the scene stays loaded until the next frame.
    EXPECT_TRUE(scenes.IsLoaded("Extra"));
    Frame();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(operation.Failed());
    EXPECT_FALSE(scenes.IsLoaded("Extra"));
    EXPECT_THAT(unloaded, ElementsAre("Extra"));
    // There is no "extra:OnUpdate", so the unload comes before the frame's updates.
    EXPECT_THAT(Take(), ElementsAre("extra:OnDisable", "extra:OnDestroy"));
}

TEST_F(SceneManagerTest, UnloadingASceneThatIsNotLoadedFails) {
    LogCapture warnings;
    const AsyncOperation operation = scenes.UnloadSceneAsync("Nowhere");
    // The persistent scene exists, yet unloading it is refused just like an unknown name. Each
    // refusal logs one problem, hence the two below.
    const AsyncOperation persistent = scenes.UnloadSceneAsync(engine::World::kPersistentSceneName);
    Frame();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Failed());
    EXPECT_TRUE(persistent.Failed());
    EXPECT_EQ(warnings.Problems().size(), 2u);
}

TEST_F(SceneManagerTest, UnloadingTheActiveSceneMakesAnotherActive) {
    scenes.LoadSceneAsync("Level");
    Frame();
    scenes.LoadSceneAsync("Extra", LoadSceneMode::Additive);
    // Both requests are settled by the one Frame() below. The Single load had already replaced the
    // initial scene, so "Extra" is the only ordinary scene left to become active.
    scenes.UnloadSceneAsync("Level");
    Frame();
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Extra");
    EXPECT_EQ(Make("new").GetScene(), &scenes.GetActiveScene()) << "new objects go to the active scene";
}

}  // namespace
}  // namespace core_test
