/*
 * Specifies which lifecycle callbacks a component gets, in which order, and when its object really
 * goes away. Recorder components write their callbacks to the fixture's log; a test changes
 * something, takes the log, which empties it, and compares. Callbacks for creating, enabling and
 * disabling are expected at once, inside the call that causes them, while OnStart and the updates
 * need a frame. Hooks let a callback destroy objects in the middle of an activation, a
 * deactivation or an update, and handles tell afterwards whether the target still exists. The last
 * test runs its own engine so that it can watch the tear-down.
 */
#include <map>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Handle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, ActiveObjectCreatesAndEnablesAtOnceAndStartsOnceBeforeItsFirstUpdate) {
    MakeRecorded("a");
    EXPECT_THAT(Take(), ElementsAre("a:OnCreate", "a:OnEnable"));

    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnStart", "a:OnUpdate", "a:OnLateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnUpdate", "a:OnLateUpdate"));
}

TEST_F(LifecycleTest, ActivatingRunsTheSubtreeCallbacksBeforeSetActiveReturns) {
    GameObject& root = Make("root");
    // Deactivated before the recorder is added, since adding one to an active object would create
    // and enable it at once.
    root.SetActive(false);
    Record(root, "root");
    GameObject& child = Make("child", &root);
    Record(child, "child");
    GameObject& off = Make("off", &child);
    off.SetActive(false);
    Record(off, "off");
    Frame();
    EXPECT_THAT(Take(), IsEmpty()) << "components of inactive objects are not created";

    root.SetActive(true);
    // An object finishes both of its callbacks before its child begins, so a child can rely on a
    // parent that is created and enabled.
    EXPECT_THAT(Take(), ElementsAre("root:OnCreate", "root:OnEnable", "child:OnCreate", "child:OnEnable"));
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_FALSE(off.ActiveInHierarchy()) << "its own flag still holds it back";

    root.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("root:OnDisable", "child:OnDisable"));
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());

    root.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("root:OnEnable", "child:OnEnable")) << "OnCreate comes once";
    // Root and child were enabled, disabled and enabled again without a frame in between. The
    // pending start survives that and is delivered once, here.
    Frame();
    EXPECT_THAT(Only(Take(), "OnStart"), ElementsAre("root:OnStart", "child:OnStart"));
    Frame();
    EXPECT_THAT(Only(Take(), "OnStart"), IsEmpty());
}

