/*
 * Loads textures on first request and keeps them by path, so a later request for the same path
 * reads no file. Failed reads are kept as well, as white fallback textures, so a bad path is read
 * and logged once.
 */
#include "engine/render/TextureLibrary.h"

#include <fstream>
#include <iterator>

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine::render {

const Texture* TextureLibrary::Get(std::string_view path) {
    if (path.empty())
        return nullptr;
    if (const auto found = _textures.find(path); found != _textures.end())
        return found->second.get();
    // The returned pointer is to the texture itself, not to the map's entry, so adding more
    // textures does not move it.
    return _textures.emplace(std::string(path), Read(path)).first->second.get();
}

std::filesystem::path TextureLibrary::PngFile(std::string_view path) const {
    return _assetRoot / "Resources" / (std::string(path) + ".png");
}

std::unique_ptr<Texture> TextureLibrary::Read(std::string_view path) {
    auto texture = std::make_unique<Texture>();
    texture->path = std::string(path);
    const std::filesystem::path file = PngFile(path);
    ++_filesRead;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading a stream that failed to open yields no bytes, so testing afterwards is enough.
    if (!in.is_open()) {
        Log::Error("render: " + file.string() + ": missing; drawn in its plain colour");
        texture->fallback = true;
        return texture;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count and is
    // not used.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("render: " + file.string() + ": not a picture (" + stbi_failure_reason() +
                   "); drawn in its plain colour");
        texture->fallback = true;
        return texture;
    }
    texture->size = {width, height};
    // Copied before the decoder's buffer is freed; 64 by 32 pixels make 8192 bytes.
    texture->rgba.assign(pixels,
                         pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine::render
