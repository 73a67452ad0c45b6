/*
 * Checks a file store that keeps one record per key, as JSON XORed with a key or as plain JSON
 * when the cipher is off. Save reports through a callback, and Load both returns its result and
 * passes it to a callback, falling back to the caller's default. The tests compare the bytes on
 * disk and the log lines as well as the results, because a refused or failed call must leave
 * existing files as they were. Deleting is held to the store's own regular files.
 */
#include "game/persistence/savedata/FileSaveDataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/persistence/SaveDataTestSupport.h"

namespace persistence_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* Key = "AnalyticsData@2";
// The exact text of a new record. The date has no fraction here, and the byte comparisons below
// depend on the order of the members.
const std::string FreshJson =
    R"({"IsRated":false,"NextTimeToAskRateUs":5,"SessionCount":0,"TotalPlaytime":0,"RegistrationDay":"0001-01-01T00:00:00"})";

// Names in a folder, sorted because a directory iterator gives them in no set order; the
// comparisons need a fixed one.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The two vectors collect callback results over a whole test, so a test that loops clears them at
// the start of a pass.
class FileSaveDataServiceTest : public SaveFolderFixture, public ::testing::Test {
protected:
    // Loads the key with SomeRecord(0) as the default; notes the callback's calls.
    AnalyticsData LoadWithDefault(const std::string& key) {
        return store.Load(key, SomeRecord(0),
                          [this](const AnalyticsData& result) { loadCalls.push_back(result); });
    }
    void SaveNoting(const std::string& key, const AnalyticsData& data) {
        store.Save(key, data, [this](bool saved) { saveCalls.push_back(saved); });
    }

    std::vector<AnalyticsData> loadCalls;
    std::vector<bool> saveCalls;
};

TEST_F(FileSaveDataServiceTest, ARecordRoundTripsAsItsJsonXoredByteForByte) {
    const AnalyticsData fresh;
    SaveNoting(Key, fresh);
    EXPECT_THAT(saveCalls, ElementsAre(true));

    const std::string bytes = ReadBytes(File(Key));
    EXPECT_EQ(bytes, XorWithKey(FreshJson));
    ASSERT_EQ(bytes.size(), FreshJson.size());
    // XOR leaves a byte unchanged just where the key byte is zero, so this also shows that no
    // position was left in plain form.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_NE(bytes[i], FreshJson[i]) << "byte " << i;
    // The key's file stands alone: a finished save leaves no temporary file beside it.
    EXPECT_THAT(Entries(saves.Path()), ElementsAre(Key));

    // Starts after the save, so the single expected line comes from the load.
    const test_support::LogCapture log;
    EXPECT_EQ(LoadWithDefault(Key), fresh);
    EXPECT_THAT(loadCalls, ElementsAre(fresh));
    EXPECT_THAT(log.Texts(),
                ElementsAre(std::string("Данные успешно загружены и расшифрованы из файла: ") + Key));

    SaveNoting(Key, SomeRecord(42));
    EXPECT_EQ(LoadWithDefault(Key), SomeRecord(42));
    EXPECT_TRUE(store.Exists(Key));
}

TEST_F(FileSaveDataServiceTest, AMissingFileIsTheDefaultWithAWarningAndCreatesNothing) {
    const test_support::LogCapture log;
    EXPECT_EQ(LoadWithDefault(Key), SomeRecord(0));
    EXPECT_THAT(loadCalls, ElementsAre(SomeRecord(0)));
    EXPECT_THAT(log.Warnings(),
                ElementsAre(std::string("Файл сохранения не найден. Создаем новые данные: ") + Key));
    EXPECT_TRUE(log.Errors().empty());
    // A load that finds nothing does not even make the folder.
    EXPECT_FALSE(std::filesystem::exists(saves.Path()));
    EXPECT_FALSE(store.Exists(Key));
}

// Each stored content that cannot give a record: the caller's default, the file left as it is.
TEST_F(FileSaveDataServiceTest, ContentThatGivesNoRecordIsTheDefaultAndStays) {
    struct Case {
        const char* what;
        std::string content;
        std::string error;
    };
    // An empty file has an error of its own; the others share the load prefix followed by the
    // cause. 4294967296 is 2^32, one more than 32 bits can hold, and it is refused rather than
    // wrapped to 0. The last case stores plain JSON: the load XORs it with the key, which turns it
    // into text that does not parse.
    const Case cases[] = {
        {"an empty file", "", "Ошибка расшифровки: файл поврежден или ключ неверный."},
        {"not JSON", XorWithKey("{\"IsRated\":tru"), LoadFailure + "[json.exception.parse_error"},
        {"a stored null", XorWithKey("null"), LoadFailure + "the file holds no record (null)"},
        {"a number out of range", XorWithKey(R"({"SessionCount":4294967296})"),
         LoadFailure + "record.SessionCount: 4294967296 is out of range"},
        {"a value of the wrong type", XorWithKey(R"({"IsRated":"yes"})"), LoadFailure + "record.IsRated"},
        {"another key's cipher", "{\"IsRated\":true}", LoadFailure + "[json.exception.parse_error"},
    };
    std::filesystem::create_directories(saves.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(File(Key), c.content);
        loadCalls.clear();
        const test_support::LogCapture log;
        EXPECT_EQ(LoadWithDefault(Key), SomeRecord(0));
        EXPECT_EQ(loadCalls.size(), 1u);
        // One line of any level, so the success message is absent and the failure is reported
        // once.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Errors(), ElementsAre(StartsWith(c.error)));
        EXPECT_EQ(ReadBytes(File(Key)), c.content);
    }
}

