/*
 * Checks how a `LocalizedString` is read from JSON data: an object with a table and an entry, or
 * null for the empty reference. `Read` parses a text and passes it through the engine's general
 * `ReadValue`, and `problems` collects what that reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/ReadValue.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedString.h"
#include "support/ProblemLines.h"

namespace loc_test {
namespace {

using engine::loc::LocalizedString;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LocalizedStringReadTest : public ::testing::Test {
protected:
    // `parse` throws on malformed JSON, so the texts must be well formed and wrong in shape at
    // most. "test.json" is the source name that error lines carry.
    bool Read(const char* text, LocalizedString& value) {
        engine::data::ReadContext context("test.json", nullptr, types);
        return engine::data::ReadValue(nlohmann::json::parse(text), value, context);
    }

    test_support::ProblemLines problems;
    engine::data::TypeRegistry types;
};

TEST_F(LocalizedStringReadTest, ReadsTableAndEntry) {
    LocalizedString value;
    ASSERT_TRUE(Read(R"({"table": "UI", "entry": "menu/play"})", value));
    EXPECT_EQ(value, LocalizedString("UI", "menu/play"));
}

TEST_F(LocalizedStringReadTest, NullIsTheEmptyReference) {
    // Starts out filled, which shows that null clears the value and does not merely leave it
    // alone.
    LocalizedString value("UI", "play");
    ASSERT_TRUE(Read("null", value));
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(LocalizedStringReadTest, OtherShapesAreAnErrorAndKeepTheValue) {
    // A plain string, an object without an entry, and an entry that is not a string. A failed read
    // must not leave a half-changed value, even where the table part was valid.
    for (const char* text : {R"("UI/play")", R"({"table": "UI"})", R"({"table": "UI", "entry": 4})"}) {
        SCOPED_TRACE(text);
        LocalizedString value("UI", "play");
        EXPECT_FALSE(Read(text, value));
        EXPECT_EQ(value, LocalizedString("UI", "play"));
        EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("test.json")));
    }
}

}  // namespace
}  // namespace loc_test
