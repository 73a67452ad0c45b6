/*
 * Checks how a JSON description becomes an input action asset and how its parts are found again.
 * Good descriptions are loaded and searched by name, id, path or binding mask. Malformed ones must
 * give no asset and one error naming the place, while what is merely unusable gives a warning or
 * is skipped silently. The last cases deal with the module that feeds an asset: found through the
 * engine, absent, or destroyed before the asset.
 */
#include <string>
#include <vector>

#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using InputActionAssetTest = InputTest;
using engine::input::InputActionAsset;
using engine::input::InputActionType;
using engine::input::InputLookupError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(InputActionAssetTest, ReadsMapsActionsBindingsAndSchemes) {
    LogCapture log;
    auto asset = Load();
    EXPECT_EQ(asset->Name(), "TestActions");
    ASSERT_EQ(asset->Maps().size(), 1u);
    const auto& player = asset->Maps().front();
    std::vector<std::string> names;
    for (const auto& action : player.Actions())
        names.push_back(action.Name());
    EXPECT_THAT(names, ElementsAre("Walk", "Turn", "Use", "Fire", "Run", "Point"));

    const auto& walk = player.Actions().front();
    EXPECT_EQ(walk.Id(), "act-walk");
    EXPECT_EQ(walk.Type(), InputActionType::Value);
    EXPECT_EQ(walk.ExpectedControlType(), "Vector2");
    EXPECT_TRUE(walk.HasInitialStateCheck());
    ASSERT_EQ(walk.Bindings().size(), 10u);  // the composite, its eight parts, the stick
    // Index 0 is the composite itself, 1 to 8 are its parts and 9 is the stick; the binding search
    // below relies on this numbering.
    EXPECT_TRUE(walk.Bindings()[0].isComposite);
    EXPECT_EQ(walk.Bindings()[5].path, "<Keyboard>/upArrow");
    // A leading separator in the group list adds no empty group.
    EXPECT_THAT(player.Bindings()[12].groups, ElementsAre("Keyboard"));  // ";Keyboard"

    ASSERT_EQ(asset->ControlSchemes().size(), 2u);
    EXPECT_EQ(asset->ControlSchemes()[0].devices[1].devicePath, "<Mouse>");
    EXPECT_EQ(asset->FindControlSchemeIndex("Gamepad"), 1);
    EXPECT_EQ(asset->FindControlSchemeIndex("Touch"), -1);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

// Name, id and map/name lead to the same action object, and the letter case of names is ignored.
TEST_F(InputActionAssetTest, FindsByNameIdOrMapPath) {
    auto asset = Load();
    auto* walk = asset->FindAction("Walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(asset->FindAction("act-walk"), walk);
    EXPECT_EQ(asset->FindAction("Player/walk"), walk);
    EXPECT_EQ(asset->FindActionMap("map-player"), &walk->Map());
    EXPECT_EQ(&asset->RequireActionMap("player").RequireAction("WALK"), walk);
}

// The Find methods return null for a missing name, the Require methods throw InputLookupError. An
// action is not found either when the map before the slash does not exist, even though Walk is in
// another map.
TEST_F(InputActionAssetTest, MissingNamesAreNullOrAClearError) {
    auto asset = Load();
    EXPECT_EQ(asset->FindActionMap("Menu"), nullptr);
    EXPECT_EQ(asset->FindAction("Jump"), nullptr);
    EXPECT_EQ(asset->FindAction("Menu/Walk"), nullptr);
    // A try block rather than EXPECT_THROW, because the message is compared too.
    try {
        asset->RequireActionMap("Menu");
        FAIL() << "no error for a missing map";
    } catch (const InputLookupError& error) {
        EXPECT_STREQ(error.what(), "input actions 'TestActions' have no map 'Menu'");
    }
    EXPECT_THROW(asset->RequireAction("Jump"), InputLookupError);
    try {
        asset->RequireActionMap("Player").RequireAction("Jump");
        FAIL() << "no error for a missing action";
    } catch (const InputLookupError& error) {
        EXPECT_STREQ(error.what(), "input actions 'TestActions': the map 'Player' has no action 'Jump'");
    }
}

// The asset hands out pointers to the bindings held by its maps, not copies, so the first one has
// the same address as the map's first binding.
TEST_F(InputActionAssetTest, EnumeratesEveryBindingInTheDescriptionsOrder) {
    auto asset = Load();
    const auto bindings = asset->Bindings();
    const auto& own = asset->Maps().front().Bindings();
    ASSERT_EQ(bindings.size(), own.size());
    EXPECT_EQ(bindings.front(), &own.front());
    EXPECT_EQ(bindings.back()->path, "<Touchscreen>/touch*/position");
}

struct BindingSearch {
    const char* name;
    // What the search looks for; a binding has to match path, groups and action where they are
    // given.
    engine::input::InputBinding mask;
    const char* action;  // null: none found
    // Counts within the action's own bindings, not the map's; -1 when none is found.
    int index;
};

void PrintTo(const BindingSearch& search, std::ostream* out) {
    *out << search.name;
}

class FindBindingTest : public InputTest, public ::testing::WithParamInterface<BindingSearch> {};

TEST_P(FindBindingTest, GivesTheActionAndItsIndexOfTheFirstMatch) {
    auto asset = Load();
    const BindingSearch& search = GetParam();
    const engine::input::BindingLocation found = asset->FindBinding(search.mask);
    // A failed search gives a null action and index -1; returning here keeps the null name out of
    // the comparison below.
    if (!search.action) {
        EXPECT_EQ(found.action, nullptr);
        EXPECT_EQ(found.index, -1);
        return;
    }
    ASSERT_NE(found.action, nullptr);
    EXPECT_EQ(found.action->Name(), search.action);
    EXPECT_EQ(found.index, search.index);
}

engine::input::InputBinding Mask(std::string path, std::vector<std::string> groups = {},
                                 std::string action = {}) {
    engine::input::InputBinding mask;
    mask.path = std::move(path);
    mask.groups = std::move(groups);
    mask.action = std::move(action);
    return mask;
}

// GroupOnly gives Walk and 9, as the composite and its eight parts come first but are not in the
// group Gamepad. Adding the action Fire skips Walk and gives 1. PathOutsideTheGroup finds nothing,
// since path and group must match in the same binding.
INSTANTIATE_TEST_SUITE_P(
    Masks, FindBindingTest,
    ::testing::Values(BindingSearch{"PathOfACompositePart", Mask("<keyboard>/UPARROW"), "Walk", 5},
                      BindingSearch{"GroupOnly", Mask("", {"Gamepad"}), "Walk", 9},
                      BindingSearch{"GroupAndAction", Mask("", {"Gamepad"}, "Fire"), "Fire", 1},
                      BindingSearch{"PathOutsideTheGroup", Mask("<Keyboard>/e", {"Gamepad"}), nullptr, -1},
                      BindingSearch{"NoSuchPath", Mask("<Keyboard>/z"), nullptr, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A malformed description: no asset, and one error that names the place.
struct MalformedCase {
    const char* name;
    const char* json;
    const char* error;
};

class InputActionAssetMalformedTest : public InputTest,
                                      public ::testing::WithParamInterface<MalformedCase> {};

// FromJson reports to the log and returns null instead of throwing. Exactly one error is expected,
// with no follow-up errors from the same mistake.
TEST_P(InputActionAssetMalformedTest, IsOneErrorNamingThePlace) {
    LogCapture log;
    EXPECT_EQ(InputActionAsset::FromJson(GetParam().json, input), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr(GetParam().error));
}

// The expected text leads from the map to the action or binding by index, with the name in quotes
// where there is one, as in maps[0] 'P' > actions[0] 'Jump' > type. NumberBeyondADouble: -1e400 is
// well-formed as text but exceeds the range of a double, about 1.8e308, and is rejected with the
// same message as broken text. DuplicateAction: J and j clash because names are compared without
// regard to case.
INSTANTIATE_TEST_SUITE_P(
    InputActionAsset, InputActionAssetMalformedTest,
    ::testing::Values(
        MalformedCase{"NotJson", R"({"name": "A", "maps": [)",
                      "input actions: the description is not valid JSON"},
        MalformedCase{"NumberBeyondADouble", R"({"name": "A", "maps": [], "version": -1e400})",
                      "input actions: the description is not valid JSON"},
        MalformedCase{"NoMaps", R"({"name": "A"})", "input actions 'A': maps is missing"},
        MalformedCase{"MapsNotAnArray", R"({"maps": {}})", "maps must be an array"},
        MalformedCase{"MapWithoutName", R"({"name": "A", "maps": [{"actions": []}]})",
                      "maps[0] > name is missing"},
        MalformedCase{
            "UnknownActionType",
            R"({"name": "A", "maps": [{"name": "P", "actions": [{"name": "Jump", "type": "Toggle"}]}]})",
            "input actions 'A': maps[0] 'P' > actions[0] 'Jump' > type must be Value, Button or "
            "PassThrough, not 'Toggle'"},
        MalformedCase{"ActionWithoutType", R"({"maps": [{"name": "P", "actions": [{"name": "Jump"}]}]})",
                      "maps[0] 'P' > actions[0] 'Jump' > type is missing"},
        MalformedCase{
            "FlagNotABool",
            R"({"maps": [{"name": "P", "actions": [{"name": "J", "type": "Button", "initialStateCheck": "yes"}]}]})",
            "actions[0] 'J' > initialStateCheck must be true or false"},
        MalformedCase{
            "DuplicateAction",
            R"({"maps": [{"name": "P", "actions": [{"name": "J", "type": "Button"}, {"name": "j", "type": "Value"}]}]})",
            "actions[1] 'j' has the same name as actions[0]"},
        MalformedCase{"DuplicateMap", R"({"maps": [{"name": "P"}, {"name": "P"}]})",
                      "maps[1] 'P' has the same name as maps[0]"},
        MalformedCase{
            "PartWithoutComposite",
            R"({"maps": [{"name": "P", "bindings": [{"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true}]}]})",
            "maps[0] 'P' > bindings[0] 'up' is part of a composite, but no composite comes before it"},
        MalformedCase{"BadPath",
                      R"({"maps": [{"name": "P", "bindings": [{"path": "<Keyboard/w", "action": "J"}]}]})",
                      "maps[0] 'P' > bindings[0] > path '<Keyboard/w' is no control path: the layout has no "
                      "closing '>'"},
        MalformedCase{"CompositeWithoutKind",
                      R"({"maps": [{"name": "P", "bindings": [{"name": "WASD", "isComposite": true}]}]})",
                      "bindings[0] 'WASD' > path must name the composite's kind"}),
    [](const auto& info) { return std::string(info.param.name); });

