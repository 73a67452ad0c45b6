/*
 * Checks that writing a picture to disk either replaces the target completely or fails without
 * leaving files behind. The tests work in a temporary folder, and list its entries after the write
 * to catch leftovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/PngFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

namespace render = engine::render;
using platform_test::FolderEntries;
using platform_test::ReadFile;
using platform_test::TemporaryFolder;
using platform_test::WriteFile;

// Four bytes a pixel, zeroed and then given full red and alpha: a side of 4 makes 64 bytes.
render::Picture RedSquare(int side) {
    render::Picture picture;
    picture.size = {side, side};
    picture.rgba.resize(static_cast<std::size_t>(side * side) * 4, 0);
    for (std::size_t channel = 0; channel < picture.rgba.size(); channel += 4) {
        picture.rgba[channel] = 255;
        picture.rgba[channel + 3] = 255;
    }
    return picture;
}

TEST(PngFileTest, APictureReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "shot.png";
    // Old content at the target must give way, so the file has to begin with the eight-byte PNG
    // signature.
    WriteFile(file, "an older picture");

    std::string error;
    ASSERT_TRUE(render::WritePng(file, RedSquare(4), error)) << error;
    EXPECT_EQ(ReadFile(file).substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"shot.png"});
}

TEST(PngFileTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    const platform_test::LogCapture log;
    std::string error;

    // The parent folder does not exist, so the write cannot succeed; the failure must reach both
    // the error text and the log.
    EXPECT_FALSE(render::WritePng(folder.Path() / "missing" / "shot.png", RedSquare(2), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());

    render::Picture torn = RedSquare(2);
    // Leaves 15 bytes where a 2x2 picture needs 16, and a size mismatch is refused before any file
    // appears.
    torn.rgba.pop_back();
    EXPECT_FALSE(render::WritePng(folder.Path() / "torn.png", torn, error));
    EXPECT_EQ(error, "the picture has no pixels");
    EXPECT_TRUE(FolderEntries(folder.Path()).empty());
}

}  // namespace
