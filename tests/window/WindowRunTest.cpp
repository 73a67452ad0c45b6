// The window build run as a player would run it, under a virtual X display with Mesa's software
// renderer. The level gets meshes, a camera and a sun in a copy of the assets, so the picture has
// known colours at known places.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "tests/window/PictureAssets.h"

namespace window_test {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

using GameRun = test_support::ProgramRun;

// Mesa's driver keeps allocations until exit, which the leak checker would report as the game's.
GameRun RunGame(const std::string& environment, const std::string& arguments, const fs::path& folder) {
    return test_support::RunProgram(LATCHKEY_PROGRAM, arguments, folder,
                                    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + environment);
}

// A data folder whose installation has answered the advert consent, so that its dialog does not stand
// over the picture.
std::string ConsentedDataDir(const fs::path& folder) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "preferences.json") << R"({"AdMediation_Consent": {"int": 1}})";
    return data.string();
}

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    3];
    }
};

Png ReadPng(const fs::path& file) {
    Png png;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
    if (pixels) {
        png.rgb.assign(
            pixels, pixels + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 3);
        stbi_image_free(pixels);
    }
    return png;
}

TEST(WindowRunTest, AScreenshotOfTheLevelShowsTheLitFloorUnderTheSky) {
    const test_support::TempFolder folder;
    const fs::path assets = window_test::PictureAssets(LATCHKEY_ASSET_SOURCE, folder.Path());
    const fs::path picture = folder.Path() / "out.png";
    const GameRun run = RunGame(
        "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24'",
        "--assets '" + assets.string() + "' --data-dir '" + ConsentedDataDir(folder.Path()) +
            "' --start-level Active_Level --screenshot '" + picture.string() + "' --screenshot-frame 200",
        folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("screenshot of frame 200 written"));

    const Png png = ReadPng(picture);
    ASSERT_EQ(png.width, 1280) << run.output;
    ASSERT_EQ(png.height, 720);
    std::set<int> colours;
    for (int y = 0; y < png.height; y += 8) {
        for (int x = 0; x < png.width; x += 8) {
            const unsigned char* pixel = png.At(x, y);
            colours.insert(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
    }
    EXPECT_GT(colours.size(), 10u) << "the picture is nearly blank";

    // The player stands on the floor looking north: the bottom middle of the picture is floor.
    const unsigned char* floor = png.At(640, 700);
    EXPECT_GT(floor[2], 2 * floor[0]) << "floor pixel " << +floor[0] << " " << +floor[1] << " " << +floor[2];
    EXPECT_GT(floor[2], floor[1]);
    EXPECT_GT(floor[2], 60);
    // Above the walls the camera clears to the sky colour of the render settings.
    const unsigned char* sky = png.At(640, 10);
    EXPECT_NEAR(sky[0], 82, 3);
    EXPECT_NEAR(sky[1], 102, 3);
    EXPECT_NEAR(sky[2], 128, 3);
}

TEST(WindowRunTest, WithTouchControlsTheStickAndButtonsAreDrawnOverTheLevel) {
    const test_support::TempFolder folder;
    const fs::path assets = window_test::PictureAssets(LATCHKEY_ASSET_SOURCE, folder.Path());
    window_test::AddTouchControls(assets);
    const fs::path picture = folder.Path() / "out.png";
    const GameRun run =
        RunGame("LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24'",
                "--assets '" + assets.string() + "' --data-dir '" + ConsentedDataDir(folder.Path()) +
                    "' --touch-controls --start-level Active_Level --screenshot '" + picture.string() +
                    "' --screenshot-frame 200",
                folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("touch controls on"));
    const Png png = ReadPng(picture);
    ASSERT_EQ(png.width, 1280) << run.output;
    // At 1280 x 720 the interface is two thirds of its size: the stick's knob is centred on (187, 547)
    // from the top left, a pale disc over the blue floor.
    const unsigned char* knob = png.At(187, 547);
    EXPECT_GT(knob[0], 120) << "knob pixel " << +knob[0] << " " << +knob[1] << " " << +knob[2];
    const unsigned char* floor = png.At(640, 700);
    EXPECT_LT(floor[0], 60) << "the floor beside it stays blue";
}

TEST(WindowRunTest, WithoutADisplayTheGameSaysHowToRunHeadless) {
    const test_support::TempFolder folder;
    const GameRun run =
        RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 5", folder.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("cannot open a window"));
    EXPECT_THAT(run.output, HasSubstr("--headless"));
}

TEST(WindowRunTest, AScreenshotWithHeadlessIsRefused) {
    const test_support::TempFolder folder;
    const GameRun run = RunGame("", "--headless --screenshot out.png", folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("--screenshot"));
}

}  // namespace
}  // namespace window_test
