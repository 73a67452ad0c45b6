/*
 * Encodes a picture to PNG in memory first and touches the disk only once the encoding has
 * succeeded, so a failed encode leaves the file alone. The error text is written only on failure.
 */
#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include "engine/platform/AtomicFile.h"

namespace engine::render {
namespace {

// The encoder's write callback: it appends, so the output comes out whole even when delivered in
// several pieces.
void AppendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string& error) {
    const auto pixelCount =
        static_cast<std::size_t>(picture.size.x) * static_cast<std::size_t>(picture.size.y);
    // A negative side would wrap to a huge unsigned count, so the sides are tested before the
    // count is used.
    if (picture.size.x <= 0 || picture.size.y <= 0 || picture.rgba.size() != pixelCount * 4) {
        error = "the picture has no pixels";
        return false;
    }
    std::string encoded;
    if (!stbi_write_png_to_func(AppendTo, &encoded, picture.size.x, picture.size.y, 4, picture.rgba.data(),
                                picture.size.x * 4)) {
        error = "cannot encode the picture as a PNG";
        return false;
    }
    // The atomic writer logs the reason it failed and leaves no temporary file behind.
    if (!platform::WriteFileAtomically(file, encoded)) {
        error = "cannot write '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace engine::render
