#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A texture drawn in the rectangle through a window of it, the uv rectangle, in texture units: the
// whole texture is (0, 0) sized (1, 1); moving the window scrolls the picture.
class RawImage final : public Graphic {
public:
    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    Rect UvRect() const { return Rect{{_uvRect.x, _uvRect.y}, {_uvRect.z, _uvRect.w}}; }
    void SetUvRect(const Rect& uvRect) {
        _uvRect = {uvRect.min.x, uvRect.min.y, uvRect.size.x, uvRect.size.y};
    }

    // "uvRect" is [x, y, width, height].
    static void Describe(data::Fields<RawImage>& fields) {
        DescribeGraphic(fields);
        fields.Add("texture", &RawImage::_texture).Add("uvRect", &RawImage::_uvRect);
    }

private:
    std::string _texture;
    glm::vec4 _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