// A description may name layouts that no device here has; those bindings stay without a control
// and log nothing, and the mouse binding still works.
TEST_F(InputActionAssetTest, UnknownLayoutsBindToNothingSilently) {
    LogCapture log;
    auto asset = Load(R"({"name": "Foreign", "maps": [{"name": "M",
      "actions": [{"name": "Click", "type": "PassThrough", "expectedControlType": "Button", "initialStateCheck": true}],
      "bindings": [
        {"path": "<Pen>/tip", "action": "Click"},
        {"path": "<XRController>/trigger", "action": "Click"},
        {"path": "<VirtualMouse>/leftButton", "action": "Click"},
        {"path": "<DualShockGamepad>/touchpadButton", "action": "Click"},
        {"path": "<DualSenseGamepadHID>/micButton", "action": "Click"},
        {"path": "<Mouse>/leftButton", "action": "Click"}]}]})");
    auto& click = asset->RequireAction("Click");
    NoticeLog notices(click);
    asset->Enable();
    // The initial state check finds nothing pressed, so enabling gives no notice.
    Frame();
    EXPECT_THAT(notices.notices, IsEmpty());
    mouse.SetButton(engine::input::MouseButton::Left, true);
    Frame();
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0].control, "/Mouse/leftButton");
    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The asset loads in spite of four problems. Unlike an unknown layout, a control missing from a
