#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace framework_test {

// Scenes of one empty root each, by name; notes every build it is asked for.
class NamedScenes final : public engine::ISceneSource {
public:
    std::set<std::string, std::less<>> names;
    std::vector<std::string> built;

    bool Exists(std::string_view name) const override { return names.contains(name); }
    bool Build(std::string_view name, engine::Scene& scene, engine::World& world) override {
        built.emplace_back(name);
        if (!names.contains(name)) {
            engine::Log::Error("no scene '" + std::string(name) + "'");
            return false;
        }
        world.CreateHeldObject(std::string(name) + " root", scene);
        return true;
    }
};

// The frame loop with scenes, and the global runner kept across scene loads.
class SceneFixture : public FrameworkFixture {
protected:
    explicit SceneFixture(std::set<std::string, std::less<>> names) {
        source.names = std::move(names);
        engine.Scenes().SetSource(&source);
    }

    // Loads at the start of the next frame, as every load does.
    void LoadNow(const std::string& name, engine::LoadSceneMode mode) {
        engine.Scenes().LoadSceneAsync(name, mode);
        engine.Frame(0.0f);
    }
    int Copies(std::string_view name) {
        const std::vector<engine::Scene*> scenes = world.Scenes();
        return static_cast<int>(std::count_if(scenes.begin(), scenes.end(),
                                              [&](engine::Scene* scene) { return scene->Name() == name; }));
    }
    bool IsLoaded(std::string_view name) { return engine.Scenes().IsLoaded(name); }
    std::string Active() { return engine.Scenes().GetActiveScene().Name(); }

    NamedScenes source;
};

}  // namespace framework_test
