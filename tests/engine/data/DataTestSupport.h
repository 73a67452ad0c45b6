#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace data_test {

using Lines = std::vector<std::string>;

// The lines that contain every one of `parts`, in order.
inline Lines Containing(const Lines& lines, std::initializer_list<std::string_view> parts) {
    Lines kept;
    for (const std::string& line : lines) {
        bool all = true;
        for (std::string_view part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all)
            kept.push_back(line);
    }
    return kept;
}

// Collects the warnings and errors logged while it lives, and keeps them off the console.
class LogCapture {
public:
    LogCapture()
        : _token(engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Info)
                  lines.emplace_back(line);
          })) {
        engine::Log::SetConsoleEnabled(false);
    }
    ~LogCapture() {
        engine::Log::RemoveSink(_token);
        engine::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;

private:
    int _token;
};

// A throwaway assets folder (Resources/ and Scenes/) that a test fills with small files.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "latchkey-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        _root = pattern;
    }
    ~TempAssets() {
        std::error_code ignored;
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
    void Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path _root;
};

// An engine that reads scenes and templates from a TempAssets folder through a test TypeRegistry.
class DataTest : public ::testing::Test {
protected:
    DataTest() {
        engine.SetService<engine::data::Resources>(&resources);
        engine.Scenes().SetSource(&sceneSource);
    }

    // Loads the scene (single mode) and runs the frame that carries the load out.
    engine::Scene* LoadScene(const std::string& name,
                             engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        engine.Scenes().LoadSceneAsync(name, mode);
        engine.Frame(1.0f / 60);
        return engine.Scenes().GetSceneByName(name);
    }

    // A root of the loaded scene by name, or a descendant by "Root/Child/Path".
    engine::GameObject* Find(std::string_view path) const {
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (engine::Scene* scene : world.Scenes()) {
            for (engine::GameObject* root : scene->RootObjects()) {
                if (root->Name() != rootName)
                    continue;
                if (slash == std::string_view::npos)
                    return root;
                if (engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
                    return &found->GetGameObject();
                }
            }
        }
        return nullptr;
    }

    template <class T>
    T* FindComponent(std::string_view path) const {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Declared first: the engine's last callbacks may still log.
    LogCapture log;
    TempAssets assets;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{assets.Root(), types};
    engine::data::JsonSceneSource sceneSource{resources};
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
};

}  // namespace data_test
