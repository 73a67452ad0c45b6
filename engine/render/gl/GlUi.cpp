/*
 * Draws interface items in list order, each with its own draw call, so later items blend over
 * earlier ones. Construction records the vertex layout and uploads the font atlas; Draw sets the
 * blending, program and bindings once, and the quad helpers rely on that state while they build
 * and send vertices. One vertex vector and one GL buffer are refilled for each item drawn.
 * Pictures get a texture unit of their own, so the atlas can stay bound to unit 0. Construction,
 * drawing and destruction need a current GL context.
 */
#include "engine/render/gl/GlUi.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/gl/Shaders.h"

namespace engine::render::gl {

// Only a reference to the textures is kept, so they must outlive this object.
GlUi::GlUi(GlTextures& textures) : _textures(textures), _program(kUiVertexShader, kUiFragmentShader) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    // Bound before the attribute pointers are set, because each pointer records the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);

    std::string error;
    _font = FontAtlas::Load(FontAtlas::kDefaultFont, error);
    // After a failure both the font and the atlas texture stay empty; Draw then skips texts but
    // still draws quads.
    if (!_font) {
        Log::Error("render: " + error + "; interface texts are not drawn");
        return;
    }
    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Coverage is one byte per texel with no padding between rows, whereas GL expects rows aligned
    // to 4 bytes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, _font->Coverage().data());
    // Only level 0 is uploaded; the default minifying filter wants mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlUi::~GlUi() {
    if (_atlasTexture)
        glDeleteTextures(1, &_atlasTexture);
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlUi::AddQuad(std::vector<Vertex>& vertices, const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max,
                   glm::vec2 uvMin, glm::vec2 uvMax) {
    // The third component of 1 lets the matrix's translation apply. Corners are transformed one by
    // one, so a rotated or skewed rectangle keeps its shape.
    const auto shown = [&](float x, float y) { return glm::vec2(toScreen * glm::vec3(x, y, 1.0f)); };
    // The atlas's v runs down while screen y runs up.
    const Vertex lowLeft{shown(min.x, min.y), {uvMin.x, uvMax.y}};
    const Vertex lowRight{shown(max.x, min.y), uvMax};
    const Vertex highRight{shown(max.x, max.y), {uvMax.x, uvMin.y}};
    const Vertex highLeft{shown(min.x, max.y), uvMin};
    // Both triangles share the diagonal from low left to high right.
    for (const Vertex& vertex : {lowLeft, lowRight, highRight, lowLeft, highRight, highLeft})
        vertices.push_back(vertex);
}

// Expects Draw to have put the program in use and bound the vertex array and buffer. The number
// behind `fill` is what the fragment shader compares with, so the two must change together.
void GlUi::DrawQuads(const std::vector<Vertex>& vertices, const glm::vec4& color, Fill fill) {
    if (vertices.empty())
        return;
    _program.Set("color", color);
    _program.Set("textured", static_cast<int>(fill));
    // Fresh storage for each call, so vertices of an earlier draw still in flight are not
    // overwritten.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// The fill cuts the picture as it cuts the rectangle, from the left.
void GlUi::DrawQuad(const UiItem& item, std::vector<Vertex>& vertices) {
    // A width of 200 with a fill of 0.25 draws 50 units, starting at the same left edge.
    const glm::vec2 size{item.size.x * item.fill, item.size.y};
    if (!item.texture) {
        AddQuad(vertices, item.toScreen, item.min, item.min + size, glm::vec2(0.0f), glm::vec2(0.0f));
        DrawQuads(vertices, item.color, Fill::Flat);
        return;
    }
    // The uv rectangle counts from the bottom left; the picture's rows run from the top.
    const glm::vec4 uv = item.uvRect;
    // Turning v over swaps the ends: a uvRect of (0, 0.5, 1, 0.5), the upper half, gives v from 0
    // to 0.5. With a fill of 0.5, u stops at 0.5, so the picture is cut, not squeezed.
    const glm::vec2 uvMin{uv.x, 1.0f - (uv.y + uv.w)};
    const glm::vec2 uvMax{uv.x + uv.z * item.fill, 1.0f - uv.y};
    AddQuad(vertices, item.toScreen, item.min, item.min + size, uvMin, uvMax);
    _textures.Bind(*item.texture, GL_TEXTURE0 + kPictureUnit, GlTextures::Wrap::Clamp);
    DrawQuads(vertices, item.color, Fill::Picture);
}

void GlUi::Draw(const std::vector<UiItem>& items, glm::ivec2 windowSize) {
    if (items.empty())
        return;
    glViewport(0, 0, windowSize.x, windowSize.y);
    // List order alone decides what covers what, and a mirrored item, whose winding is reversed,
    // must not be culled.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    _program.Set("windowSize", glm::vec2(windowSize));
    // Samplers take texture unit numbers, not texture names.
    _program.Set("atlas", 0);
    _program.Set("picture", kPictureUnit);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    std::vector<Vertex> vertices;
    for (const UiItem& item : items) {
        if (item.color.a <= 0.0f)
            continue;
        vertices.clear();
        if (item.kind == UiItem::Kind::Quad) {
            DrawQuad(item, vertices);
        } else if (_font) {
            // All glyphs of a text go into one draw call; a layout without glyphs ends in the
            // empty check of DrawQuads.
            for (const GlyphQuad& glyph :
                 _font->Layout(item.text, item.fontPixels, item.min, item.size, item.textAlign))
                AddQuad(vertices, item.toScreen, glyph.min, glyph.max, glyph.uvMin, glyph.uvMax);
            DrawQuads(vertices, item.color, Fill::Glyphs);
        }
    }
    // Depth test, culling and stencil test stay off, so a later pass that needs them must enable
    // them itself.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::render::gl
