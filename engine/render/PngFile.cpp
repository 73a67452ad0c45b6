#include "engine/render/PngFile.h"

#include <system_error>

#include <stb_image_write.h>

namespace engine::render {

bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string& error) {
    const auto pixelCount =
        static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y);
    if (picture.size.x <= 0 || picture.size.y <= 0 || picture.rgba.size() != pixelCount * 4) {
        error = "the picture has no pixels";
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!stbi_write_png(temporary.c_str(), picture.size.x, picture.size.y, 4, picture.rgba.data(),
                        picture.size.x * 4)) {
        error = "cannot write '" + temporary.string() + "'";
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(temporary, file, failure);
    if (failure) {
        std::filesystem::remove(temporary, failure);
        error = "cannot move the picture to '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace engine::render
