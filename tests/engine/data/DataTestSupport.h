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
#include "support/ProblemLines.h"
#include "support/TempAssets.h"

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

using LogCapture = test_support::ProblemLines;
using TempAssets = test_support::TempAssets;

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
