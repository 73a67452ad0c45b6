/*
 * Follows a picture from a PNG on disk to the items collected for drawing. The fixture writes a
 * one-pixel white file into a temporary assets folder, components name it by path, and
 * CollectInterface looks the path up in the texture library.
 */
#include <gtest/gtest.h>

#include "engine/render/PngFile.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiCollector.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

namespace render = engine::render;
namespace ui = engine::ui;

class PictureTest : public ui_test::UiFixture {
protected:
    // Declared before library, which is built from its path.
    platform_test::TemporaryFolder assets;
    render::TextureLibrary library{assets.Path()};

    PictureTest() {
        // The folders are made first so that the file has somewhere to go.
        std::filesystem::create_directories(assets.Path() / "Resources" / "Icons");
        std::string error;
        EXPECT_TRUE(
            render::WritePng(library.PngFile("Icons/Interact"), {{1, 1}, {255, 255, 255, 255}}, error));
    }
};

TEST_F(PictureTest, ImagesAndRawImagesCarryTheirPicturesTintedAndCut) {
    ui::Image& bar = ImageAt("Bar", canvas);
    bar.SetSprite("Icons/Interact");
    bar.SetColor({1, 0, 0, 0.5f});
    bar.SetFillAmount(0.25f);
    ui::RawImage& screen = Element("Screen", canvas, {200, 0}).GetGameObject().AddComponent<ui::RawImage>();
    screen.SetTexture("Icons/Interact");
    screen.SetUvRect(ui::Rect{{0.5f, 0.0f}, {0.5f, 1.0f}});
    ImageAt("Plain", canvas);

    // Items come in the order the elements were created, which the indexes below rely on.
    const std::vector<render::UiItem> items = render::CollectInterface(engine.GetWorld(), &library);
    ASSERT_EQ(items.size(), 3u);
    ASSERT_NE(items[0].texture, nullptr);
    EXPECT_EQ(items[0].texture->path, "Icons/Interact");
    EXPECT_EQ(items[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(items[0].fill, 0.25f);
    ASSERT_NE(items[1].texture, nullptr);
    EXPECT_EQ(items[1].texture, items[0].texture) << "one picture per path";
    // Offset first, then size: the right half of the picture at full height.
    EXPECT_EQ(items[1].uvRect, glm::vec4(0.5f, 0.0f, 0.5f, 1.0f));
    // An image that names no picture has no texture, even with a library at hand.
    EXPECT_EQ(items[2].texture, nullptr);
}

}  // namespace