TEST_F(FileSaveDataServiceTest, AMissingRecordIsStoredAsNullAndLoadsAsTheDefault) {
    const test_support::LogCapture log;
    // The type is spelled out because it cannot be deduced from nullptr. The missing record is
    // logged as an error, yet the save counts as done: the callback gets true and the file holds
    // an enciphered null.
    store.Save<AnalyticsData>(Key, nullptr, [this](bool saved) { saveCalls.push_back(saved); });
    EXPECT_THAT(log.Errors(), ElementsAre("Data is NULL"));
    EXPECT_THAT(saveCalls, ElementsAre(true));
    EXPECT_EQ(ReadBytes(File(Key)), XorWithKey("null"));

    EXPECT_EQ(LoadWithDefault(Key), SomeRecord(0));
}

// Only a plain file name is a key: anything else names no file, touches nothing and reads nothing.
TEST_F(FileSaveDataServiceTest, AKeyThatIsNoPlainFileNameIsRefused) {
    std::filesystem::create_directories(saves.Path());
    WriteBytes(dataFolder.Path() / "preferences.json", "{}");
    // A readable record two levels above the saves folder, exactly where the key "../../outside"
    // would lead. A key followed as a path would load it, overwrite it or delete it, and the
    // checks at the end would show that.
    WriteBytes(temp.Path() / "outside", XorWithKey(FreshJson));
    // The last key is given its length, since otherwise the string would end at the zero byte and
    // become the harmless "a".
    const std::string keys[] = {"",    ".",    "..",     "../outside",          "../../outside",
                                "a/b", "a\\b", "/tmp/x", std::string("a\0b", 3)};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        saveCalls.clear();
        loadCalls.clear();
        const test_support::LogCapture log;
        SaveNoting(key, SomeRecord(5));
        EXPECT_THAT(saveCalls, ElementsAre(false));
        // An empty key adds a line of its own before the general failure, hence two errors instead
        // of one.
        if (key.empty()) {
            EXPECT_THAT(log.Errors(), ElementsAre("Key is EMPTY", StartsWith(SaveFailure)));
        } else {
            EXPECT_THAT(log.Errors(),
                        ElementsAre(AllOf(StartsWith(SaveFailure), HasSubstr("not a plain file name"))));
        }

        EXPECT_EQ(LoadWithDefault(key), SomeRecord(0));
        // The log still holds the errors of the save above, so the load is judged by the last
        // line.
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_THAT(log.Errors().back(), StartsWith(LoadFailure));
        EXPECT_FALSE(store.Exists(key));
        store.Delete(key);
    }
    EXPECT_TRUE(Entries(saves.Path()).empty());
    EXPECT_THAT(Entries(dataFolder.Path()), ElementsAre("preferences.json", "saves"));
    EXPECT_THAT(Entries(temp.Path()), ElementsAre("data", "outside"));
    EXPECT_EQ(ReadBytes(temp.Path() / "outside"), XorWithKey(FreshJson));
}

// Writes that fail are failures: the line, callback(false), and the old file whole.
TEST_F(FileSaveDataServiceTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    SaveNoting(Key, SomeRecord(1));
    const std::string old = ReadBytes(File(Key));
    std::filesystem::create_directory(File(std::string(Key) + ".tmp"));  // the temporary file cannot be made
    std::filesystem::create_directory(File("AFolder"));                  // a key that names a folder

    // Three ways to fail: the temporary name is taken by a folder, the key itself is a folder, and
    // a name of 300 characters is longer than common file systems accept (255).
    for (const std::string& key : {std::string(Key), std::string("AFolder"), std::string(300, 'k')}) {
        SCOPED_TRACE(key.substr(0, 20));
        saveCalls.clear();
        const test_support::LogCapture log;
        SaveNoting(key, SomeRecord(2));
        EXPECT_THAT(saveCalls, ElementsAre(false));
        EXPECT_THAT(log.Errors(), ElementsAre(StartsWith(SaveFailure)));
    }
    // The new record goes to a temporary file first, so a failure there leaves the bytes of the
    // first save whole.
    EXPECT_EQ(ReadBytes(File(Key)), old);
    EXPECT_TRUE(std::filesystem::is_directory(File("AFolder")));
}

