/*
 * Checks that a file is replaced as a whole or left alone, with no temporary file remaining in
 * either case. WriteFileAtomically answers with a bool and logs its failure, while
 * TryWriteFileAtomically returns the reason, or nullopt on success, and logs nothing. The tests
 * list the folder after writing, because a leftover would show there and not in the file's
 * contents.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using engine::platform::Durability;
using engine::platform::TryWriteFileAtomically;
using engine::platform::WriteFileAtomically;
using platform_test::FolderEntries;
using platform_test::LogCapture;
using platform_test::ReadFile;
using platform_test::TemporaryFolder;
using platform_test::WriteFile;

TEST(AtomicFile, ReplacesTheFileAndOverwritesAStaleTemporaryFile) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "record";
    WriteFile(file, "old contents that are longer");
    WriteFile(folder.Path() / "record.tmp", "left by a crash");

    // The length 9 is given because the text holds a nul; without it the string would end after
    // "new".
    EXPECT_TRUE(WriteFileAtomically(file, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadFile(file), std::string("new\0bytes", 9));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"record"});

    WriteFile(folder.Path() / "record.tmp", "left by a crash");
    EXPECT_EQ(TryWriteFileAtomically(file, "synced", Durability::Synced), std::nullopt);
    EXPECT_EQ(ReadFile(file), "synced");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"record"});
}

TEST(AtomicFile, AFailureIsOneErrorAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "a folder");
    WriteFile(folder.Path() / "a folder" / "inside", "kept");

    // Two ways to fail: the first target has no parent folder, the second is itself a folder with
    // something in it, which a file cannot replace.
    for (const auto& target : {folder.Path() / "missing" / "record", folder.Path() / "a folder"}) {
        SCOPED_TRACE(target.string());
        // A fresh capture for each target keeps the count at one error per failure.
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomically(target, "contents"));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(target.string()), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"a folder"});
    }
    EXPECT_EQ(ReadFile(folder.Path() / "a folder" / "inside"), "kept");
}

TEST(AtomicFile, TheQuietFormGivesTheReasonAndLogsNothing) {
    TemporaryFolder folder;
    const auto target = folder.Path() / "missing" / "record";
    LogCapture log;
    const auto failure = TryWriteFileAtomically(target, "contents", Durability::Synced);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find(target.string()), std::string::npos) << *failure;
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

}  // namespace
