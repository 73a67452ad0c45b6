/*
 * Uploads textures on first use and binds them to a unit with a repeating or clamping sampler. The
 * cache is keyed by the Texture's address, so a texture must stay in place, and later changes to
 * its pixels are not picked up.
 */
#include "engine/render/gl/GlTextures.h"

namespace engine::render::gl {
namespace {

// A sampler overrides the texture's own settings, so one upload serves both wrap modes.
GLuint MakeSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

}  // namespace

GlTextures::GlTextures() : _repeat(MakeSampler(GL_REPEAT)), _clamp(MakeSampler(GL_CLAMP_TO_EDGE)) {}

GlTextures::~GlTextures() {
    for (const auto& [texture, name] : _uploaded)
        glDeleteTextures(1, &name);
    glDeleteSamplers(1, &_repeat);
    glDeleteSamplers(1, &_clamp);
}

void GlTextures::Bind(const Texture& texture, GLenum unit, Wrap wrap) {
    auto found = _uploaded.find(&texture);
    if (found == _uploaded.end())
        found = _uploaded.emplace(&texture, Upload(texture)).first;
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, found->second);
    // Samplers take a plain index: GL_TEXTURE0 + 2 becomes 2.
    glBindSampler(unit - GL_TEXTURE0, wrap == Wrap::Repeat ? _repeat : _clamp);
}

GLuint GlTextures::Upload(const Texture& texture) const {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top: v = 0 is the picture's top row, which the shaders allow for.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size.x, texture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rgba.data());
    // The samplers' minifying filter reads mipmaps, and the texture would be incomplete without
    // them.
    glGenerateMipmap(GL_TEXTURE_2D);
    return name;
}

}  // namespace engine::render::gl
