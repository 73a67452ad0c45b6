#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace engine::render::gl {

// Each picture uploaded once, on first use, with mipmaps; bound with a repeating sampler for meshes
// or a clamping one for the interface, so one upload serves both.
class GlTextures {
public:
    enum class Wrap { Repeat, Clamp };

    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void Bind(const Texture& texture, GLenum unit, Wrap wrap);

private:
    GLuint Upload(const Texture& texture) const;

    std::unordered_map<const Texture*, GLuint> _uploaded;
    GLuint _repeat = 0;
    GLuint _clamp = 0;
};

}  // namespace engine::render::gl
