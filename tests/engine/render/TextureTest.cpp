/*
 * Follows a picture from a PNG file on disk to the items of a drawn frame. The first tests ask a
 * texture library directly and check its caching and its fallback. The frame test instead goes
 * through the render module, which finds pictures by way of the engine's Resources service and
 * counts its own file reads. The last test leaves pictures aside and checks how a renderer's
 * emission reaches the frame.
 */
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureLibrary.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

namespace render = engine::render;
using platform_test::LogCapture;
using platform_test::TemporaryFolder;

// An asset root with one 2 by 1 picture, "Textures/Wood": a red pixel and a half-clear blue one.
class TextureTest : public render_test::RenderFixture {
protected:
    // Declared before `resources` and `library` because both are built from its path.
    TemporaryFolder assets;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{assets.Path(), types};
    render::TextureLibrary library{assets.Path()};

    TextureTest() {
        std::filesystem::create_directories(assets.Path() / "Resources" / "Textures");
        // Four bytes per pixel in RGBA order, so 2 by 1 pixels need 8 bytes.
        render::Picture picture{{2, 1}, {255, 0, 0, 255, 0, 0, 255, 128}};
        std::string error;
        // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(render::WritePng(library.PngFile("Textures/Wood"), picture, error)) << error;
    }
};

TEST_F(TextureTest, APictureIsReadOncePerPath) {
    const render::Texture* wood = library.Get("Textures/Wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->size, glm::ivec2(2, 1));
    EXPECT_EQ(wood->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_FALSE(wood->fallback);
    // The same pointer comes back, not merely an equal texture, and the read count stays at 1.
    EXPECT_EQ(library.Get("Textures/Wood"), wood);
    EXPECT_EQ(library.FilesRead(), 1);
    EXPECT_EQ(library.Get(""), nullptr);
}

TEST_F(TextureTest, AMissingOrBrokenPictureLogsOnceAndFallsBackToPlainWhite) {
    platform_test::WriteFile(library.PngFile("Textures/Broken"), "not a png at all");
    for (const char* path : {"Textures/Missing", "Textures/Broken"}) {
        // A fresh capture for each path, so the single error expected below covers both Get calls
        // for that path and no others.
        LogCapture log;
        const render::Texture* texture = library.Get(path);
        library.Get(path);
        ASSERT_EQ(log.Errors().size(), 1u) << path;
        EXPECT_NE(log.Errors()[0].find(library.PngFile(path).string()), std::string::npos) << log.Errors()[0];
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(texture->fallback);
        EXPECT_EQ(texture->path, path);
        EXPECT_EQ(texture->size, glm::ivec2(1, 1));
        EXPECT_EQ(texture->rgba, (std::vector<std::uint8_t>{255, 255, 255, 255}));
    }
}

TEST_F(TextureTest, TheFrameCarriesAMeshesPictureAndItsTilingThroughTheEnginesResources) {
    render::MeshRenderer& floor = AddMesh("Floor", {0, 0, -5});
    floor.texture = "Textures/Wood";
    floor.textureScale = {2, 3};
    floor.textureTiling = render::TextureTiling::PerFace;
    AddMesh("Plain", {1, 0, -5});

    EXPECT_EQ(Frame().cameras[0].items.at(0).surface.texture, nullptr) << "no resources, no pictures";
    // The module already exists and has drawn a frame by now, so it has to pick the service up on
    // a later frame.
    engine.SetService<engine::data::Resources>(&resources);
    const render::CameraView& view = Frame().cameras.at(0);
    ASSERT_EQ(view.items.size(), 2u);
    const render::SurfaceTexture& surface = view.items[0].surface;
    ASSERT_NE(surface.texture, nullptr);
    EXPECT_EQ(surface.texture->path, "Textures/Wood");
    EXPECT_EQ(surface.scale, glm::vec2(2, 3));
    EXPECT_TRUE(surface.perFace);
    EXPECT_EQ(view.items[1].surface.texture, nullptr);
    Frame();
    // Two frames have been drawn with the picture, yet it was read once. This counter belongs to
    // the module's library, not to the fixture's `library`.
    EXPECT_EQ(module->Textures()->FilesRead(), 1);
}

TEST_F(TextureTest, AnEmissionOverrideLightsOneRendererAndLeavesItsNeighboursAlone) {
    render::MeshRenderer& garland = AddMesh("Garland", {0, 0, -5});
    render::MeshRenderer& neighbour = AddMesh("Neighbour", {1, 0, -5});
    neighbour.emission = {0, 0, 0.5f, 1};
    garland.SetEmissionOverride({1, 0.8f, 0.2f, 1});
    // Draws a new frame on each call and returns the two emissions as copies, garland first.
    const auto emissions = [&] {
        const render::CameraView& view = Frame().cameras.at(0);
        return std::make_pair(view.items.at(0).emission, view.items.at(1).emission);
    };
    EXPECT_EQ(emissions(), std::make_pair(glm::vec3(1, 0.8f, 0.2f), glm::vec3(0, 0, 0.5f)));
    // The override is kept apart from `emission`, so clearing it brings back the untouched black
    // seen in the next check.
    EXPECT_EQ(garland.emission, glm::vec4(0, 0, 0, 1)) << "the shared value stays";
    garland.ClearEmissionOverride();
    EXPECT_EQ(emissions(), std::make_pair(glm::vec3(0), glm::vec3(0, 0, 0.5f)));
}

}  // namespace
