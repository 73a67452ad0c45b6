/*
 * Checks a store of typed preferences kept in one JSON file. A test usually changes one store and
 * then opens a second on the same file, which shows what reached the disk and not just what the
 * first holds in memory. Other tests feed it damaged files, values it cannot write, and a location
 * where writing fails. Errors are counted through a log capture, and where it is created decides
 * which calls are counted.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using engine::platform::PreferenceStore;
using platform_test::FolderEntries;
using platform_test::LogCapture;
using platform_test::ReadFile;
using platform_test::TemporaryFolder;
using platform_test::WriteFile;

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _folder.Path() / PreferenceStore::kFileName; }

    TemporaryFolder _folder;
};

// Keys are text, never paths: separators, dots and the empty key are ordinary keys.
const std::vector<std::pair<std::string, int>> kInts = {
    {"level", 1},
    {"", -7},
    {"lowest", std::numeric_limits<int>::min()},
    {"highest", std::numeric_limits<int>::max()},
    {"../../outside/of/the/folder", 42},
};
// The tenth and the third have no exact binary form, and the last entries are the ends of the
// float range, so too few written digits would change a value.
const std::vector<std::pair<std::string, float>> kFloats = {
    {"volume", 0.5f},
    {"tenth", 0.1f},
    {"third", 1.0f / 3.0f},
    {"negative zero", -0.0f},
    {"smallest", std::numeric_limits<float>::denorm_min()},
    {"largest", std::numeric_limits<float>::max()},
};
// The explicit length keeps the nul and the letter after it; a plain literal would end at "a".
const std::vector<std::pair<std::string, std::string>> kStrings = {
    {"empty", ""},
    {"ключ 鍵", "ünïcödé 日本語"},
    {"a/b.json", "quote \" backslash \\ newline \n tab \t"},
    {"with nul", std::string("a\0b", 3)},
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesANewStoreOnTheSameFile) {
    {
        // The inner scope destroys this store before the file is opened again, so the values below
        // can come just from the file.
        PreferenceStore store(File());
        for (const auto& [key, value] : kInts)
            store.SetInt(key, value);
        for (const auto& [key, value] : kFloats)
            store.SetFloat(key, value);
        for (const auto& [key, value] : kStrings)
            store.SetString(key, value);
    }

    // Created before the store is reopened, so a complaint while loading is counted too.
    LogCapture log;
    const PreferenceStore reopened(File());
    // The default 9 is none of the stored numbers, so a lost key cannot pass as a found one.
    for (const auto& [key, value] : kInts)
        EXPECT_EQ(reopened.GetInt(key, 9), value) << key;
    for (const auto& [key, value] : kFloats) {
        // Bit for bit, so -0 stays -0 and no digit is lost on the way through the text.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat(key, 9.0f)),
                  std::bit_cast<std::uint32_t>(value))
            << key;
    }
    for (const auto& [key, value] : kStrings)
        EXPECT_EQ(reopened.GetString(key, "default"), value) << key;
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(FolderEntries(_folder.Path()), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferenceStoreTest, ReadingAKeyAsAnotherKindGivesTheDefault) {
    PreferenceStore store(File());
    store.SetInt("int", 3);
    store.SetFloat("float", 0.75f);
    store.SetString("string", "text");

    // Kinds are not converted, not even between numbers: the float 0.75 read as an int gives -1,
    // not 0.
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_EQ(store.GetString("float", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_TRUE(store.HasKey("int") && store.HasKey("float") && store.HasKey("string"));
    EXPECT_FALSE(store.HasKey("missing"));

    // A new value replaces the kind, in memory and in the file.
    store.SetString("int", "now text");
    const PreferenceStore reopened(File());
    // A key holds one value of one kind, so the earlier integer 3 is gone and the default comes
    // back.
    EXPECT_EQ(reopened.GetInt("int", -1), -1);
    EXPECT_EQ(reopened.GetString("int"), "now text");
}

TEST_F(PreferenceStoreTest, EveryChangeIsOnDiskWithoutASave) {
    PreferenceStore store(File());
    store.SetInt("flag", 1);
    store.SetFloat("speed", 1.5f);
    // A second store reads the file while the first is still open, so the value was written by
    // SetInt itself and not on destruction.
    EXPECT_EQ(PreferenceStore(File()).GetInt("flag"), 1);

    store.DeleteKey("flag");
    const PreferenceStore afterDelete(File());
    EXPECT_FALSE(afterDelete.HasKey("flag"));
    EXPECT_EQ(afterDelete.GetFloat("speed"), 1.5f);

    store.DeleteAll();
    EXPECT_FALSE(PreferenceStore(File()).HasKey("speed"));
    // Deleting all keys leaves the file in place, without entries.
    EXPECT_EQ(FolderEntries(_folder.Path()), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferenceStoreTest, AnUnusableFileIsOneErrorAndIsKeptUntilTheFirstChange) {
    // A usable file is an object whose entries each hold one kind and a fitting value, such as
    // {"level": {"int": 1}}. 4294967296 is 2^32, too big for an int; 1e300 fits a double but not a
    // float; 3.40282357e38 lies just far enough above the largest float to round to infinity.
    const std::vector<std::string> unusable = {
        "",
        "{\"level\": {\"int\": 1},",
        "[1, 2]",
        "{\"bare\": 3}",
        "{\"two kinds\": {\"int\": 1, \"float\": 2}}",
        "{\"unknown kind\": {\"double\": 1}}",
        "{\"text as int\": {\"int\": \"1\"}}",
        "{\"fraction as int\": {\"int\": 1.5}}",
        "{\"beyond 32 bits\": {\"int\": 4294967296}}",
        "{\"beyond float\": {\"float\": 1e300}}",
        "{\"beyond double\": {\"float\": 1e400}}",
        "{\"rounds to infinity\": {\"float\": 3.40282357e38}}",
        "{\"number as string\": {\"string\": 1}}",
    };
    for (const std::string& contents : unusable) {
        SCOPED_TRACE(contents);
        // Overwrites the good file left by the round before, so each round starts from unusable
        // contents.
        WriteFile(File(), contents);
        {
            LogCapture log;
            PreferenceStore store(File());
            ASSERT_EQ(log.Errors().size(), 1u);
            EXPECT_NE(log.Errors()[0].find(File().string()), std::string::npos) << log.Errors()[0];
            // Nothing is taken from a damaged file, not even the "level" entry that the cut-off
            // text still shows.
            EXPECT_FALSE(store.HasKey("level"));
            EXPECT_EQ(store.GetInt("level", 7), 7);
            store.DeleteKey("level");  // nothing to delete, so nothing written
            EXPECT_EQ(ReadFile(File()), contents);

            // The first real change moves the unusable file to the ".bad" name and writes a new
            // one. The checks below find both, with ".bad" holding this round's contents.
            store.SetInt("level", 2);
        }
        LogCapture log;
        const PreferenceStore reopened(File());
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(reopened.GetInt("level"), 2);
        EXPECT_EQ(ReadFile(_folder.Path() / "preferences.json.bad"), contents);
    }
}

TEST_F(PreferenceStoreTest, ValuesTheFileCannotHoldAreRefusedAndTheStoreStaysReadable) {
    PreferenceStore store(File());
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "kept");

    LogCapture log;
    // JSON has no notation for NaN or infinity, so these two could not be read back from the file.
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("volume", std::numeric_limits<float>::infinity());
    // The byte 0xff does not occur in UTF-8. In the next call the key is at fault: 0xc3 starts a
    // two-byte character, but "(" cannot continue it.
    store.SetString("name", "\xff\xfe not UTF-8");
    store.SetInt("\xc3(", 1);
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "kept");

    const PreferenceStore reopened(File());
    // Still four: opening the file again adds no error, so the refused calls did not damage it.
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "kept");
}

TEST_F(PreferenceStoreTest, AFailedWriteIsLoggedAndTheValueHoldsForTheRun) {
    // Opened before the capture starts, so the single error counted below belongs to the write.
    PreferenceStore store(_folder.Path() / "missing folder" / PreferenceStore::kFileName);
    LogCapture log;
    store.SetInt("counter", 3);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The value is kept in memory although its write failed, so it can be read from this store but
    // is not on disk.
    EXPECT_EQ(store.GetInt("counter"), 3);
}

}  // namespace
