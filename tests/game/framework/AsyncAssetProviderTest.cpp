/*
 * Drives the asset provider over a real engine and an addressed-assets layer, with small files
 * written by the fixture. A load finishes when a frame runs, so a test starts a load, steps one
 * frame and then reads the task. A task that is complete before any frame was therefore served
 * from the provider's cache. HeldLoads counts the loads still held underneath, which shows whether
 * a call started another one and whether Release or Cleanup gave them back.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AddressedAssets.h"
#include "game/framework/assets/AsyncAssetProvider.h"
#include "tests/engine/data/DataTestSupport.h"

namespace framework_test {
namespace {

using engine::assets::AddressedAssets;
using engine::assets::AssetReference;
using engine::assets::Task;
using engine::data::Fields;
using engine::data::Template;
using Quorvane::Stable::AssetManagement::AsyncAssetProvider;
using ::testing::IsEmpty;

struct Tuning {
    float speed = 0.0f;
    static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed); }
};

class AsyncAssetProviderTest : public data_test::DataTest {
protected:
    AsyncAssetProviderTest() {
        // The registered name must match the "type" in the Configs/Tuning record below.
        types.Record<Tuning>("Tuning");
        assets.Resource("UI/Panel", R"({"name": "Panel"})");
        assets.Resource("Configs/Tuning", R"({"type": "Tuning", "fields": {"speed": 3}})");
        // Maps the reference id 5f2c to UI/Panel, so loading by key and by reference ends at the
        // same template.
        assets.Write("AssetCatalog.json", R"({"5f2c": "UI/Panel"})");
        assets.Scene("Hall", R"({"objects": [{"name": "Hall root"}]})");
        assets.Scene("Attic", R"({"objects": [{"name": "Attic root"}]})");
    }

    void NextFrame() { engine.Frame(1.0f / 60); }

    AddressedAssets addressed{engine, resources};
    // Declared after `addressed` because it is built from it; members are built in this order and
    // destroyed in reverse.
    AsyncAssetProvider provider{addressed};
};

using PanelLoad = std::function<Task<std::shared_ptr<const Template>>(AsyncAssetProvider&)>;
struct Address {
    const char* name;
    PanelLoad load;
    // What Release must be given: the id that was asked for, which for a reference is "5f2c" and
    // not the key it leads to.
    const char* key;
};
const Address kAddresses[] = {
    {"by key", [](AsyncAssetProvider& p) { return p.Load<Template>("UI/Panel"); }, "UI/Panel"},
    {"by reference", [](AsyncAssetProvider& p) { return p.Load<Template>(AssetReference{"5f2c"}); }, "5f2c"},
};

// Both addresses share one provider, so the Release that ends each round matters: it brings
// HeldLoads back to 0 before the next address counts its own single load.
TEST_F(AsyncAssetProviderTest, AKeyLoadedAgainAfterItFinishedIsServedAtOnceFromOneLoad) {
    for (const Address& address : kAddresses) {
        SCOPED_TRACE(address.name);
        Task<std::shared_ptr<const Template>> first = address.load(provider);
        NextFrame();
        Task<std::shared_ptr<const Template>> second = address.load(provider);
        ASSERT_TRUE(second.IsCompletedSuccessfully());
        EXPECT_EQ(second.Result(), first.Result());
        EXPECT_EQ(second.Result(), resources.LoadTemplate("UI/Panel"));
        EXPECT_EQ(addressed.HeldLoads(), 1u);
        provider.Release(address.key);
        EXPECT_EQ(addressed.HeldLoads(), 0u);
    }
}

// The cache is filled only when a load finishes, so two calls in the same frame hold two loads,
// though both give the same template. One Release by key drops the count from 2 to 0, so callers
// don't pair each Load with its own Release.
TEST_F(AsyncAssetProviderTest, LoadsBeforeTheFirstFinishedEachStartAndReleaseEndsThemAll) {
    Task<std::shared_ptr<const Template>> first = provider.Load<Template>("UI/Panel");
    Task<std::shared_ptr<const Template>> second = provider.Load<Template>("UI/Panel");
    EXPECT_EQ(addressed.HeldLoads(), 2u);
    NextFrame();
    EXPECT_EQ(first.Result(), second.Result());

    provider.Release("UI/Panel");
    EXPECT_EQ(addressed.HeldLoads(), 0u);
    // Forgotten: the next load starts again.
    EXPECT_FALSE(provider.Load<Template>("UI/Panel").IsCompleted());
}

// A cached key asked for as the wrong type completes at once with null. It neither faults nor
// logs, so the caller must check the result. The cached Tuning stays usable, with speed 3, and no
// second load is started.
TEST_F(AsyncAssetProviderTest, ACachedKeyAskedForAsAnotherTypeGivesNone) {
    provider.Load<Tuning>("Configs/Tuning");
    NextFrame();
    Task<std::shared_ptr<const Template>> asTemplate = provider.Load<Template>("Configs/Tuning");
    ASSERT_TRUE(asTemplate.IsCompletedSuccessfully());
    EXPECT_EQ(asTemplate.Result(), nullptr);
    EXPECT_EQ(provider.Load<Tuning>("Configs/Tuning").Result()->speed, 3.0f);
    EXPECT_EQ(addressed.HeldLoads(), 1u);
    EXPECT_THAT(log.lines, IsEmpty());
}

// A failed task still completes: IsFaulted is set and Result gives null instead of throwing.
TEST_F(AsyncAssetProviderTest, AFailedLoadIsNotCachedSoTheNextLoadTriesAgain) {
    Task<std::shared_ptr<const Template>> failed = provider.Load<Template>("UI/Later");
    NextFrame();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(failed.Result(), nullptr);

    assets.Resource("UI/Later", R"({"name": "Later"})");
    Task<std::shared_ptr<const Template>> again = provider.Load<Template>("UI/Later");
    EXPECT_FALSE(again.IsCompleted());
    // The failed load still counts as held beside the new one, hence 2.
    EXPECT_EQ(addressed.HeldLoads(), 2u);
}

// Cleanup empties the cache but leaves the provider usable: the next load of a key is pending
// again instead of being served at once.
TEST_F(AsyncAssetProviderTest, CleanupReleasesEveryKeyAndReleaseOfAnUnknownKeyDoesNothing) {
    provider.Load<Template>("UI/Panel");
    provider.Load<Tuning>("Configs/Tuning");
    NextFrame();
    provider.Release("UI/Unknown");
    EXPECT_EQ(addressed.HeldLoads(), 2u);

    provider.Cleanup();
    EXPECT_EQ(addressed.HeldLoads(), 0u);
    EXPECT_FALSE(provider.Load<Template>("UI/Panel").IsCompleted());
}

// Loading Hall closes Attic. HeldLoads stays 0, so a scene leaves nothing for Release or Cleanup
// to give back.
TEST_F(AsyncAssetProviderTest, ASceneLoadReplacesTheOpenScenesAndIsNotRecorded) {
    LoadScene("Attic");
    Task<engine::Scene*> hall = provider.LoadScene("Hall");
    NextFrame();
    ASSERT_TRUE(hall.IsCompletedSuccessfully());
    EXPECT_EQ(hall.Result()->Name(), "Hall");
    EXPECT_FALSE(engine.Scenes().IsLoaded("Attic"));
    EXPECT_EQ(addressed.HeldLoads(), 0u);
}

}  // namespace
}  // namespace framework_test
