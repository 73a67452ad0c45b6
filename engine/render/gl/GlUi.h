#pragma once

#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>

#include <epoxy/gl.h>

#include "engine/render/FontAtlas.h"
#include "engine/render/FrameState.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextures.h"

namespace engine::render::gl {

// Draws the interface over the window: quads in their colour (times their picture, if any), texts
// from the font atlas, blended. Without the font the texts are left out (logged once).
class GlUi {
public:
    explicit GlUi(GlTextures& textures);
    ~GlUi();
    GlUi(const GlUi&) = delete;
    GlUi& operator=(const GlUi&) = delete;

    void Draw(const std::vector<UiItem>& items, glm::ivec2 windowSize);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
    };
    enum class Fill { Flat = 0, Glyphs = 1, Picture = 2 };
    void DrawQuads(const std::vector<Vertex>& vertices, const glm::vec4& color, Fill fill);
    void DrawQuad(const UiItem& item, std::vector<Vertex>& vertices);
    // Two triangles of the laid-out rectangle [min, max], placed on the screen by `toScreen`.
    static void AddQuad(std::vector<Vertex>& vertices, const glm::mat3& toScreen, glm::vec2 min,
                        glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);

    GlTextures& _textures;
    GlProgram _program;
    GLuint _vertexArray = 0;
    GLuint _buffer = 0;
    GLuint _atlasTexture = 0;
    std::unique_ptr<FontAtlas> _font;
};

}  // namespace engine::render::gl
