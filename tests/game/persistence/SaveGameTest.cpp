/*
 * Checks the static SaveGame store against real files in the fixture's temporary folder: the
 * layout on disk, events, missing or refused identifiers, replacement, deletion and the separate
 * base folders. A save turns a record into JSON text, optionally enciphers it, and puts it in a
 * file named by the identifier; a load goes the other way and falls back to a given value. The
 * store's settings and events are static, so the fixture sets them anew and clears the events for
 * each test.
 */
#include "game/persistence/savegame/SaveGame.h"

#include <gmock/gmock.h>

#include "SaveGameFixture.h"
#include "game/persistence/records/AnalyticsData.h"

namespace save_game_test {
namespace {

using Pellrune::Templates::Utils::SaveData::SimpleCryptographer;
using Quorvane::Data::AnalyticsData;
using testing::HasSubstr;
using testing::IsEmpty;

// NextTimeToAskRateUs keeps its default, which is why the layout test below expects 5.
AnalyticsData SomeRecord() {
    AnalyticsData record;
    record.IsRated = true;
    record.SessionCount = 7;
    record.TotalPlaytime = 95;
    record.RegistrationDay =
        *engine::platform::DateTime::FromParts(2024, 3, 5, 14, 7, 9, 0, engine::platform::DateTimeKind::Utc);
    return record;
}

using SaveGameTest = SaveGameFixture;

TEST_F(SaveGameTest, SavesTheLayoutEarlierVersionsWrote) {
    SaveGame::Save("AnalyticsData@", SomeRecord(), true);

    const std::string file = ReadFile(saves / "AnalyticsData@");
    ASSERT_TRUE(file.starts_with(kByteOrderMark));
    // The outer byte-order mark is three bytes and is not enciphered, so it is cut off before
    // decrypting. What remains decrypts to Base64, which decodes to a second mark and the JSON.
    const auto inner = engine::crypto::Base64Decode(SimpleCryptographer(kPassword).Decrypt(file.substr(3)));
    ASSERT_TRUE(inner);
    // The date keeps seven fraction digits even when they are zero, so this text must match to the
    // byte.
    EXPECT_EQ(engine::crypto::TextOf(*inner),
              std::string(kByteOrderMark) +
                  R"({"IsRated":true,"NextTimeToAskRateUs":5,"SessionCount":7,"TotalPlaytime":95,)"
                  R"("RegistrationDay":"2024-03-05T14:07:09.0000000Z"})");
    EXPECT_EQ(SaveGame::Load("AnalyticsData@", AnalyticsData{}, true), SomeRecord());
}

TEST_F(SaveGameTest, PlainFilesAreTheJsonInTheEncoding) {
    // Utf8(false) leaves out the byte-order mark, so the file starts directly with the JSON; the
    // default encoding used further down writes the mark. Load takes both without being told
    // which.
    SaveGame::Save("plain", SomeRecord(), Utils::SaveGame::TextEncoding::Utf8(false));
    EXPECT_THAT(ReadFile(saves / "plain"), testing::StartsWith(R"({"IsRated":true,)"));
    EXPECT_EQ(SaveGame::Load<AnalyticsData>("plain"), SomeRecord());

    SaveGame::Save("marked", SomeRecord());
    EXPECT_TRUE(ReadFile(saves / "marked").starts_with(kByteOrderMark));
    EXPECT_EQ(SaveGame::Load<AnalyticsData>("marked"), SomeRecord());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SaveGameTest, EventsFollowEachSaveAndLoad) {
    std::vector<std::string> saved;
    SaveGame::SavedEvent.Subscribe([&](const std::any& value, const std::string& identifier) {
        // The event carries the value as std::any holding the record type itself; a cast to
        // another type would throw.
        EXPECT_EQ(std::any_cast<AnalyticsData>(value), SomeRecord());
        saved.push_back(identifier);
    });
    // Both handlers capture locals by reference while the events are static. The fixture clears
    // the subscriptions so that they cannot run in a later test, when these locals are gone.
    std::vector<std::string> loaded;
    SaveGame::LoadedEvent.Subscribe(
        [&](const std::any&, const std::string& identifier) { loaded.push_back(identifier); });
    SaveGame::Save("record", SomeRecord());
    SaveGame::Load<AnalyticsData>("record");
    EXPECT_EQ(saved, std::vector<std::string>{"record"});
    EXPECT_EQ(loaded, std::vector<std::string>{"record"});
}

TEST_F(SaveGameTest, AMissingIdentifierWarnsAndRaisesNoLoadedEvent) {
    int loads = 0;
    SaveGame::LoadedEvent.Subscribe([&](const std::any&, const std::string&) { ++loads; });
    AnalyticsData fallback;
    // Makes the fallback differ from a new record, so the check shows that the value passed in is
    // returned, even though the warning speaks of a default instance.
    fallback.SessionCount = 3;
    EXPECT_EQ(SaveGame::Load("AnalyticsData@", fallback, true), fallback);
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{
                  "The specified identifier (AnalyticsData@) does not exists. please use Exists () "
                  "to check for existent before calling Load.\nreturning the default(T) instance."});
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(std::filesystem::exists(saves)) << "nothing is made";
}

// Exists is true for a folder as well. Load then fails on reading, logs a single error and returns
// the fallback instead of throwing.
TEST_F(SaveGameTest, AFolderNamedLikeTheFileExistsButLoadsAsAnError) {
    std::filesystem::create_directories(saves / "AnalyticsData@");
    EXPECT_TRUE(SaveGame::Exists("AnalyticsData@"));
    EXPECT_EQ(SaveGame::Load("AnalyticsData@", AnalyticsData{}, true), AnalyticsData{});
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::StartsWith("SaveGame Loading Error: "));
}