TEST_F(FileSaveDataServiceTest, WithoutValidSecretsNothingIsCipheredOrTouched) {
    SaveNoting(Key, SomeRecord(1));
    const std::string old = ReadBytes(File(Key));
    const StorageSecrets bad{"too short", Secrets.Password};
    // Absent secrets and malformed ones are treated alike: with the cipher on, both refuse to save
    // and to load.
    for (const StorageSecrets* secrets : {static_cast<const StorageSecrets*>(nullptr), &bad}) {
        FileSaveDataService keyless(saves, secrets, true);
        const test_support::LogCapture log;
        // Starts as true so that false below proves the callback was called.
        bool saved = true;
        keyless.Save(Key, SomeRecord(2), [&](bool result) { saved = result; });
        EXPECT_FALSE(saved);
        EXPECT_EQ(keyless.Load(Key, SomeRecord(0)), SomeRecord(0));
        EXPECT_THAT(log.Errors(), ElementsAre(StartsWith(SaveFailure), StartsWith(LoadFailure)));
        EXPECT_EQ(ReadBytes(File(Key)), old);
    }
}

TEST_F(FileSaveDataServiceTest, AStoreWithoutCipherKeepsThePlainJson) {
    // With the cipher off no secrets are needed, so a null pointer is accepted here although the
    // test above shows it refused with the cipher on.
    FileSaveDataService plain(saves, nullptr, false);
    plain.Save(Key, AnalyticsData{});
    EXPECT_EQ(ReadBytes(File(Key)), FreshJson);
    WriteBytes(File(Key), "\xEF\xBB\xBF" + FreshJson);  // a byte-order mark is skipped
    EXPECT_EQ(plain.Load(Key, SomeRecord(0)), AnalyticsData{});
}

TEST_F(FileSaveDataServiceTest, DeleteRemovesOnlyTheKeysFileAndSaysNothing) {
    SaveNoting(Key, SomeRecord(1));
    SaveNoting("Other", SomeRecord(2));
    std::filesystem::create_directory(File("AFolder"));
    const test_support::LogCapture log;
    // Three outcomes without a log line: a file removed, a key with no file, and a folder, which
    // is left in place.
    store.Delete(Key);
    store.Delete("Missing");
    store.Delete("AFolder");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THAT(Entries(saves.Path()), ElementsAre("AFolder", "Other"));
}

// The callers (the start-up routine) go on: a delete that fails is an error, never a throw.
TEST_F(FileSaveDataServiceTest, ADeleteThatFailsIsLoggedAndReturns) {
    std::filesystem::create_directories(saves.Path());
    const test_support::LogCapture log;
    EXPECT_NO_THROW(store.Delete(std::string(300, 'k')));  // a name longer than the system takes
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cannot delete")));

    // Here the store's folder has the overlong name, so the failure comes from reaching the folder
    // rather than from a single file.
    FileSaveDataService unreachable(saves.Subfolder(std::string(300, 'f')), &Secrets, true);
    EXPECT_NO_THROW(unreachable.DeleteAll());
    // The capture still holds the error from the single delete, so two means that DeleteAll added
    // one.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(FileSaveDataServiceTest, DeleteAllRemovesOnlyTheStoresOwnFiles) {
    EXPECT_NO_THROW(store.DeleteAll());  // no folder yet: nothing to do
    SaveNoting(Key, SomeRecord(1));
    SaveNoting("AnalyticsData@", SomeRecord(2));
    // Leftover temporary files count as the store's own and go with the records.
    WriteBytes(File("Left.tmp"), "a temporary file left by a crash");
    std::filesystem::create_directory(File("Sub"));
    WriteBytes(File("Sub") / "inner", "kept");
    WriteBytes(dataFolder.Path() / "preferences.json", "{}");
    WriteBytes(temp.Path() / "target", "kept");
    // A link is not a regular file of the store: it stays, and the file it points to must not be
    // touched through it.
    std::filesystem::create_symlink(temp.Path() / "target", File("Link"));

    const test_support::LogCapture log;
    store.DeleteAll();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_THAT(Entries(saves.Path()), ElementsAre("Link", "Sub"));
    EXPECT_EQ(ReadBytes(File("Sub") / "inner"), "kept");
    EXPECT_EQ(ReadBytes(temp.Path() / "target"), "kept");
    EXPECT_THAT(Entries(dataFolder.Path()), ElementsAre("preferences.json", "saves"));
}

}  // namespace
}  // namespace persistence_test
