/*
 * Checks a loader that instantiates an asset by address under a parent, hands back one of its
 * components and releases the instance on unload. Loading is asynchronous: a test starts a load,
 * runs a frame and then reads the task, and destruction is likewise observed after a further
 * frame. Instances are watched through handles that turn empty on destruction and through the
 * instance count of the AddressedAssets object. The curtain provider is tested on the same set-up,
 * but its Unload leaves the instance alive.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AddressedAssets.h"
#include "game/framework/assets/LocalAssetLoader.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "game/ui/curtain/LoadingScreenProvider.h"
#include "tests/engine/data/DataTestSupport.h"

namespace framework_test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::assets::AddressedAssets;
using engine::assets::Task;
using Quorvane::Stable::AssetManagement::LocalAssetLoader;
using Quorvane::Tools::Disposable::Disposable;
using ::testing::AllOf;
using ::testing::HasSubstr;

class Marker : public engine::Component {};

class LocalAssetLoaderTest : public data_test::DataTest {
protected:
    // "UI/Plain" deliberately has no components, which gives the failure test an instance that
    // loads but lacks the requested type.
    LocalAssetLoaderTest() {
        types.Component<Marker>("Marker");
        types.Component<Quorvane::UI::LoadingScreen>("LoadingScreen");
        assets.Resource("UI/Marked", R"({"name": "Marked", "position": [0, 1, 0],
                                        "components": [{"type": "Marker"}]})");
        assets.Resource("UI/Plain", R"({"name": "Plain"})");
        assets.Resource("LoadingScreen", R"({"name": "Curtain", "components": [{"type": "LoadingScreen"}]})");
    }

    void NextFrame() { engine.Frame(1.0f / 60); }
    // The instance the loader made, kept past its destruction as an empty handle.
    Handle<GameObject> Loaded(const Task<Marker*>& task) { return task.Result()->GetGameObject(); }

    GameObject& parent = world.CreateObject("Canvas");
    AddressedAssets addressed{engine, resources};
    LocalAssetLoader loader{addressed};
};

TEST_F(LocalAssetLoaderTest, LoadGivesTheComponentOfAnInstanceInItsParentsSpace) {
    // The parent stands away from the origin to tell local from world placement: the asset's (0,
    // 1, 0) under (4, 0, 0) must show at (4, 1, 0).
    parent.GetTransform().SetPosition({4, 0, 0});
    Task<Marker*> marker = loader.Load<Marker>("UI/Marked", &parent.GetTransform());
    EXPECT_FALSE(marker.IsCompleted());
    NextFrame();
    ASSERT_TRUE(marker.IsCompletedSuccessfully());
    EXPECT_EQ(marker.Result()->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(marker.Result()->GetTransform().Position(), glm::vec3(4, 1, 0));
}

TEST_F(LocalAssetLoaderTest, AnInstanceWithoutTheComponentFailsNamingTheTypeAndIsKept) {
    Task<Marker*> marker = loader.Load<Marker>("UI/Plain", &parent.GetTransform());
    NextFrame();
    ASSERT_TRUE(marker.IsFaulted());
    EXPECT_EQ(marker.Result(), nullptr);
    EXPECT_THAT(marker.Error(),
                AllOf(HasSubstr("NullReferenceException"), HasSubstr("Marker"), HasSubstr("missing")));
    // The failed task hands out no pointer, yet the instance exists and is still held by the
    // loader, so Unload remains the way to release it.
    EXPECT_EQ(addressed.InstanceCount(), 1u);

    loader.Unload();
    EXPECT_EQ(addressed.InstanceCount(), 0u);
}

TEST_F(LocalAssetLoaderTest, UnloadDeactivatesAndReleasesTheInstanceOnce) {
    Task<Marker*> marker = loader.Load<Marker>("UI/Marked", &parent.GetTransform());
    NextFrame();
    Handle<GameObject> instance = Loaded(marker);
    loader.Unload();
    // No frame has run since the unload, so the handle still resolves and shows the object
    // switched off. The second Unload must then find nothing left to release.
    EXPECT_FALSE(instance->ActiveSelf());
    loader.Unload();
    NextFrame();
    EXPECT_FALSE(instance);
    EXPECT_EQ(addressed.InstanceCount(), 0u);
}

TEST_F(LocalAssetLoaderTest, ASecondLoadWithoutUnloadKeepsTheFirstAndUnloadReleasesOnlyTheSecond) {
    Task<Marker*> first = loader.Load<Marker>("UI/Marked", &parent.GetTransform());
    // The loader remembers one instance, the latest. The second load replaces the first in that
    // memory without releasing it, so the following Unload reaches only the second.
    Task<Marker*> second = loader.Load<Marker>("UI/Marked", &parent.GetTransform());
    NextFrame();
    Handle<GameObject> kept = Loaded(first);
    Handle<GameObject> released = Loaded(second);
    loader.Unload();
    NextFrame();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->ActiveSelf());
    EXPECT_FALSE(released);
}

TEST_F(LocalAssetLoaderTest, TheDisposableUnloadsOnceHoweverOftenItIsDisposed) {
    Task<Disposable<Marker*>> loaded = loader.LoadDisposable<Marker>("UI/Marked", &parent.GetTransform());
    NextFrame();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    Disposable<Marker*> disposable = loaded.TakeResult();
    Handle<GameObject> first = disposable.Value()->GetGameObject();
    disposable.Dispose();
    // A later instance must not be taken by a second dispose.
    Task<Marker*> later = loader.Load<Marker>("UI/Marked", &parent.GetTransform());
    NextFrame();
    // By now the loader holds the later instance. If the disposable passed every Dispose on to
    // Unload, this call would destroy an object it did not load.
    disposable.Dispose();
    NextFrame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Loaded(later));
}

TEST_F(LocalAssetLoaderTest, TheCurtainProviderLoadsTheCurtainAndNeverUnloadsIt) {
    Quorvane::UI::LoadingScreenProvider curtains(addressed);
    Task<Quorvane::UI::LoadingScreen*> curtain = curtains.Load();
    NextFrame();
    ASSERT_TRUE(curtain.IsCompletedSuccessfully());
    Handle<GameObject> instance = curtain.Result()->GetGameObject();
    curtains.Unload();
    NextFrame();
    EXPECT_TRUE(instance);
    EXPECT_TRUE(instance->ActiveSelf());
}

}  // namespace
}  // namespace framework_test