TEST_F(SaveGameTest, AnEmptyIdentifierIsAnArgumentErrorThatTouchesNothing) {
    // Fails the test when nothing is thrown; an exception of another type is not caught here and
    // fails it too. The message has to name the identifier.
    const auto expectArgumentError = [](auto operation, const char* name) {
        try {
            operation();
            ADD_FAILURE() << name << " accepted the empty identifier";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("identifier")) << name;
        }
    };
    expectArgumentError([] { SaveGame::Exists(""); }, "Exists");
    expectArgumentError([] { SaveGame::Load("", AnalyticsData{}, true); }, "Load");
    expectArgumentError([] { SaveGame::Save("", SomeRecord()); }, "Save");
    expectArgumentError([] { SaveGame::Delete(""); }, "Delete");
    // The refused Save did not even create the base folder.
    EXPECT_FALSE(std::filesystem::exists(saves));
}

// An identifier is a file name in the base folder: one that names a place elsewhere is refused.
TEST_F(SaveGameTest, AnIdentifierThatIsNotAPlainFileNameTouchesNothing) {
    // Lies beside the saves folder, exactly where "../outside" would lead.
    const std::filesystem::path outside = root.Path() / "outside";
    WriteFile(outside, "kept");
    WriteFile(saves / "inside", "kept too");
    // Covers a step upwards, an absolute path, a subfolder, the parent, the folder itself and a
    // backslash path, which is refused even where a backslash is an ordinary character.
    for (const std::string& identifier :
         std::vector<std::string>{"../outside", outside.string(), "sub/inside", "..", ".", "..\\outside"}) {
        log.Clear();
        SaveGame::Save(identifier, SomeRecord());
        EXPECT_EQ(SaveGame::Load(identifier, AnalyticsData{}), AnalyticsData{}) << identifier;
        EXPECT_FALSE(SaveGame::Exists(identifier)) << identifier;
        SaveGame::Delete(identifier);
        EXPECT_TRUE(SaveGame::GetFiles(identifier).empty()) << identifier;
        // Save, Load, Exists, Delete and GetFiles log one error each. Unlike the empty identifier,
        // these names do not throw, and Load returns its fallback without the warning for a
        // missing file.
        EXPECT_EQ(log.Errors().size(), 5u) << identifier;
        EXPECT_THAT(log.Errors(), testing::Each(HasSubstr("is not a plain file name"))) << identifier;
    }
    EXPECT_EQ(ReadFile(outside), "kept");
    EXPECT_EQ(ReadFile(saves / "inside"), "kept too");
    EXPECT_EQ(SaveGame::GetFiles(), std::vector<std::filesystem::path>{saves / "inside"});
    // IsFilePath judges only the form of a path, so it accepts this one although the store refuses
    // it as an identifier.
    EXPECT_TRUE(SaveGame::IsFilePath(outside.string()));
}

