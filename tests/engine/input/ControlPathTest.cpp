/*
 * Checks how control paths are parsed and which controls they find. The match cases parse a path,
 * try it on the devices of a default InputDevices and compare the full paths of the controls
 * found. The parse cases check the reason given for a malformed path and the layout kept from a
 * good one.
 */
#include <string>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/InputDevices.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::input::ControlPath;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

struct MatchCase {
    const char* name;
    const char* path;
    // In the order of devices and then of controls, as the comparison is ordered; empty where
    // nothing matches.
    std::vector<std::string> controls;
};

class ControlPathMatchTest : public ::testing::TestWithParam<MatchCase> {
protected:
    // A path is matched against one device at a time, so this goes through the devices and joins
    // the results.
    std::vector<std::string> Matched(const ControlPath& path) const {
        std::vector<std::string> found;
        for (const auto& device : devices.All()) {
            for (const auto* control : path.Match(*device))
                found.push_back(control->Path());
        }
        return found;
    }

    engine::input::InputDevices devices;
};

TEST_P(ControlPathMatchTest, FindsTheControls) {
    const auto path = ControlPath::Parse(GetParam().path);
    // Stops here on a path that does not parse, since *path below would have nothing to read.
    ASSERT_TRUE(path);
    EXPECT_THAT(Matched(*path), ElementsAreArray(GetParam().controls));
}

// touch0 to touch9, the ten slots that the wildcard touch* must find.
std::vector<std::string> TouchPositions() {
    std::vector<std::string> paths;
    for (int slot = 0; slot < 10; ++slot)
        paths.push_back("/Touchscreen/touch" + std::to_string(slot) + "/position");
    return paths;
}

// An unknown layout or control still parses and just finds nothing. The letter case of layout and
// control names is ignored, and the paths found are in the controls' own spelling.
INSTANTIATE_TEST_SUITE_P(
    ControlPath, ControlPathMatchTest,
    ::testing::Values(MatchCase{"Key", "<Keyboard>/w", {"/Keyboard/w"}},
                      MatchCase{"AnyCase", "<keyboard>/UpArrow", {"/Keyboard/upArrow"}},
                      MatchCase{"AnyKey", "<Keyboard>/anyKey", {"/Keyboard/anyKey"}},
                      MatchCase{"Nested", "<Gamepad>/leftStick/up", {"/Gamepad/leftStick/up"}},
                      MatchCase{"DpadPart", "<Gamepad>/dpad/left", {"/Gamepad/dpad/left"}},
                      MatchCase{
                          "UsageOnAnyDevice", "*/{Submit}", {"/Keyboard/enter", "/Gamepad/buttonSouth"}},
                      MatchCase{"UsageOnALayout", "<Joystick>/{Hatswitch}", {"/Joystick/hat"}},
                      MatchCase{"Wildcard", "<Touchscreen>/touch*/position", TouchPositions()},
                      MatchCase{"UnknownLayout", "<Pen>/tip", {}},
                      MatchCase{"UnknownControl", "<Mouse>/wheel", {}},
                      MatchCase{"DeviceAlone", "<Keyboard>", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ControlPathParse, RejectsWhatIsNoPath) {
    struct Case {
        const char* text;
        const char* reason;
    };
    for (const Case& bad :
         {Case{"<Keyboard/w", "no closing '>'"}, Case{"Keyboard/w", "starts with <Layout> or *"},
          Case{"<Keyboard>//w", "'' is no control name"}, Case{"<Keyboard>/w x", "'w x' is no control name"},
          Case{"<>/w", "'' is no layout name"}, Case{"<Keyboard>w", "separated by '/'"}}) {
        SCOPED_TRACE(bad.text);
        std::string error;
        // The reason is written through the pointer, and just a part of it is compared.
        EXPECT_FALSE(ControlPath::Parse(bad.text, &error));
        EXPECT_THAT(error, HasSubstr(bad.reason));
    }
}

TEST(ControlPathParse, KeepsTheLayout) {
    EXPECT_EQ(ControlPath::Parse("<Gamepad>/leftStick")->Layout(), "Gamepad");
    EXPECT_EQ(ControlPath::Parse("*/{Cancel}")->Layout(), "");
}

}  // namespace
}  // namespace input_test
