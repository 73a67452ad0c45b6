/*
 * Builds copies of one template, a crate with a lid as its child, and checks where each copy
 * lands, what its fields hold and when its callbacks run. The fixture writes the template to a
 * temporary asset folder and loads it, and each test passes it to Instantiate, with or without
 * params. Announcer components append to a shared event list, which lets a test compare the order
 * of the hook and the OnCreate calls. Failures are seen as a null result together with the log and
 * the object count.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::data::Fields;
using engine::data::InstantiateParams;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The list is a function-local static, so it outlives each test and the fixture has to clear it
// before anything is created.
Lines& Events() {
    static Lines events;
    return events;
}

// Writes "name:OnCreate" when it is created, with the name its field was given.
class Announcer : public engine::Component {
public:
    std::string name = "unnamed";
    // The template fills this with a reference to the lid, so a copy has one link between its own
    // objects to check.
    Handle<GameObject> partner;

    static void Describe(Fields<Announcer>& fields) {
        fields.Add("_name", &Announcer::name).Add("_partner", &Announcer::partner);
    }
    void OnCreate() override { Events().push_back(name + ":OnCreate"); }
};

class Instantiate : public DataTest {
protected:
    Instantiate() {
        Events().clear();
        types.Component<Announcer>("Announcer");
        // The file must be written before LoadTemplate reads it below.
        assets.Resource("Props/Crate", R"({
            "name": "Crate", "position": [1, 0, 0], "rotation": [0, 90, 0],
            "components": [{"type": "Announcer", "fields": {"_name": "crate", "_partner": {"ref": "lid"}}}],
            "children": [{"name": "Lid", "id": "lid", "position": [0, 1, 0],
                          "components": [{"type": "Announcer", "fields": {"_name": "lid"}}]}]
        })");
        crate = resources.LoadTemplate("Props/Crate");
    }

    engine::data::TemplateRef crate;
};

TEST_F(Instantiate, ACopyIsARootOfTheActiveSceneWithTheTemplatesPoseAndFields) {
    GameObject* copy = engine::data::Instantiate(crate);
    ASSERT_NE(copy, nullptr);
    EXPECT_THAT(log.lines, IsEmpty());
    EXPECT_EQ(copy->GetScene(), &world.ActiveScene());
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(1, 0, 0));
    EXPECT_THAT(Events(), ElementsAre("crate:OnCreate", "lid:OnCreate"))
        << "fields are read before callbacks";
    Announcer* announcer = copy->GetComponent<Announcer>();
    // The lid is the crate's only child, so child 0 is the object that the id "lid" must lead to
    // within this copy.
    EXPECT_EQ(announcer->partner.Get(), &copy->GetTransform().GetChild(0)->GetGameObject());

    GameObject* second = engine::data::Instantiate(crate);
    EXPECT_EQ(second->GetComponent<Announcer>()->partner.Get(),
              &second->GetTransform().GetChild(0)->GetGameObject())
        << "each copy's references point into that copy";
}

TEST_F(Instantiate, UnderAParentTheTemplatesLocalPoseIsKept) {
    GameObject& shelf = world.CreateObject("Shelf");
    shelf.GetTransform().SetPosition({10, 0, 0});
    shelf.GetTransform().SetLocalScale(glm::vec3(2));

    InstantiateParams params;
    params.parent = &shelf.GetTransform();
    GameObject* copy = engine::data::Instantiate(crate, params);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &shelf.GetTransform());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
    // The shelf's scale of 2 doubles the local offset of 1, so x is 10 + 2 * 1 = 12.
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(12, 0, 0));
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(Instantiate, AWorldPoseIsWorldEvenUnderAParent) {
    GameObject& shelf = world.CreateObject("Shelf");
    shelf.GetTransform().SetPosition({10, 0, 0});
    shelf.GetTransform().SetRotation(engine::Transform::FromEuler({0, 45, 0}));

    InstantiateParams params;
    params.parent = &shelf.GetTransform();
    params.position = glm::vec3(1, 2, 3);
    params.rotation = engine::Transform::FromEuler({0, 180, 0});
    GameObject* copy = engine::data::Instantiate(crate, params);
    ASSERT_NE(copy, nullptr);
    const glm::vec3 position = copy->GetTransform().Position();
    EXPECT_NEAR(position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(position.z, 3.0f, 1e-4f);
    const glm::vec3 forward = copy->GetTransform().Forward();
    // Forward is -z when unrotated, so a half turn about y gives z = 1. Had the shelf's 45 degrees
    // been added, the turn would be 225 degrees and z about 0.71.
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

TEST_F(Instantiate, BeforeActivationSeesTheFinishedCopyBeforeAnyCallback) {
    InstantiateParams params;
    // The entry pushed here records three facts at once: the name shows that fields were read, the
    // partner that references were resolved, and the active flag that the copy is still switched
    // off. Standing first in the list, it also shows that no OnCreate ran before the hook.
    params.beforeActivation = [](GameObject& copy) {
        Announcer* announcer = copy.GetComponent<Announcer>();
        Events().push_back("before:" + announcer->name +
                           ":partner=" + (announcer->partner ? "set" : "empty") +
                           ":active=" + (copy.ActiveInHierarchy() ? "yes" : "no"));
    };
    ASSERT_NE(engine::data::Instantiate(crate, params), nullptr);
    EXPECT_THAT(Events(),
                ElementsAre("before:crate:partner=set:active=no", "crate:OnCreate", "lid:OnCreate"));
}

TEST_F(Instantiate, ACopyThatBeforeActivationDestroysIsNoCopy) {
    InstantiateParams params;
    // The hook may destroy the object it is given, so callers must be ready for a null result even
    // with a valid template.
    params.beforeActivation = [this](GameObject& copy) { world.DestroyImmediate(copy); };
    EXPECT_EQ(engine::data::Instantiate(crate, params), nullptr);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Instantiate, NoTemplateIsAnErrorAndNoCopy) {
    EXPECT_EQ(engine::data::Instantiate(nullptr), nullptr);
    EXPECT_EQ(engine::data::Instantiate(resources.LoadTemplate("Props/Missing")), nullptr);
    // A count of zero also shows that loading the crate template in the fixture puts no object in
    // the world.
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace data_test
