/*
 * Writes small scene and template files as JSON, loads them through the engine and compares the
 * resulting objects, components and references with what the text says. The first tests cover
 * valid input: headers, children, references by id, template copies and overrides. The later ones
 * cover faults, where the log must name the file and the place while the rest of the scene still
 * loads, or the whole scene is refused if its file cannot be used. Lamp supplies plain values and
 * Wire supplies references. Since the fixture writes the panel template for every test, a change
 * to its names or values affects many expectations below.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::data::Fields;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Lamp : public engine::Component {
public:
    // Tests tell the source of a value by its number: 1 is this default, 0.5 comes from the panel
    // template, and other numbers come from an override or a scene file.
    float brightness = 1.0f;
    std::string colour = "white";

    static void Describe(Fields<Lamp>& fields) {
        fields.Add("_brightness", &Lamp::brightness).Add("_colour", &Lamp::colour);
    }
};

// Points at an object and at a component, so references can be checked.
class Wire : public engine::Component {
public:
    // Both fields are written as a "ref" to an object. For this one the object itself is stored,
    // while the Lamp handle below takes the component of its own type from that object.
    Handle<GameObject> target;
    Handle<Lamp> lamp;

    static void Describe(Fields<Wire>& fields) {
        fields.Add("_target", &Wire::target).Add("_lamp", &Wire::lamp);
    }
};

class ObjectBuilder : public DataTest {
protected:
    // The panel names its button in two ways, by the button's own id and by the root's id followed
    // by child names. Both have to lead to the same object.
    ObjectBuilder() {
        types.Component<Lamp>("Lamp");
        types.Component<Wire>("Wire");
        // A panel whose wire points at its own button: ids inside a template belong to each copy.
        assets.Resource("UI/Panel", R"({
            "name": "Panel", "id": "root",
            "components": [{"type": "Wire", "fields": {"_target": {"ref": "button"}, "_lamp": {"ref": "root/Frame/Button"}}}],
            "children": [{"name": "Frame", "position": [0, 1, 0], "children": [
                {"name": "Button", "id": "button",
                 "components": [{"type": "Lamp", "fields": {"_brightness": 0.5, "_colour": "red"}}]}]}]
        })");
    }
};

TEST_F(ObjectBuilder, ReadsTheObjectHeaderAndItsChildren) {
    assets.Scene("Room", R"({"objects": [
        {"name": "Door", "tag": "Finish", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0],
         "scale": [2, 2, 2], "children": [{"name": "Hinge", "active": false,
                                           "rotation": [0, 0.7071068, 0, 0.7071068]}]},
        {"name": "Off", "active": false, "components": [{"type": "Lamp", "enabled": false}]}
    ]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());

    GameObject* door = Find("Door");
    GameObject* hinge = Find("Door/Hinge");
    ASSERT_TRUE(door && hinge);
    EXPECT_EQ(door->Tag(), "Finish");
    EXPECT_EQ(door->Layer(), 9);
    EXPECT_EQ(door->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(door->GetTransform().LocalScale(), glm::vec3(2));
    // A quarter turn about y carries the unrotated forward, -z, to -x.
    EXPECT_NEAR(door->GetTransform().Forward().x, -1.0f, 1e-5f) << "[x, y, z] rotations are Euler degrees";
    // The number of entries selects the form. Here 0.7071068 is the sine of 45 degrees, half of a
    // 90 degree turn, as a quaternion stores it.
    EXPECT_NEAR(hinge->GetTransform().LocalRotation().y, 0.7071068f, 1e-5f) << "[x, y, z, w] is a quaternion";
    EXPECT_TRUE(door->ActiveInHierarchy());
    // The hinge is switched off by itself under an active door, so its own flag is checked and not
    // the state of the hierarchy.
    EXPECT_FALSE(hinge->ActiveSelf());
    GameObject* off = Find("Off");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_FALSE(off->GetComponent<Lamp>()->Enabled());
}

// In a reference the first part is an id and the parts after it are child names: "later/Bulb"
// starts at the object with the id "later" and goes to its child Bulb. Switch stands first in the
// file, so its references can be resolved only once the later objects exist.
TEST_F(ObjectBuilder, ReferencesReachAnyIdOfTheFileAndIntoTemplateCopies) {
    assets.Scene("Room", R"({"objects": [
        {"name": "Switch", "components": [
            {"type": "Wire", "fields": {"_target": {"ref": "later/Bulb"}, "_lamp": {"ref": "panel/Frame/Button"}}}]},
        {"name": "Ceiling", "id": "later", "children": [{"name": "Bulb", "components": [{"type": "Lamp"}]}]},
        {"template": "UI/Panel", "id": "panel", "name": "LeftPanel"}
    ]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());

    Wire* wire = FindComponent<Wire>("Switch");
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->target.Get(), Find("Ceiling/Bulb")) << "a reference to an object later in the file";
    // Find goes by object names, so it uses LeftPanel, the name the instance gave its copy. The
    // reference in the file uses the id "panel" for the same object.
    EXPECT_EQ(wire->lamp.Get(), FindComponent<Lamp>("LeftPanel/Frame/Button")) << "into the template copy";
}

TEST_F(ObjectBuilder, IdsInsideATemplateBelongToEachCopy) {
    assets.Scene("Room", R"({"objects": [
        {"template": "UI/Panel", "name": "Left"},
        {"template": "UI/Panel", "name": "Right"}
    ]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    EXPECT_THAT(log.lines, IsEmpty()) << "the same ids in two copies are no duplicates";

    // If ids were shared across the scene, both wires could end at the same button. Looking the
    // button up under each copy's own name shows that they do not.
    for (const char* copy : {"Left", "Right"}) {
        SCOPED_TRACE(copy);
        Wire* wire = FindComponent<Wire>(copy);
        ASSERT_NE(wire, nullptr);
        EXPECT_EQ(wire->target.Get(), Find(std::string(copy) + "/Frame/Button"));
        EXPECT_EQ(wire->lamp.Get(), FindComponent<Lamp>(std::string(copy) + "/Frame/Button"));
    }
}

// An override without a path applies to the root of the copy, and one without a component applies
// to the object's own header. The three here therefore change the Frame object, the button's Lamp
// and the root's Wire.
TEST_F(ObjectBuilder, InstanceOverridesWinOverTheTemplatesOwnValues) {
    assets.Scene("Room", R"({"objects": [
        {"name": "Elsewhere", "id": "elsewhere"},
        {"template": "UI/Panel", "name": "Dimmed", "position": [5, 0, 0], "active": false,
         "overrides": [
            {"path": "Frame", "active": false},
            {"path": "Frame/Button", "component": "Lamp", "enabled": false, "fields": {"_brightness": 0.1}},
            {"component": "Wire", "fields": {"_target": {"ref": "elsewhere"}}}
         ]},
        {"template": "UI/Panel", "name": "Plain"}
    ]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());

    GameObject* dimmed = Find("Dimmed");
    ASSERT_NE(dimmed, nullptr);
    EXPECT_FALSE(dimmed->ActiveSelf());
    EXPECT_EQ(dimmed->GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
    EXPECT_FALSE(Find("Dimmed/Frame")->ActiveSelf());
    EXPECT_EQ(Find("Dimmed/Frame")->GetTransform().LocalPosition(), glm::vec3(0, 1, 0)) << "not overridden";
    Lamp* lamp = FindComponent<Lamp>("Dimmed/Frame/Button");
    EXPECT_FLOAT_EQ(lamp->brightness, 0.1f);
    EXPECT_EQ(lamp->colour, "red") << "fields the override leaves out keep the template's values";
    EXPECT_FALSE(lamp->Enabled());
    // In the template this field points at the button. The new id exists only in the scene file,
    // so it must be looked up there and not among the panel's ids.
    EXPECT_EQ(FindComponent<Wire>("Dimmed")->target.Get(), Find("Elsewhere"))
        << "override references are the file's";

    // Both copies come from the same template, and the one with overrides is built first. Changes
    // written into the shared template would show up here.
    Lamp* plain = FindComponent<Lamp>("Plain/Frame/Button");
    EXPECT_FLOAT_EQ(plain->brightness, 0.5f) << "another copy keeps the template's values";
    EXPECT_TRUE(plain->Enabled());
    EXPECT_TRUE(Find("Plain/Frame")->ActiveSelf());
}

// The button's Lamp passes through three layers. The panel sets 0.5 and red, the window changes
// that to 0.2 and blue, and the scene sets only the brightness to 0.9. The result is 0.9 from the
// scene and blue from the window.
TEST_F(ObjectBuilder, NestedTemplatesApplyTheOutermostOverrideLast) {
    assets.Resource("UI/Window", R"({"name": "Window", "children": [
        {"template": "UI/Panel", "overrides": [{"path": "Frame/Button", "component": "Lamp",
                                               "fields": {"_brightness": 0.2, "_colour": "blue"}}]}]})");
    assets.Scene("Room", R"({"objects": [
        {"template": "UI/Window", "overrides": [{"path": "Panel/Frame/Button", "component": "Lamp",
                                                "fields": {"_brightness": 0.9}}]}
    ]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());
    // Neither instance gives a name, so the copies keep the names in their templates, Window and
    // Panel, and the paths rely on that.
    Lamp* lamp = FindComponent<Lamp>("Window/Panel/Frame/Button");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->brightness, 0.9f);
    EXPECT_EQ(lamp->colour, "blue");
}

// Each fault in a file is one error line naming the file and the place; the rest of the scene loads.
TEST_F(ObjectBuilder, FaultsAreOneErrorLineNamingFileAndPlaceAndLoadingCarriesOn) {
    struct Case {
        const char* name;
        const char* faulty;  // the first object of the scene
        // This and the message are looked for in the same log line, so an error with the right
        // text at the wrong place does not pass.
        const char* where;
        const char* message;
    };
    const Case cases[] = {
        {"unknown component type", R"({"name": "A", "components": [{"type": "Ghost"}, {"type": "Lamp"}]})",
         "Room.json: objects[0].components[0]", "unknown component type 'Ghost'"},
        {"component without type", R"({"name": "A", "components": [{"fields": {}}, {"type": "Lamp"}]})",
         "Room.json: objects[0].components[0]", "needs a \"type\""},
        {"unknown field", R"({"name": "A", "components": [{"type": "Lamp", "fields": {"_brightnes": 3}}]})",
         "Room.json: objects[0].components[0].fields._brightnes", "unknown field"},
        {"bad value", R"({"name": "A", "components": [{"type": "Lamp", "fields": {"_brightness": "3"}}]})",
         "Room.json: objects[0].components[0].fields._brightness", "expected a number"},
        {"bad header", R"({"name": "A", "layer": 40, "components": [{"type": "Lamp"}]})",
         "Room.json: objects[0].layer", "a layer is 0 to 31"},
        {"unknown key", R"({"name": "A", "colour": 1, "components": [{"type": "Lamp"}]})",
         "Room.json: objects[0].colour", "unknown key"},
        {"duplicate id", R"({"name": "A", "id": "twin", "components": [{"type": "Lamp"}],
                             "children": [{"name": "B", "id": "twin"}]})",
         "Room.json: objects[0].children[0].id", "the id is used twice"},
        {"missing override path",
         R"({"template": "UI/Panel", "name": "A", "overrides": [{"path": "Nope", "active": false}]})",
         "Room.json: objects[0].overrides[0]", "no child 'Nope'"},
        {"override of a missing component", R"({"template": "UI/Panel", "name": "A",
                                               "overrides": [{"path": "Frame", "component": "Lamp", "fields": {}}]})",
         "Room.json: objects[0].overrides[0]", "'Frame' has no component 'Lamp'"},
        {"a description that is no object", R"(["A"])", "Room.json: objects[0]",
         "expected an object description"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops the lines of the previous case, so that the count below covers this load alone.
        log.Take();
        // The faulty text becomes objects[0], which the expected places rely on, and After follows
        // as objects[1].
        assets.Scene("Room", std::string(R"({"objects": [)") + test.faulty + R"(,
            {"name": "After", "components": [{"type": "Lamp", "fields": {"_brightness": 2}}]}]})");
        // Every case loads under the same scene name, and Find returns the first match among the
        // loaded scenes. The load has to replace the previous scene, or the checks could meet an
        // old A or After.
        ASSERT_NE(LoadScene("Room"), nullptr);
        const Lines errors = log.Take();
        ASSERT_THAT(errors, SizeIs(1));
        EXPECT_THAT(Containing(errors, {test.where, test.message}), SizeIs(1)) << errors[0];

        Lamp* after = FindComponent<Lamp>("After");
        ASSERT_NE(after, nullptr) << "the objects after the fault load";
        EXPECT_FLOAT_EQ(after->brightness, 2.0f);
        // The case that is a list and not an object has no description to build from, so no A is
        // expected for it.
        if (test.faulty[0] == '{') {
            EXPECT_NE(Find("A"), nullptr) << "the faulty object loads with what could be read";
        }
        // The misspelt field and the text "3" must both leave the brightness at 1. The panel cases
        // skip this check, because the panel's Lamp sits on the button and not on the root that is
        // named A.
        if (Lamp* lamp = FindComponent<Lamp>("A")) {
            EXPECT_FLOAT_EQ(lamp->brightness, 1.0f) << "a field that fails keeps its default";
        }
    }
}

// Loop contains itself directly, while Ring/A and Ring/B contain each other. The error belongs to
// the file whose entry closes the circle: building A leads to B, and B's request for A is the one
// refused, so Ring/B.json is named.
TEST_F(ObjectBuilder, ATemplateThatCopiesItselfIsOneErrorAndTheCopyStopsThere) {
    assets.Resource("Loop", R"({"name": "Loop", "components": [{"type": "Lamp"}],
                               "children": [{"name": "Step"}, {"template": "Loop"}]})");
    assets.Resource("Ring/A", R"({"name": "A", "children": [{"template": "Ring/B"}]})");
    assets.Resource("Ring/B", R"({"name": "B", "children": [{"template": "Ring/A"}]})");
    assets.Scene("Room", R"({"objects": [{"template": "Loop"}, {"template": "Ring/A"}, {"name": "After"}]})");
    ASSERT_NE(LoadScene("Room"), nullptr);

    // One line for each circle. Unrolling a circle even once more before stopping would change the
    // places or the child counts checked below.
    ASSERT_THAT(log.lines, SizeIs(2));
    EXPECT_THAT(Containing(log.lines, {"Loop.json: children[1].template", "copies itself"}), SizeIs(1))
        << log.lines[0];
    EXPECT_THAT(Containing(log.lines, {"Ring/B.json: children[0].template", "copies itself"}), SizeIs(1))
        << log.lines[1];

    GameObject* loop = Find("Loop");
    ASSERT_NE(loop, nullptr);
    // Step is the child that remains, which shows that only the refused entry is dropped and not
    // its siblings.
    EXPECT_EQ(loop->GetTransform().ChildCount(), 1) << "the self copy is left out";
    EXPECT_NE(loop->GetComponent<Lamp>(), nullptr);
    ASSERT_NE(Find("A/B"), nullptr);
    EXPECT_EQ(Find("A/B")->GetTransform().ChildCount(), 0);
    EXPECT_NE(Find("After"), nullptr);
}

TEST_F(ObjectBuilder, ObjectsNestedBeyondAnyRealSceneAreOneErrorAndLeftOut) {
    // Deep enough to overflow the reader's stack if each level were built.
    constexpr int kLevels = 100000;
    // Each level opens one object and its list of children, and the second loop closes them all in
    // turn, so the text is well-formed JSON and only its depth is at fault.
    std::string nested;
    for (int level = 0; level < kLevels; ++level)
        nested += R"({"name": "Level", "children": [)";
    for (int level = 0; level < kLevels; ++level)
        nested += "]}";
    assets.Scene("Deep", R"({"objects": [)" + nested + R"(, {"name": "After"}]})");
    ASSERT_NE(LoadScene("Deep"), nullptr);

    ASSERT_THAT(log.lines, SizeIs(1));
    // The place can hold one step for every level, so only the start of the line is printed on
    // failure.
    EXPECT_THAT(Containing(log.lines, {"Deep.json: objects[0].children[0]", "objects nest deeper than 128"}),
                SizeIs(1))
        << log.lines[0].substr(0, 200);
    // Follows the first child down from the outermost Level and counts the objects until one has
    // no children. Finding 128 shows that everything up to the limit is kept and only the deeper
    // levels are left out.
    int built = 0;
    for (engine::Transform* level = &Find("Level")->GetTransform(); level;
         level = level->ChildCount() ? level->GetChild(0) : nullptr)
        ++built;
    EXPECT_EQ(built, 128);
    EXPECT_NE(Find("After"), nullptr);
}

TEST_F(ObjectBuilder, AMissingTemplateLeavesItsInstanceOutAndSaysWhere) {
    assets.Scene("Room", R"({"objects": [{"template": "UI/Gone", "name": "Missing"}, {"name": "After"}]})");
    ASSERT_NE(LoadScene("Room"), nullptr);
    // A missing template gives two lines: one names the file that could not be read, the other the
    // entry in the scene that asked for it.
    EXPECT_THAT(Containing(log.lines, {"UI/Gone.json", "cannot be read"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"Room.json: objects[0].template"}), SizeIs(1));
    // With no template there is nothing to apply the name to, so no empty object called Missing
    // stands in for the copy.
    EXPECT_EQ(Find("Missing"), nullptr);
    EXPECT_NE(Find("After"), nullptr);
}

TEST_F(ObjectBuilder, ASceneFileThatCannotBeReadFailsToLoadAndSaysWhy) {
    struct Case {
        const char* text;  // null: no file
        const char* message;
    };
    const Case cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}",
         "Scenes/Broken.json: line 2, column 16: malformed JSON"},
        {R"({"things": []})", "Scenes/Broken.json: a scene is {\"objects\": [...]}"},
        {R"({"objects": {}})", "Scenes/Broken.json: a scene is {\"objects\": [...]}"},
        {nullptr, "Scenes/Broken.json: cannot be read"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        log.Take();
        // Removes the file of the previous case, so the case without text really finds none. On
        // the first pass there is nothing to remove, which is not an error for this call.
        std::filesystem::remove(resources.SceneFile("Broken"));
        if (test.text)
            assets.Scene("Broken", test.text);
        // LoadScene looks the scene up by name after the frame, so null means that no scene called
        // Broken was left registered, not even an empty one.
        EXPECT_EQ(LoadScene("Broken"), nullptr);
        ASSERT_THAT(log.lines, SizeIs(1));
        EXPECT_THAT(Containing(log.lines, {test.message}), SizeIs(1)) << log.lines[0];
    }
}

}  // namespace
}  // namespace data_test
