/*
 * Checks the reading of an analytics record stored under the "AnalyticsData@" name, from an
 * enciphered file to an optional record. The result keeps two facts apart: whether a file was
 * there, and whether it gave a record. The tests write file contents with the fixture's helpers,
 * call the reader, and then look at the result, the log and the loaded event. Failures are logged
 * and give an empty record, while a stored null or a folder of that name gives an empty record
 * without a log line.
 */
#include "game/persistence/savegame/EarlierAnalyticsData.h"

#include <gmock/gmock.h>

#include "SaveGameFixture.h"

namespace save_game_test {
namespace {

using Quorvane::Data::AnalyticsData;
using Utils::SaveGame::ReadEarlierAnalyticsData;

// Must hold the same values as StoredRecord below; change the two together.
constexpr const char* kStoredJson =
    R"({"IsRated":true,"NextTimeToAskRateUs":3,"SessionCount":7,"TotalPlaytime":95,)"
    R"("RegistrationDay":"2024-03-05T14:07:09.1234567Z"})";

AnalyticsData StoredRecord() {
    AnalyticsData record;
    record.IsRated = true;
    record.NextTimeToAskRateUs = 3;
    record.SessionCount = 7;
    record.TotalPlaytime = 95;
    // The last number is the seven-digit fraction of the second from the text, .1234567, and the Z
    // at its end is what makes the kind Utc.
    record.RegistrationDay = *engine::platform::DateTime::FromParts(2024, 3, 5, 14, 7, 9, 1234567,
                                                                    engine::platform::DateTimeKind::Utc);
    return record;
}

class EarlierAnalyticsDataTest : public SaveGameFixture {
protected:
    std::filesystem::path EarlierFile() const { return saves / "AnalyticsData@"; }
};

TEST_F(EarlierAnalyticsDataTest, ReadsTheRecordEarlierVersionsStoredWithOrWithoutByteOrderMarks) {
    // The outer and inner marks vary independently, so the same record is read from four different
    // files.
    for (const bool outerMark : {true, false}) {
        for (const bool innerMark : {true, false}) {
            WriteFile(EarlierFile(), EncipheredFile(kStoredJson, outerMark, innerMark));
            const auto record = ReadEarlierAnalyticsData().Record;
            ASSERT_TRUE(record) << outerMark << innerMark;
            EXPECT_EQ(*record, StoredRecord()) << outerMark << innerMark;
            // The kind is checked by itself, so the test does not rest on whether comparing
            // records looks at it.
            EXPECT_EQ(record->RegistrationDay.Kind(), engine::platform::DateTimeKind::Utc);
        }
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(EarlierAnalyticsDataTest, MembersTheTextLacksKeepANewRecordsValues) {
    // One known member and one the record does not have: the first is taken, the second is ignored
    // without spoiling the read.
    WriteFile(EarlierFile(), EncipheredFile(R"({"SessionCount":7,"Unknown":1})"));
    AnalyticsData expected;
    expected.SessionCount = 7;
    EXPECT_EQ(ReadEarlierAnalyticsData().Record, expected);
}

TEST_F(EarlierAnalyticsDataTest, AnUnreadableFileGivesNoRecordAndSaysWhy) {
    const std::string good = EncipheredFile(kStoredJson);
    // The error prefix tells how far a read came. Content that fails before there is any JSON
    // text, such as a wrong password or an empty file, reports a loading error; content that
    // deciphers but does not parse or fit the record reports a serializer error.
    const struct {
        const char* name;
        std::string contents;
        const char* error;
    } cases[] = {
        {"another password", EncipheredFile(kStoredJson, true, true, "0th3r-k3y-!"),
         "SaveGame Loading Error: "},
        {"truncated", good.substr(0, good.size() - 5), "SaveGame Loading Error: "},
        {"not Base64", std::string(kByteOrderMark) + "not the cipher's text", "SaveGame Loading Error: "},
        {"deciphers to no Base64",
         std::string(kByteOrderMark) +
             Pellrune::Templates::Utils::SaveData::SimpleCryptographer(kPassword).Encrypt("?!"),
         "SaveGame Loading Error: "},
        {"not JSON", EncipheredFile("{\"IsRated\":tru"), "SaveGameJsonSerializer: "},
        {"a wrong type", EncipheredFile(R"({"SessionCount":"seven"})"), "SaveGameJsonSerializer: "},
        {"empty", "", "SaveGame Loading Error: "},
    };
    for (const auto& testCase : cases) {
        // The log belongs to the fixture and outlives a pass of the loop, so it is emptied for the
        // count of one error below.
        log.Clear();
        WriteFile(EarlierFile(), testCase.contents);
        std::vector<AnalyticsData> loaded;
        // The handler writes to loaded by reference, so it has to be unsubscribed before loaded
        // goes out of scope at the end of the pass.
        const auto token =
            SaveGame::LoadedEvent.Subscribe([&](const std::any& value, const std::string& identifier) {
                EXPECT_EQ(identifier, "AnalyticsData@");
                loaded.push_back(std::any_cast<AnalyticsData>(value));
            });
        const auto read = ReadEarlierAnalyticsData();
        SaveGame::LoadedEvent.Unsubscribe(token);

        EXPECT_TRUE(read.FileExists) << testCase.name;
        EXPECT_EQ(read.Record, std::nullopt) << testCase.name << ": the caller keeps what it has";
        ASSERT_EQ(log.Errors().size(), 1u) << testCase.name;
        EXPECT_THAT(log.Errors()[0], testing::StartsWith(testCase.error)) << testCase.name;
        // The event carries a newly made record although the result has none. A subscriber
        // therefore cannot tell a failed read from the event alone; the result can.
        EXPECT_EQ(loaded, std::vector<AnalyticsData>{AnalyticsData{}}) << "raised after a failure too";
    }
}

TEST_F(EarlierAnalyticsDataTest, AStoredNullGivesNoRecordQuietly) {
    WriteFile(EarlierFile(), EncipheredFile("null"));
    // A null is readable content: the file counts as existing, and the missing record is not
    // reported as a problem.
    const auto read = ReadEarlierAnalyticsData();
    EXPECT_TRUE(read.FileExists);
    EXPECT_EQ(read.Record, std::nullopt);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(EarlierAnalyticsDataTest, OnlyARegularFileIsRead) {
    EXPECT_FALSE(ReadEarlierAnalyticsData().FileExists) << "no file";

    // A folder of that name exists for the store, but holds no record: reading it would give a new
    // record at every launch, since no delete of a file removes it.
    std::filesystem::create_directories(EarlierFile());
    // The two answers differ on purpose here: the store's Exists is true for a folder, while
    // FileExists below is true just for a regular file.
    EXPECT_TRUE(SaveGame::Exists("AnalyticsData@"));
    const auto read = ReadEarlierAnalyticsData();
    EXPECT_FALSE(read.FileExists);
    EXPECT_EQ(read.Record, std::nullopt);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_directory(EarlierFile())) << "left as it was";
}

}  // namespace
}  // namespace save_game_test
