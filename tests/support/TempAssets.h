/*
 * Makes a uniquely named folder, writes files into it and deletes the tree at the end. Resource,
 * Scene and the three-argument Write only put a path together; the two-argument Write does the
 * work for them all.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// A throwaway assets folder (Resources/ and Scenes/) that a test fills with small files.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "latchkey-assets-XXXXXX").string();
        // Replaces the six X's in the string itself, so `pattern` holds the real name afterwards.
        // A throw here leaves nothing to remove, as the destructor does not run.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        _root = pattern;
    }
    ~TempAssets() {
        std::error_code ignored;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // "UI/Panel" is Resources/UI/Panel.json.
    void Resource(std::string_view path, std::string_view text) const {
        Write("Resources/" + std::string(path) + ".json", text);
    }
    void Scene(std::string_view name, std::string_view text) const {
        Write("Scenes/" + std::string(name) + ".json", text);
    }
    // Any file below the folder.
    std::filesystem::path Write(const std::string& relative, std::string_view bytes) const {
        // `relative` must not start with a slash: joining an absolute path would discard the root.
        const std::filesystem::path file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before its path is returned.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }
    // "Sounds/Beep" with ".wav" is Resources/Sounds/Beep.wav.
    std::filesystem::path Write(std::string_view resource, std::string_view extension,
                                std::string_view bytes) const {
        return Write("Resources/" + std::string(resource) + std::string(extension), bytes);
    }

private:
    std::filesystem::path _root;
};

}  // namespace test_support