// known layout is warned of, as is a binding to an action the map does not have. The action's
// warnings come before those of the bindings.
TEST_F(InputActionAssetTest, WarnsOfWhatItCannotUse) {
    LogCapture log;
    auto asset = Load(R"({"name": "Odd", "maps": [{"name": "M",
      "actions": [{"name": "Jump", "type": "Button", "expectedControlType": "Lever", "interactions": "Hold"}],
      "bindings": [
        {"path": "<Keyboard>/spacebar", "action": "Jump"},
        {"path": "<Keyboard>/space", "action": "Leap"}]}]})");
    ASSERT_TRUE(asset);
    ASSERT_EQ(log.Warnings().size(), 4u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("action 'M/Jump': interactions are not supported"));
    EXPECT_THAT(log.Warnings()[1], HasSubstr("unknown expected control type 'Lever'"));
    EXPECT_THAT(log.Warnings()[2], HasSubstr("bindings[0]: the path '<Keyboard>/spacebar' names no control"));
    EXPECT_THAT(log.Warnings()[3], HasSubstr("bindings[1]: there is no action 'Leap' in the map"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(InputActionAssetTest, FromTheEngineModule) {
    EXPECT_EQ(engine::Engine::Current().Service<engine::input::InputModule>(), &input);
    EXPECT_EQ(engine::input::InputModule::Current(), &input);
    // Without a module argument the asset goes to the current module, which is the fixture's.
    auto asset = InputActionAsset::FromJson(kTestActions);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Module(), &input);
}

// A plain TEST without the fixture, so no input module is running.
TEST(InputActionAssetWithoutModule, FromJsonIsAnError) {
    LogCapture log;
    EXPECT_EQ(InputActionAsset::FromJson(kTestActions), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("input actions: no input module runs to feed them"));
}

TEST(InputActionAssetOutlivingItsModule, IsBoundToNothing) {
    // Declared outside the block so that it outlives the engine and the module.
    std::unique_ptr<InputActionAsset> asset;
    {
        engine::Engine engine;
        // Declared after the engine it is given, so it is destroyed first.
        engine::input::InputModule input(engine);
        asset = InputActionAsset::FromJson(kTestActions, input);
        asset->Enable();
        input.GetKeyboard().SetKey("w", true);
        engine.Frame(0.1f);
        EXPECT_EQ(asset->RequireAction("Walk").ReadValue<glm::vec2>(), glm::vec2(0, 1));
    }
    EXPECT_EQ(asset->Module(), nullptr);
    // Enabling and disabling must still work with no module left; the asset no longer points to
    // the destroyed one.
    asset->Disable();
    asset->Enable();
    EXPECT_FALSE(asset->RequireAction("Fire").WasPerformedThisFrame());
}

}  // namespace
}  // namespace input_test
