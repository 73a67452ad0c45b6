/*
 * Checks a chaining helper that runs an action on an object in place and returns that same object,
 * either always or depending on a bool or a callable.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/framework/extensions/BuilderExtensions.h"

namespace framework_test {
namespace {

using Pellrune::Tools::Extensions::BuilderExtensions;

struct Settings {
    std::string name;
    int volume = 0;
};

TEST(BuilderExtensionsTest, RunsTheActionAndReturnsTheSameObject) {
    Settings settings;
    Settings& built = BuilderExtensions::With(settings, [](Settings& s) { s.name = "music"; });
    EXPECT_EQ(&built, &settings);
    EXPECT_EQ(settings.name, "music");
}

// The object is returned even when the action is skipped, so a chain can go on. The callable is
// asked once per call, and volume runs 0, 1, 1, 2 over the four calls.
TEST(BuilderExtensionsTest, ConditionalFormsRunTheActionOnlyWhenTold) {
    Settings settings;
    int asked = 0;
    auto never = [&] {
        ++asked;
        return false;
    };
    auto raise = [](Settings& s) { s.volume += 1; };

    EXPECT_EQ(&BuilderExtensions::With(settings, raise, never), &settings);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(settings.volume, 0);
    BuilderExtensions::With(settings, raise, [] { return true; });
    EXPECT_EQ(settings.volume, 1);
    EXPECT_EQ(&BuilderExtensions::With(settings, raise, false), &settings);
    EXPECT_EQ(settings.volume, 1);
    BuilderExtensions::With(settings, raise, true);
    EXPECT_EQ(settings.volume, 2);
}

}  // namespace
}  // namespace framework_test
