/*
 * Checks the calls that scene data attaches to UI controls: how they are read from JSON, how they
 * run when a control is used, and what is logged when either step fails. Read turns a JSON list
 * straight into a listener list, while LoadControl goes through a registered component type, which
 * the passValue cases need because the value on offer depends on the control. Targets are found by
 * the ids in scope and methods by their registered names, so the fixture fills both before a test
 * reads anything. The receivers write to one shared log, whose order shows the order of the calls.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/data/IdScope.h"
#include "engine/ui/BindableMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PersistentListeners.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/ProblemLines.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ui_test::UiFixture;
namespace ui = engine::ui;
namespace data = engine::data;

// What scene data calls: one method per kind of argument, each writing down what it got.
class Receiver final : public engine::Component {
public:
    // Not owned. AddReceiver points it at the fixture's log, and the methods that write use it
    // unchecked, so a Receiver has to be created through AddReceiver before anything calls it.
    std::vector<std::string>* log = nullptr;
    // Has to be set before DestroyVictim is called, since the handle is dereferenced there without
    // a check.
    engine::Handle<engine::GameObject> victim;

    void Ping() { log->push_back("ping"); }
    void SetFlag(bool on) { log->push_back(on ? "flag on" : "flag off"); }
    void SetCount(int count) { log->push_back("count " + std::to_string(count)); }
    void SetLevel(float level) {
        // A stream writes 0.5 as "0.5" and 2 as "2", where std::to_string would give "0.500000"
        // and the expected texts would not match.
        std::ostringstream text;
        text << "level " << level;
        log->push_back(text.str());
    }
    void SetName(const std::string& name) { log->push_back("name " + name); }
    // Const and returning a value, unlike the other methods here, so registering and calling it
    // covers that shape of method too. The result does not show up in the log.
    bool Check() const {
        log->push_back("check");
        return true;
    }
    // Destroys during the call rather than at the end of a frame, so whatever made the call goes
    // on running after the victim is gone.
    void DestroyVictim() { GetWorld().DestroyImmediate(*victim); }
};

// The fixture's constructor calls this for each test, so giving the same names again within one
// process has to work. The names are what the "method" keys in the JSON below must match exactly.
void RegisterReceiver() {
    ui::BindableMethods::Register<&Receiver::Ping>("Receiver.Ping");
    ui::BindableMethods::Register<&Receiver::SetFlag>("Receiver.SetFlag");
    ui::BindableMethods::Register<&Receiver::SetCount>("Receiver.SetCount");
    ui::BindableMethods::Register<&Receiver::SetLevel>("Receiver.SetLevel");
    ui::BindableMethods::Register<&Receiver::SetName>("Receiver.SetName");
    ui::BindableMethods::Register<&Receiver::Check>("Receiver.Check");
    ui::BindableMethods::Register<&Receiver::DestroyVictim>("Receiver.DestroyVictim");
}

// A receiver and a plain object with ids, and calls read against them as a scene file's would be.
class PersistentListenersTest : public UiFixture {
protected:
    // Take hands over the lines logged since the last Take. The loops below count on that: each
    // case expects its own line and none from the case before.
    test_support::ProblemLines problems;
    data::TypeRegistry types;
    // Declared ahead of receiver, whose initializer passes on this vector's address, so that it is
    // constructed before a receiver can hold a pointer to it.
    std::vector<std::string> log;
    // Built by a member function while the fixture is still being constructed. That works because
    // the canvas comes from the base class and log is declared above.
    Receiver& receiver = AddReceiver("Receiver");
    engine::GameObject& plain = Element("Plain", canvas).GetGameObject();
    // Maps the ids used in "ref" to objects. A test that reads calls against further objects adds
    // them here before it calls Read.
    data::IdScope scope;

    // The component types have to be registered before LoadControl looks one up, and the methods
    // and ids before Read checks a call against them.
    PersistentListenersTest() {
        engine::RegisterEngineTypes(types);
        RegisterReceiver();
        scope.Add("receiver", receiver.GetGameObject());
        scope.Add("plain", plain);
    }

    Receiver& AddReceiver(const std::string& name) {
        auto& added = Element(name, canvas).GetGameObject().AddComponent<Receiver>();
        added.log = &log;
        return added;
    }

    // Bad calls do not make this fail: they are reported as problem lines and the returned list
    // holds the calls that could be read. Text that is not JSON at all throws from parse instead.
    ui::PersistentListeners Read(const std::string& text) {
        ui::PersistentListeners calls;
        // The name given here turns up in the problem lines, which is how a test can check that an
        // error says where it came from.
        data::ReadContext context("test.json", nullptr, types, &scope);
        data::ReadValue(nlohmann::json::parse(text), calls, context);
        return calls;
    }

    // Hands the click straight to the button, without a press, a release or a search for what lies
    // under the pointer, so the button's position on the canvas does not matter.
    void Click(ui::Button& button) {
        ui::PointerEventData pointer(eventSystem);
        button.OnPointerClick(pointer);
    }

    // A control of the registered type on a new object, its fields read as a scene file's would be.
    engine::Component& LoadControl(const char* type, const nlohmann::json& fields) {
        // The name must be one that RegisterEngineTypes has added, since the result is used at
        // once.
        const data::ComponentType* registered = types.FindComponent(type);
        engine::Component& component = registered->add(Element(type, canvas).GetGameObject());
        data::ReadContext context("test.json", nullptr, types, &scope);
        registered->fields.ReadAll(registered->self(component), fields, context);
        return component;
    }
};

// The JSON holds one call for each kind of argument: none, bool, int, float, string, an explicit
// null, and a bool for a method of the object itself.
TEST_F(PersistentListenersTest, EveryKindOfArgumentReachesItsMethodAfterTheCodeListeners) {
    auto& button = Element("Button", canvas).GetGameObject().AddComponent<ui::Button>();
    button.onClick.Subscribe([this] { log.push_back("code"); });
    button.persistentCalls = Read(R"([
        {"target": {"ref": "receiver"}, "method": "Receiver.Ping"},
        {"target": {"ref": "receiver"}, "method": "Receiver.SetFlag", "argument": true},
        {"target": {"ref": "receiver"}, "method": "Receiver.SetCount", "argument": 3},
        {"target": {"ref": "receiver"}, "method": "Receiver.SetLevel", "argument": 0.5},
        {"target": {"ref": "receiver"}, "method": "Receiver.SetName", "argument": "Ada"},
        {"target": {"ref": "receiver"}, "method": "Receiver.Check", "argument": null},
        {"target": {"ref": "plain"}, "method": "GameObject.SetActive", "argument": false}
    ])");
    // Stops here if a call was refused while reading; otherwise the failure would show up only as
    // an entry missing from the log.
    ASSERT_THAT(problems.Take(), IsEmpty());
    Click(button);
    // The code listener comes first and the data calls follow in the order of the list. Check
    // appears although its argument was null, so null counts as giving no argument.
    EXPECT_THAT(log, ElementsAre("code", "ping", "flag on", "count 3", "level 0.5", "name Ada", "check"));
    // GameObject.SetActive writes nothing to the log, so its call is seen by its effect on the
    // plain object.
    EXPECT_FALSE(plain.ActiveSelf());
}

TEST_F(PersistentListenersTest, ABadCallIsLoggedWithItsPlaceAndLeftOut) {
    struct Case {
        const char* call;
        const char* error;
    };
    // Covers the parts of a call in turn: a method that is unknown, absent or not on the target, a
    // target that is absent, null or unknown, an argument of the wrong kind, absent or unwanted,
    // and an entry that is not an object. 2.5 for an int is refused rather than cut to 2.
    const std::vector<Case> cases{
        {R"({"target": {"ref": "receiver"}, "method": "Receiver.Fly"})", "no bindable method 'Receiver.Fly'"},
        {R"({"target": {"ref": "receiver"}})", "expected the name of a bindable method"},
        {R"({"target": {"ref": "plain"}, "method": "Receiver.Ping"})",
         "'Plain' has no Receiver for 'Receiver.Ping'"},
        {R"({"method": "Receiver.Ping"})", "a call needs a target"},
        {R"({"target": null, "method": "Receiver.Ping"})", "a call needs a target"},
        {R"({"target": {"ref": "nobody"}, "method": "Receiver.Ping"})", "no object with the id 'nobody'"},
        {R"({"target": {"ref": "receiver"}, "method": "Receiver.SetCount", "argument": "three"})",
         "expected a whole number"},
        {R"({"target": {"ref": "receiver"}, "method": "Receiver.SetCount", "argument": 2.5})",
         "expected a whole number"},
        {R"({"target": {"ref": "receiver"}, "method": "Receiver.SetFlag"})",
         "'Receiver.SetFlag' takes a bool"},
        {R"({"target": {"ref": "receiver"}, "method": "Receiver.Ping", "argument": 1})",
         "'Receiver.Ping' takes no argument"},
        {R"("Receiver.Ping")", "expected {"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // The bad call goes second, after a good one. That is why the problem must name [1], and
        // why one call is left: the good one survives its neighbour.
        const ui::PersistentListeners calls = Read(
            std::string(R"([{"target": {"ref": "receiver"}, "method": "Receiver.Ping"}, )") + c.call + "]");
        EXPECT_EQ(calls.Calls().size(), 1u);
        // One matcher inside ElementsAre also means exactly one line, so a bad call must not set
        // off a second complaint.
        EXPECT_THAT(problems.Take(),
                    ElementsAre(AllOf(HasSubstr("test.json"), HasSubstr("[1]"), HasSubstr(c.error))));
    }

    // A single call outside a list is not taken as a list of one: nothing is read and one problem
    // is logged.
    EXPECT_TRUE(Read(R"({"target": {"ref": "receiver"}, "method": "Receiver.Ping"})").Empty());
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("expected a list of calls")));
    // A stray key is reported, and the call it sits in still stands.
    EXPECT_EQ(
        Read(R"([{"target": {"ref": "receiver"}, "method": "Receiver.Ping", "argumnet": 1}])").Calls().size(),
        1u);
    // The unknown key does not count as an argument. Had its 1 been taken as one, Ping would have
    // been refused for taking no argument.
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("[0].argumnet: unknown key")));
}

// All the calls are sound when they are read or added as far as the list can tell; the trouble is
// made afterwards, so that Invoke is what has to deal with it.
TEST_F(PersistentListenersTest, AtCallTimeAGoneTargetIsSkippedAndACallThatCannotBeMadeIsLogged) {
    Receiver& other = AddReceiver("Other");
    Receiver& losing = AddReceiver("Losing");
    scope.Add("other", other.GetGameObject());
    scope.Add("losing", losing.GetGameObject());
    ui::PersistentListeners calls = Read(R"([
        {"target": {"ref": "other"}, "method": "Receiver.SetCount", "argument": 1},
        {"target": {"ref": "losing"}, "method": "Receiver.SetCount", "argument": 2},
        {"target": {"ref": "receiver"}, "method": "Receiver.SetCount", "argument": 3}
    ])");
    // Add takes a call without the checks made by Read, which is how a method name that was never
    // registered gets into the list.
    calls.Add({&receiver.GetGameObject(), "Receiver.Vanished", {}});
    // A bool for an int method is reported at the call and not converted to 1.
    calls.Add({&receiver.GetGameObject(), "Receiver.SetCount", ui::PersistentArgument{true}});
    // A good call after the bad ones, to show that a failure does not end the round.
    calls.Add({&receiver.GetGameObject(), "Receiver.SetCount", ui::PersistentArgument{4}});
    ASSERT_THAT(problems.Take(), IsEmpty());

    // The whole object goes, so its call is dropped without a word: no "count 1" and no problem
    // line for Other.
    engine.GetWorld().DestroyImmediate(other.GetGameObject());
    engine.GetWorld().Destroy(losing);  // the object stays, its receiver goes
    // Lets the Destroy above take effect, so that Losing has no Receiver left by the time of
    // Invoke.
    engine.Frame(1.0f / 60);
    calls.Invoke();
    EXPECT_THAT(log, ElementsAre("count 3", "count 4"));
    // The problems come in the order of the calls, and there are three for six calls: two were
    // made and the one on Other is passed over silently.
    EXPECT_THAT(problems.Take(),
                ElementsAre(HasSubstr("'Receiver.SetCount' on 'Losing': the object has no Receiver"),
                            HasSubstr("'Receiver.Vanished' on 'Receiver': no bindable method"),
                            HasSubstr("takes an int, the call gives a bool")));
}

TEST_F(PersistentListenersTest, ACallThatDestroysTheControlLetsTheOtherCallsRun) {
    auto& button = Element("Button", canvas).GetGameObject().AddComponent<ui::Button>();
    // The victim is the very button that will be clicked, so the first call destroys the owner of
    // the list being run.
    receiver.victim = &button.GetGameObject();
    button.persistentCalls = Read(R"([
        {"target": {"ref": "receiver"}, "method": "Receiver.DestroyVictim"},
        {"target": {"ref": "receiver"}, "method": "Receiver.Ping"}
    ])");
    Click(button);
    // Ping comes after the destruction in the list, so the round must not depend on the button or
    // its list still being there.
    EXPECT_THAT(log, ElementsAre("ping"));
}

TEST_F(PersistentListenersTest, EveryControlReadsItsCallsAndMakesThemOnAChangeButNotOnASilentOne) {
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"persistentCalls": [{"target": {"ref": "receiver"}, "method": "Receiver.Ping"}]})");
    // Names its return type because a lambda would otherwise return the component by value and the
    // casts below would not see the control itself.
    auto load = [&](const char* type) -> engine::Component& { return LoadControl(type, fields); };
    auto& toggle = dynamic_cast<ui::Toggle&>(load("Toggle"));
    auto& slider = dynamic_cast<ui::Slider&>(load("Slider"));
    auto& dropdown = dynamic_cast<ui::Dropdown&>(load("Dropdown"));
    auto& button = dynamic_cast<ui::Button&>(load("Button"));
    ASSERT_THAT(problems.Take(), IsEmpty());
    // The dropdown needs two options before index 1 can be chosen.
    dropdown.AddOptions({"a", "b"});

    toggle.SetIsOnWithoutNotify(true);
    slider.SetValueWithoutNotify(0.5f);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_THAT(log, IsEmpty());
    // Each new value differs from the one set silently above: true to false, 0.5 to 1 and 1 to 0.
    // Setting the same value again would be no change and would make no call.
    toggle.SetIsOn(false);
    slider.SetValue(1.0f);
    dropdown.SetValue(0);
    Click(button);
    // Three changes and one click, each with a single Ping.
    EXPECT_EQ(log.size(), 4u);
}

// Builds the fields of a control with one call that passes the value on. The extra text lands
// inside the call's object right after passValue, so it has to begin with a comma, as in ,
// "argument": true.
nlohmann::json CallsTo(const char* method, const char* extra = "") {
    return nlohmann::json::parse(
        std::string(R"({"persistentCalls": [{"target": {"ref": "receiver"}, "method": ")") + method +
        R"(", "passValue": true)" + extra + "}]}");
}

TEST_F(PersistentListenersTest, ACallCanPassOnTheControlsOwnValueBesideConstantCalls) {
    // One change of this slider makes three calls: the first gets the slider's value, the second
    // the constant 2, and the third the constant 3 because passValue false is the same as leaving
    // it out.
    auto& slider = dynamic_cast<ui::Slider&>(LoadControl("Slider", nlohmann::json::parse(R"({
        "persistentCalls": [{"target": {"ref": "receiver"}, "method": "Receiver.SetLevel", "passValue": true},
                            {"target": {"ref": "receiver"}, "method": "Receiver.SetLevel", "argument": 2},
                            {"target": {"ref": "receiver"}, "method": "Receiver.SetLevel", "passValue": false,
                             "argument": 3}]})")));
    auto& toggle = dynamic_cast<ui::Toggle&>(LoadControl("Toggle", CallsTo("Receiver.SetFlag")));
    auto& dropdown = dynamic_cast<ui::Dropdown&>(LoadControl("Dropdown", CallsTo("Receiver.SetCount")));
    ASSERT_THAT(problems.Take(), IsEmpty());
    dropdown.AddOptions({"English", "Русский"});

    slider.SetValue(0.75f);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    dropdown.SetValue(1);
    // The slider's one change gives the three levels in list order. The dropdown passes the index
    // 1, not the text of the option.
    EXPECT_THAT(log, ElementsAre("level 0.75", "level 2", "level 3", "flag on", "flag off", "count 1"));
}

TEST_F(PersistentListenersTest, APassedValueTheEventDoesNotCarryOrTheMethodDoesNotTakeIsLeftOut) {
    struct Case {
        const char* control;
        nlohmann::json fields;
        const char* error;
    };
    // A passed value must match the method's type exactly: the dropdown's int is refused by a
    // float method, although a constant 2 written in the data is accepted by the same method in
    // the test above.
    const std::vector<Case> cases{
        {"Button", CallsTo("Receiver.Ping"), "this event carries no value to pass on"},
        {"Slider", CallsTo("Receiver.SetFlag"), "'Receiver.SetFlag' takes a bool, the event passes a float"},
        {"Slider", CallsTo("Receiver.Ping"), "'Receiver.Ping' takes no argument, the event passes a float"},
        {"Toggle", CallsTo("Receiver.SetFlag", R"(, "argument": true)"), "not both"},
        {"Dropdown", CallsTo("Receiver.SetLevel"),
         "'Receiver.SetLevel' takes a float, the event passes an int"},
        {"Toggle", nlohmann::json::parse(R"({"persistentCalls": [{"target": {"ref": "receiver"},
            "method": "Receiver.SetFlag", "passValue": "yes"}]})"),
         "expected true or false"},
    };
    // The control has to be loaded as a component here, since the same call can be right for one
    // control and wrong for another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        engine::Component& control = LoadControl(c.control, c.fields);
        EXPECT_THAT(problems.Take(), ElementsAre(AllOf(HasSubstr("passValue"), HasSubstr(c.error))));
        // The cast gives null for the other controls, so for them the logged line is the whole
        // check.
        if (auto* slider = dynamic_cast<ui::Slider*>(&control)) {
            EXPECT_TRUE(slider->persistentCalls.Empty());
        }
    }
}

}  // namespace
