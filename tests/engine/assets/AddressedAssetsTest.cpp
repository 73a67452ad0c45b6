/*
 * Exercises asynchronous loading of assets, instances and scenes. A request returns a handle or
 * task at once, and the next engine frame completes it, with a value or as faulted, so the tests
 * make requests, check that they are pending, run a frame and look at the outcome. The fixture
 * writes the asset files and the catalog that maps reference ids to paths. Loads and instances are
 * counted until they are released.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AddressedAssets.h"
#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::assets::AddressedAssets;
using engine::assets::AssetReference;
using engine::assets::LoadHandle;
using engine::assets::Task;
using engine::data::Fields;
using engine::data::Template;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A small data record: Describe ties the JSON field "speed" to the member, and the default of 0
// differs from the file's 3, so a field that was not read would show.
struct Tuning {
    float speed = 0.0f;
    static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed); }
};

class AddressedAssetsTest : public DataTest {
protected:
    // The name given to Record must match the "type" in Configs/Tuning. This body runs after the
    // members are built, so the catalog file does not yet exist when addressed is constructed and
    // has to be read later than that.
    AddressedAssetsTest() {
        types.Record<Tuning>("Tuning");
        assets.Resource("UI/Panel", R"({"name": "Panel", "position": [0, 2, 0]})");
        assets.Resource("Configs/Tuning", R"({"type": "Tuning", "fields": {"speed": 3}})");
        assets.Write("AssetCatalog.json", R"({"5f2c": "UI/Panel", "9e01": "Configs/Tuning"})");
        assets.Scene("Hall", R"({"objects": [{"name": "Hall root"}]})");
        assets.Scene("Attic", R"({"objects": [{"name": "Attic root"}]})");
    }

    // Pending requests complete here; the frame's length plays no part in the checks.
    void NextFrame() { engine.Frame(1.0f / 60); }

    AddressedAssets addressed{engine, resources};
};

TEST_F(AddressedAssetsTest, AssetsLoadByPathOrReferenceInTheNextFrame) {
    LoadHandle panel = addressed.LoadAssetAsync<Template>("UI/Panel");
    LoadHandle tuning = addressed.LoadAssetAsync<Tuning>(AssetReference{"9e01"});
    // Even an asset that is ready on disk must not complete inside the request.
    EXPECT_FALSE(panel.GetTask().IsCompleted());

    NextFrame();
    ASSERT_TRUE(panel.GetTask().IsCompletedSuccessfully());
    // Compares with the template that resources hands out, so both routes must lead to the same
    // object.
    EXPECT_EQ(panel.GetTask().Result().As<Template>(), resources.LoadTemplate("UI/Panel"));
    // Asking for the wrong type gives null, not a reinterpreted object.
    EXPECT_EQ(panel.GetTask().Result().As<Tuning>(), nullptr);
    ASSERT_TRUE(tuning.GetTask().IsCompletedSuccessfully());
    EXPECT_EQ(tuning.GetTask().Result().As<Tuning>()->speed, 3.0f);
    EXPECT_THAT(log.lines, IsEmpty());
}

// A failure shows as a faulted task with an empty result, so callers can read Result without an
// exception.
TEST_F(AddressedAssetsTest, AFailedLoadCompletesEmptyWithTheErrorLogged) {
    struct Case {
        const char* name;
        LoadHandle handle;
        const char* logged;
    };
    // Elements of a braced list are evaluated in order, so the bad path is requested before the
    // bad reference; the log lines below are expected in that order.
    Case cases[] = {
        {"missing path", addressed.LoadAssetAsync<Template>("UI/Nothing"), "UI/Nothing"},
        {"unknown reference", addressed.LoadAssetAsync<Template>(AssetReference{"dead"}), "dead"},
    };
    NextFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.handle.GetTask().IsFaulted());
        EXPECT_EQ(c.handle.GetTask().Result().object, nullptr);
    }
    ASSERT_THAT(log.lines, SizeIs(2));
    EXPECT_THAT(log.lines[0], HasSubstr("UI/Nothing"));
    EXPECT_THAT(log.lines[1], HasSubstr("'dead'"));
}

TEST_F(AddressedAssetsTest, LoadsAreHeldUntilReleasedOnceAndALoadReleasedEarlyFails) {
    LoadHandle first = addressed.LoadAssetAsync<Template>("UI/Panel");
    // A second load of the same path is held separately, so releasing one leaves the other alone.
    LoadHandle second = addressed.LoadAssetAsync<Template>("UI/Panel");
    EXPECT_EQ(addressed.HeldLoads(), 2u);

    addressed.Release(second);
    // Releasing a handle again must not take away the first load's hold: the count stays at 1.
    addressed.Release(second);
    EXPECT_EQ(addressed.HeldLoads(), 1u);
    EXPECT_FALSE(second.IsValid());
    NextFrame();
    EXPECT_TRUE(first.GetTask().IsCompletedSuccessfully());
    // Released before the frame that would have finished it, so its task ends as faulted instead
    // of staying pending.
    EXPECT_TRUE(second.GetTask().IsFaulted());
}

TEST_F(AddressedAssetsTest, AnInstanceIsMadeUnderItsParentAndDestroyedWhenReleased) {
    GameObject& parent = world.CreateObject("Canvas");
    parent.GetTransform().SetPosition({5, 0, 0});
    Task<GameObject*> made = addressed.InstantiateAsync("UI/Panel", &parent.GetTransform());
    NextFrame();
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    // A handle, not a plain pointer, so that the test can ask below whether the object still
    // exists.
    engine::Handle<GameObject> instance = made.Result();
    EXPECT_EQ(instance->GetTransform().Parent(), &parent.GetTransform());
    // The template's own position counts from the parent: (5, 0, 0) + (0, 2, 0) = (5, 2, 0).
    EXPECT_EQ(instance->GetTransform().Position(), glm::vec3(5, 2, 0));
    EXPECT_EQ(addressed.InstanceCount(), 1u);

    // The parent was not made by InstantiateAsync, so it is refused and left alive.
    EXPECT_FALSE(addressed.ReleaseInstance(parent));
    EXPECT_TRUE(addressed.ReleaseInstance(*instance));
    // The count drops at release, but the object lasts until the next frame, which is why it can
    // still be dereferenced here.
    EXPECT_FALSE(addressed.ReleaseInstance(*instance));
    EXPECT_EQ(addressed.InstanceCount(), 0u);
    NextFrame();
    EXPECT_FALSE(instance);
    EXPECT_NE(parent.IsDestroying(), true);
}

TEST_F(AddressedAssetsTest, AnInstanceWhoseParentIsGoneFails) {
    GameObject& parent = world.CreateObject("Canvas");
    Task<GameObject*> made = addressed.InstantiateAsync("UI/Panel", &parent.GetTransform());
    // Destroyed between the request and the frame that would use it, so the instance has no parent
    // to go under.
    world.Destroy(parent);
    NextFrame();
    EXPECT_TRUE(made.IsFaulted());
    EXPECT_EQ(made.Result(), nullptr);
    EXPECT_EQ(addressed.InstanceCount(), 0u);
}

TEST_F(AddressedAssetsTest, ASingleSceneLoadReplacesTheOpenScenesOrFails) {
    LoadScene("Attic");
    Task<Scene*> hall = addressed.LoadSceneAsync("Hall");
    // No scene of this name was written. Its failure must not spoil the load of Hall made in the
    // same frame.
    Task<Scene*> missing = addressed.LoadSceneAsync("Cellar");
    EXPECT_FALSE(hall.IsCompleted());
    NextFrame();
    ASSERT_TRUE(hall.IsCompletedSuccessfully());
    EXPECT_EQ(hall.Result()->Name(), "Hall");
    EXPECT_FALSE(engine.Scenes().IsLoaded("Attic"));
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(missing.Result(), nullptr);
}

// Awaits the panel's template in a routine.
class Awaiter : public engine::Component {
public:
    // The task is taken by value, so the routine's own frame keeps it alive while suspended.
    engine::Routine Await(Task<engine::assets::LoadedAsset> task) { loaded = (co_await task).As<Template>(); }
    engine::data::TemplateRef loaded;
};

TEST_F(AddressedAssetsTest, ARoutineAwaitsATaskAndTakesItsValue) {
    Awaiter& awaiter = world.CreateObject("Awaiter").AddComponent<Awaiter>();
    LoadHandle panel = addressed.LoadAssetAsync<Template>("UI/Panel");
    awaiter.StartCoroutine(awaiter.Await(panel.GetTask()));
    // Still null because the routine has stopped at co_await; the one frame below both completes
    // the load and resumes it.
    EXPECT_EQ(awaiter.loaded, nullptr);
    NextFrame();
    EXPECT_EQ(awaiter.loaded, resources.LoadTemplate("UI/Panel"));
}

}  // namespace
}  // namespace data_test