// A save replaces the file whole: whoever holds the old file keeps it complete.
TEST_F(SaveGameTest, ASaveReplacesTheFileRatherThanWritingIntoIt) {
    SaveGame::Save("record", AnalyticsData{});
    const std::string before = ReadFile(saves / "record");
    // The link is a second name for the same file. Writing in place would change what "held"
    // shows, while putting a new file under the old name leaves it alone.
    std::filesystem::create_hard_link(saves / "record", root.Path() / "held");

    SaveGame::Save("record", SomeRecord());
    EXPECT_EQ(ReadFile(root.Path() / "held"), before);
    EXPECT_EQ(SaveGame::Load<AnalyticsData>("record"), SomeRecord());
    // The base folder lists exactly one file, so anything written beside the record on the way
    // would show here.
    EXPECT_EQ(SaveGame::GetFiles(), std::vector<std::filesystem::path>{saves / "record"})
        << "no temporary file left";
}

TEST_F(SaveGameTest, DeletesListsAndClearsTheBaseFolder) {
    SaveGame::Save("a", SomeRecord());
    SaveGame::Save("b", SomeRecord());
    WriteFile(saves / "c" / "inner", "x");
    // Listing goes one level deep: the folder c appears only among the directories, and its inner
    // file only when c is named.
    EXPECT_EQ(SaveGame::GetFiles(), (std::vector<std::filesystem::path>{saves / "a", saves / "b"}));
    EXPECT_EQ(SaveGame::GetDirectories(), std::vector<std::filesystem::path>{saves / "c"});
    EXPECT_EQ(SaveGame::GetFiles("c"), std::vector<std::filesystem::path>{saves / "c" / "inner"});
    EXPECT_THAT(SaveGame::GetFiles("a"), IsEmpty()) << "a file is no folder";
    EXPECT_THAT(SaveGame::GetDirectories("missing"), IsEmpty());

    SaveGame::Delete("a");
    // Deleting a missing identifier is silent, as the empty log at the end confirms.
    SaveGame::Delete("a");  // nothing left to delete
    EXPECT_FALSE(SaveGame::Exists("a"));
    EXPECT_TRUE(SaveGame::Exists("b"));

    // Removes the remaining file and the folder c with its contents.
    SaveGame::DeleteAll();
    EXPECT_TRUE(std::filesystem::is_directory(saves)) << "the base folder stays";
    EXPECT_TRUE(std::filesystem::is_empty(saves));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SaveGameTest, EachBaseFolderIsItsOwn) {
    // The path argument holds for this call alone. The default stays PersistentDataPath, so the
    // Exists call without a path looks in the saves folder and finds nothing.
    SaveGame::Save("record", SomeRecord(), SaveGamePath::DataPath);
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "data" / "record"));
    EXPECT_FALSE(SaveGame::Exists("record"));
    EXPECT_TRUE(SaveGame::Exists("record", SaveGamePath::DataPath));
    SaveGame::Clear(SaveGamePath::DataPath);
    EXPECT_FALSE(SaveGame::Exists("record", SaveGamePath::DataPath));
}

// Only the form counts and the file need not exist; "../file" leads elsewhere but is relative, so
// it is not rooted.
TEST_F(SaveGameTest, IsFilePathMeansARootedPath) {
    EXPECT_TRUE(SaveGame::IsFilePath("/var/data/file"));
    EXPECT_FALSE(SaveGame::IsFilePath("file"));
    EXPECT_FALSE(SaveGame::IsFilePath("../file"));
    EXPECT_FALSE(SaveGame::IsFilePath(""));
    EXPECT_TRUE(SaveGame::IOSupported());
}

}  // namespace
}  // namespace save_game_test