TEST_F(LifecycleTest, EnabledFlagIsTheComponentsOwn) {
    Recorder& a = MakeRecorded("a");
    Take();
    // Disabled before any frame has run, so OnStart is still owed. It comes after the component is
    // enabled again, in the first frame that finds it enabled.
    a.SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable"));
    EXPECT_TRUE(a.GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(a.IsActiveAndEnabled());
    Frame();
    EXPECT_THAT(Take(), IsEmpty()) << "a disabled component neither starts nor updates";

    a.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("a:OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnStart", "a:OnUpdate", "a:OnLateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentOfAnInactiveObjectIsCreatedButNotEnabledOnActivation) {
    GameObject& object = Make("b");
    object.SetActive(false);
    Recorder& b = Record(object, "b");
    // While the object is inactive the flag changes silently. Only its last value, false, counts
    // when the object is activated: the component is created but not enabled.
    b.SetEnabled(false);
    b.SetEnabled(true);
    b.SetEnabled(false);
    EXPECT_THAT(Take(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("b:OnCreate"));
    // OnCreate has already been delivered, so enabling now brings OnEnable alone.
    b.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("b:OnEnable"));
}

TEST_F(LifecycleTest, UpdatesRunInTheOrderComponentsWereEnabled) {
    MakeRecorded("a");
    Recorder& b = MakeRecorded("b");
    MakeRecorded("c");
    // Enabling again puts b at the end of the order: a, b, c becomes a, c, b.
    b.SetEnabled(false);
    b.SetEnabled(true);
    Frame();
    EXPECT_THAT(Only(Take(), "OnUpdate"), ElementsAre("a:OnUpdate", "c:OnUpdate", "b:OnUpdate"));
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    Recorder& a = MakeRecorded("a");
    bool made = false;
    a.hooks["OnUpdate"] = [&] {
        // Guards against making another object in the second frame, whose lines would mix with
        // those of the first.
        if (!std::exchange(made, true))
            MakeRecorded("late");
    };
    Take();
    Frame();
    const Lines first = Take();
    // Checks for the presence of these two lines instead of an exact list, so a further callback
    // such as OnLateUpdate in the same frame is left open. OnUpdate and OnStart are ruled out
    // separately below.
    EXPECT_THAT(Only(first, "late:"), ::testing::IsSupersetOf({"late:OnCreate", "late:OnEnable"}));
    EXPECT_THAT(first, ::testing::Not(::testing::Contains("late:OnUpdate")));
    EXPECT_THAT(first, ::testing::Not(::testing::Contains("late:OnStart")));

    Frame();
    const Lines late = Only(Take(), "late:");
    // Stops the test here if lines are missing, because the next two checks index into the vector.
    ASSERT_GE(late.size(), 2u);
    EXPECT_EQ(late[0], "late:OnStart");
    EXPECT_EQ(late[1], "late:OnUpdate");
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& off = Make("off");
    off.SetActive(false);
    Recorder& a = MakeRecorded("a");
    Take();

    // The object's own active flag is not touched. Being active in the hierarchy depends on the
    // parents too, so the move alone disables the component, and moving back to the root enables
    // it.
    a.GetTransform().SetParent(&off.GetTransform());
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable"));
    a.GetTransform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("a:OnEnable"));
}

// Destroying

TEST_F(LifecycleTest, ObjectDestroyedInItsOwnUpdateKeepsWorkingUntilTheEndOfTheFrame) {
    Recorder& a = MakeRecorded("a");
    const Handle<GameObject> object(a.GetGameObject());
    const Handle<Recorder> component(a);
    a.hooks["OnUpdate"] = [&] {
        world.Destroy(a.GetGameObject());
        // Asking twice must not destroy twice: the expected log has a single OnDisable and
        // OnDestroy.
        world.Destroy(a.GetGameObject());
        EXPECT_TRUE(object) << "still there until the end of the frame";
    };
    Take();

    Frame();
    // OnLateUpdate still arrives after the destroy was requested, since the object stays fully
    // alive until the frame ends.
    EXPECT_THAT(Take(),
                ElementsAre("a:OnStart", "a:OnUpdate", "a:OnLateUpdate", "a:OnDisable", "a:OnDestroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(object.Get(), nullptr);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, ComponentDestroyedInItsOwnUpdateLeavesItsObject) {
    Recorder& a = MakeRecorded("a");
    GameObject& object = a.GetGameObject();
    Recorder& other = Record(object, "other");
    const Handle<Recorder> component(a);
    // Destroys the component, not the object. The object and its second recorder stay and go on
    // updating.
    a.hooks["OnUpdate"] = [&] { world.Destroy(a); };
    Take();

    Frame();
    EXPECT_THAT(Only(Take(), "a:"),
                ElementsAre("a:OnStart", "a:OnUpdate", "a:OnLateUpdate", "a:OnDisable", "a:OnDestroy"));
    EXPECT_FALSE(component);
    // Both recorders have the same type and a was added first, so finding the other one shows that
    // a has been taken off the object.
    EXPECT_EQ(object.GetComponent<Recorder>(), &other);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("other:OnUpdate", "other:OnLateUpdate"));
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed) {
    GameObject& object = Make("a");
    LogCapture errors;
    // The request is refused with one logged problem, and after the frame the object still has the
    // same transform.
    world.Destroy(object.GetTransform());
    Frame();
    EXPECT_EQ(errors.Problems().size(), 1u);
    EXPECT_EQ(&object.GetTransform().GetGameObject(), &object);
}

// Sets up three objects: one that was never active, one still held, and one activated with its
// component disabled. Only the last reaches OnCreate, so only it may get OnDestroy, yet all three
// objects must be gone after the frame.
TEST_F(LifecycleTest, OnlyCreatedComponentsGetOnDestroy) {
    GameObject& never = Make("never");
    never.SetActive(false);
    Record(never, "never");
    GameObject& held = world.CreateHeldObject("held", world.ActiveScene());
    Record(held, "held");
    GameObject& disabled = Make("disabled");
    disabled.SetActive(false);
    // The component has to be disabled while the object is inactive. Had the object been active,
    // adding the recorder would have enabled it right away.
    Record(disabled, "disabled").SetEnabled(false);
    disabled.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("disabled:OnCreate"));
    const Handle<GameObject> neverHandle(never), heldHandle(held);

    world.Destroy(never);
    world.Destroy(held);
    world.Destroy(disabled);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("disabled:OnDestroy")) << "created, never enabled: no OnDisable";
    EXPECT_FALSE(neverHandle);
    EXPECT_FALSE(heldHandle);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsSubtreeAndDetachesItFromItsParent) {
    Recorder& top = MakeRecorded("top");
    Recorder& middle = MakeRecorded("middle", &top.GetGameObject());
    MakeRecorded("bottom", &middle.GetGameObject());
    Take();

    // The whole subtree is disabled first, parents before children, and then destroyed in the same
    // order. No component gets OnDestroy while another in the subtree is still enabled.
    world.DestroyImmediate(middle.GetGameObject());
    EXPECT_THAT(Take(),
                ElementsAre("middle:OnDisable", "bottom:OnDisable", "middle:OnDestroy", "bottom:OnDestroy"));
    EXPECT_EQ(top.GetTransform().ChildCount(), 0);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

// Held objects

TEST_F(LifecycleTest, HeldObjectsGetNoCallbacksUntilReleased) {
    GameObject& held = world.CreateHeldObject("held", world.ActiveScene());
    Record(held, "held");
    // A child of a held object is held with it, although it was made in the ordinary way.
    GameObject& child = Make("child", &held);
    Record(child, "child");
    // Switching the flag off and on must not let the object slip out of its hold; Release is what
    // ends it.
    held.SetActive(false);
    held.SetActive(true);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(held.ActiveInHierarchy());
    EXPECT_FALSE(child.ActiveInHierarchy());

    world.Release(held);
    EXPECT_THAT(Take(), ElementsAre("held:OnCreate", "held:OnEnable", "child:OnCreate", "child:OnEnable"));
    // A second release does nothing, so callbacks are not delivered twice.
    world.Release(held);
    EXPECT_THAT(Take(), IsEmpty());
    Frame();
    EXPECT_THAT(Only(Take(), "OnStart"), ElementsAre("held:OnStart", "child:OnStart"));
}

// An object destroyed while its parent's subtree is being activated: the activation goes on for what
// is left and nothing touches freed memory.
struct ActivationCase {
    const char* name;
    const char* actor;     // whose callback acts
    const char* callback;  // in which callback
    const char* target;    // the object it destroys
    bool immediate;
    Lines activation;  // what SetActive(true) on the parent delivers
};

class DestroyDuringActivationTest : public CoreTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(DestroyDuringActivationTest, ActivationGoesOnForWhatIsLeft) {
    const ActivationCase& c = GetParam();
    GameObject& parent = Make("P");
    // The parent is inactive while the recorders are added, so nothing is logged until
    // SetActive(true) starts the activation under test.
    parent.SetActive(false);
    std::map<std::string, GameObject*> objects{{"P", &parent}};
    std::map<std::string, Recorder*> recorders{{"P", &Record(parent, "P")}};
    for (const char* name : {"A", "B"}) {
        Recorder& recorder = MakeRecorded(name, &parent);
        objects[name] = &recorder.GetGameObject();
        recorders[name] = &recorder;
    }
    GameObject* target = objects.at(c.target);
    // The raw pointer may dangle once the hook has run. The checks afterwards therefore ask the
    // handle.
    const Handle<GameObject> targetHandle(target);
    const bool immediate = c.immediate;
    // Captures by value, as the hook runs later, from inside the activation. The actor can be the
    // target itself, in which case its recorder is destroyed while the hook is still running.
    recorders.at(c.actor)->hooks[c.callback] = [this, target, immediate] {
        if (immediate) {
            world.DestroyImmediate(*target);
        } else {
            world.Destroy(*target);
        }
    };

    parent.SetActive(true);
    EXPECT_EQ(Take(), c.activation);
    // Right after the activation a deferred target is still there and an immediate one is gone.
    // The frame below then removes the deferred one too.
    EXPECT_EQ(static_cast<bool>(targetHandle), !immediate);
    Frame();
    EXPECT_FALSE(targetHandle);
}

// An immediate destroy cuts lines out of the activation. B destroyed before its turn was never
// created, so it logs nothing, not even OnDestroy. A destroyed in its own OnCreate was never
// enabled and gets OnDestroy without OnDisable. When P goes, P and A are both disabled and then
// both destroyed, and B stays silent. Deferred cases deliver the full activation, because the
// target lives until the end of the frame.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, DestroyDuringActivationTest,
    ::testing::Values(
        ActivationCase{"LaterSiblingDeferred",
                       "A",
                       "OnEnable",
                       "B",
                       false,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnEnable", "B:OnCreate", "B:OnEnable"}},
        ActivationCase{"LaterSiblingImmediately",
                       "A",
                       "OnEnable",
                       "B",
                       true,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnEnable"}},
        ActivationCase{"ItselfImmediatelyInOnCreate",
                       "A",
                       "OnCreate",
                       "A",
                       true,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnDestroy", "B:OnCreate", "B:OnEnable"}},
        ActivationCase{"ItselfImmediatelyInOnEnable",
                       "A",
                       "OnEnable",
                       "A",
                       true,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnEnable", "A:OnDisable", "A:OnDestroy",
                        "B:OnCreate", "B:OnEnable"}},
        ActivationCase{"ParentImmediately",
                       "A",
                       "OnEnable",
                       "P",
                       true,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnEnable", "P:OnDisable", "A:OnDisable",
                        "P:OnDestroy", "A:OnDestroy"}},
        ActivationCase{"ParentDeferred",
                       "B",
                       "OnCreate",
                       "P",
                       false,
                       {"P:OnCreate", "P:OnEnable", "A:OnCreate", "A:OnEnable", "B:OnCreate", "B:OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, ObjectDestroyedImmediatelyInItsOwnOnDisableWhileItsParentDeactivates) {
    GameObject& parent = Make("P");
    Record(parent, "P");
    Recorder& a = MakeRecorded("A", &parent);
    MakeRecorded("B", &parent);
    // Destroys the object from the very callback that disables it. OnDisable must not come a
    // second time, and the walk over the parent's children must still reach B although the list
    // has shrunk under it.
    a.hooks["OnDisable"] = [this, object = &a.GetGameObject()] { world.DestroyImmediate(*object); };
    Take();

    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("P:OnDisable", "A:OnDisable", "A:OnDestroy", "B:OnDisable"));
    // B is the one child left.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
}

// Destroys its own object the moment it is created.
class SelfDestroying : public engine::Component {
public:
    // The component is gone once this call is done, so nothing may follow it here that touches a
    // member.
    void OnCreate() override { GetWorld().DestroyImmediate(GetGameObject()); }
    void OnEnable() override { ADD_FAILURE() << "enabled after its object was destroyed"; }
};

TEST_F(LifecycleTest, ComponentThatDestroysItsObjectWhenAddedLeavesNothingBehind) {
    GameObject& object = Make("gone");
    const Handle<GameObject> handle(object);
    // The object is active, so OnCreate runs inside AddComponent and the object is destroyed
    // before the call returns. The returned reference must not be used.
    object.AddComponent<SelfDestroying>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Tear-down: what was made first outlives what depends on it.
TEST(WorldTeardown, LoadedScenesGoInReverseLoadOrderThenThePersistentScene) {
    // Lives outside the inner block because the recorders write to it while the engine is being
    // destroyed.
    Lines log;
    {
        engine::Engine engine;
        engine::World& world = engine.GetWorld();
        GameObject& service = world.CreateObject("service");
        service.AddComponent<Recorder>("service", log);
        // Moves the service to the persistent scene. It was created first, yet it is destroyed
        // last, after the objects of the ordinary scenes.
        world.DontDestroyOnLoad(service);
        world.CreateObject("first").AddComponent<Recorder>("first", log);
        world.CreateObject("second").AddComponent<Recorder>("second", log);
        // New objects go into the active scene, so extra belongs to the scene loaded last and is
        // destroyed first.
        world.SetActiveScene(world.CreateScene("Extra"));
        world.CreateObject("extra").AddComponent<Recorder>("extra", log);
        // Drops the creation lines, leaving what the tear-down writes when the block ends.
        log.clear();
    }
    // Within one scene the order is reversed as well: second was created after first and goes
    // before it.
    EXPECT_THAT(Only(log, "OnDestroy"),
                ElementsAre("extra:OnDestroy", "second:OnDestroy", "first:OnDestroy", "service:OnDestroy"));
}

}  // namespace
}  // namespace core_test
