/*
 * Checks that parsed versions are ordered number by number, and that a text which is not purely
 * dotted numbers gives no version at all.
 */
#include "game/services/update/AppVersion.h"

#include <gtest/gtest.h>

namespace {

using Pellrune::Templates::Tools::AppVersion;

struct VersionCase {
    const char* newer;
    const char* older;
};

TEST(AppVersionTest, ComparesNumberByNumberNotAsText) {
    const VersionCase cases[] = {
        {"1.10.0", "1.9.2"}, {"2.0.0", "1.99.99"}, {"0.1.1", "0.1.0"},
        {"1.0.10", "1.0.9"}, {"1.2.0.1", "1.2"},
    };
    for (const VersionCase& versions : cases) {
        SCOPED_TRACE(std::string(versions.newer) + " > " + versions.older);
        // As text "1.10.0" would sort before "1.9.2"; by numbers 10 beats 9 in the second place.
        // Each pair is tried both ways round.
        EXPECT_GT(*AppVersion::Parse(versions.newer), *AppVersion::Parse(versions.older));
        EXPECT_LT(*AppVersion::Parse(versions.older), *AppVersion::Parse(versions.newer));
    }
    // Missing places count as zero.
    EXPECT_EQ(*AppVersion::Parse("1.2"), *AppVersion::Parse("1.2.0"));
    EXPECT_EQ(*AppVersion::Parse("0.1.0"), *AppVersion::Parse("0.1.0"));
}

TEST(AppVersionTest, TextsThatAreNotVersionsAreRefused) {
    for (const char* text : {"", "1.", ".1", "1..2", "1.x", "v1.2", "1.2-beta", "1.-2", " 1.2", "1.2 "}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(AppVersion::Parse(text));
    }
}

}  // namespace
