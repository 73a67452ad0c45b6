/*
 * Checks the mapping between scene texts and SceneName values in both directions, along with the
 * game play flag. A table of known pairs drives the two-way test, and two more tables feed texts
 * and values without a partner to ExpectOutOfRange.
 */
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/framework/scenes/SceneManagementExtensions.h"

namespace framework_test {
namespace {

using Quorvane::Stable::SceneManagement::SceneManagementExtensions;
using Quorvane::Stable::SceneManagement::SceneName;

struct Mapping {
    const char* text;
    SceneName value;
    bool gamePlay;
};

// GoogleTest finds this overload through the argument's namespace and prints the text instead of
// the raw bytes of the struct.
void PrintTo(const Mapping& mapping, std::ostream* out) {
    *out << mapping.text;
}

class SceneNameMappingTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(SceneNameMappingTest, MapsBothWays) {
    const Mapping& mapping = GetParam();
    EXPECT_EQ(SceneManagementExtensions::ToSceneName(mapping.text), mapping.value);
    EXPECT_EQ(SceneManagementExtensions::ToSceneString(mapping.value), mapping.text);
    EXPECT_EQ(SceneManagementExtensions::IsGamePlayScene(mapping.value), mapping.gamePlay);
}

INSTANTIATE_TEST_SUITE_P(Names, SceneNameMappingTest,
                         ::testing::Values(Mapping{"Bootstrap", SceneName::Bootstrap, false},
                                           Mapping{"Meta", SceneName::Meta, false},
                                           Mapping{"Core", SceneName::Core, true}),
                         [](const auto& info) { return std::string(info.param.text); });

// Both directions fail as an argument out of range that names the argument.
template <class Call>
void ExpectOutOfRange(Call call) {
    try {
        call();
        // Reached when the call returns normally; without it a call that throws nothing would
        // pass.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "sceneName");
    }
}

class UnknownSceneTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownSceneTextTest, IsAnError) {
    const char* text = GetParam();
    ExpectOutOfRange([text] { SceneManagementExtensions::ToSceneName(text); });
}

// The match is exact: "core" differs from "Core" by case and "Bootstrap " from "Bootstrap" by its
// trailing space, and both must fail.
INSTANTIATE_TEST_SUITE_P(Texts, UnknownSceneTextTest,
                         ::testing::Values("", "core", "MainMenu", "Active_Level", "Bootstrap "));

class UnknownSceneValueTest : public ::testing::TestWithParam<int> {};

TEST_P(UnknownSceneValueTest, IsAnError) {
    const auto value = static_cast<SceneName>(GetParam());
    ExpectOutOfRange([value] { SceneManagementExtensions::ToSceneString(value); });
}

// A cast can produce a SceneName that has no enumerator, so the conversion to text needs its own
// error path.
INSTANTIATE_TEST_SUITE_P(Values, UnknownSceneValueTest, ::testing::Values(-1, 3, 100));

}  // namespace
}  // namespace framework_test
