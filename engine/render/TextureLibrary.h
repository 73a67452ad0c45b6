#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine::render {

// Pictures by resource path, each file read once: "Icons/Interact" is Resources/Icons/Interact.png
// under the asset root. A missing or broken file logs one error naming it and gives the plain
// fallback. Textures stay where they are for the library's life, so frames may point at them.
class TextureLibrary {
public:
    explicit TextureLibrary(std::filesystem::path assetRoot) : _assetRoot(std::move(assetRoot)) {}

    // Null for an empty path (nothing to show); never null otherwise.
    const Texture* Get(std::string_view path);
    std::filesystem::path PngFile(std::string_view path) const;
    int FilesRead() const { return _filesRead; }

private:
    std::unique_ptr<Texture> Read(std::string_view path);

    std::filesystem::path _assetRoot;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> _textures;
    int _filesRead = 0;
};

}  // namespace engine::render
