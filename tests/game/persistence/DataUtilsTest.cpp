/*
 * Checks the conversion between a record and its text, plain and enciphered, in both directions.
 * The flag passed to both calls must agree, since it decides whether the text is taken as cipher
 * or as JSON. Text that gives no record yields the caller's fallback.
 */
#include "game/persistence/savegame/DataUtils.h"

#include <gmock/gmock.h>

#include "SaveGameFixture.h"
#include "game/persistence/records/AnalyticsData.h"

namespace save_game_test {
namespace {

using Quorvane::Data::AnalyticsData;
using Utils::SaveGame::DataUtils;

using DataUtilsTest = SaveGameFixture;

TEST_F(DataUtilsTest, TurnsARecordIntoTextAndBack) {
    AnalyticsData record;
    record.SessionCount = 12;
    const std::string plain = DataUtils::GetStringFromData(record, false);
    // The plain form begins with a byte-order mark, and the read below accepts it.
    EXPECT_EQ(plain, std::string(kByteOrderMark) +
                         R"({"IsRated":false,"NextTimeToAskRateUs":5,"SessionCount":12,"TotalPlaytime":0,)"
                         R"("RegistrationDay":"0001-01-01T00:00:00.0000000"})");
    EXPECT_EQ(DataUtils::GetDataFromString(plain, AnalyticsData{}, false), record);

    const std::string enciphered = DataUtils::GetStringFromData(record, true);
    EXPECT_EQ(enciphered.find("SessionCount"), std::string::npos);
    EXPECT_EQ(DataUtils::GetDataFromString(enciphered, AnalyticsData{}, true), record);
}

TEST_F(DataUtilsTest, TextThatCannotBeReadGivesTheDefault) {
    AnalyticsData fallback;
    // Set apart from a new record's value, so that returning a new record instead of the fallback
    // would fail.
    fallback.TotalPlaytime = 4;
    EXPECT_EQ(DataUtils::GetDataFromString("not enciphered", fallback, true), fallback);
    EXPECT_EQ(DataUtils::GetDataFromString("null", fallback, false), fallback);
    // One error for the two failed reads together, not one for each.
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace save_game_test
