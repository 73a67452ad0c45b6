/*
 * Owns the offscreen framebuffer with its colour texture and depth-stencil buffer. Bind makes them
 * when first used or when the size changes, and otherwise just binds them; BlitTo then copies the
 * colour to the window. The GL context must still be current on destruction.
 */
#include "engine/render/gl/GlSceneTarget.h"

#include <stdexcept>

namespace engine::render::gl {

void GlSceneTarget::Bind(glm::ivec2 size) {
    if (size != _size || _framebuffer == 0) {
        Release();
        _size = size;
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        // The null data reserves storage with undefined contents, so the caller clears after
        // binding.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenRenderbuffers(1, &_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the offscreen scene target is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The viewport does not follow the framebuffer, so it is set on each bind.
    glViewport(0, 0, size.x, size.y);
}

void GlSceneTarget::BlitTo(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; only a real stretch is smoothed.
    const GLenum filter = _size == windowSize ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSceneTarget::Release() {
    if (_framebuffer)
        glDeleteFramebuffers(1, &_framebuffer);
    if (_depthStencil)
        glDeleteRenderbuffers(1, &_depthStencil);
    if (_color)
        glDeleteTextures(1, &_color);
    // Zeroed names make a second call harmless and tell Bind to build again.
    _framebuffer = _depthStencil = _color = 0;
}

}  // namespace engine::render::gl
