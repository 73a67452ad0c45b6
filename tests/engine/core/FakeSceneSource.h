#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recording.h"

namespace core_test {

// Scenes made of named held roots, each with a recorder of the same name.
class FakeSceneSource : public engine::ISceneSource {
public:
    explicit FakeSceneSource(Lines& log) : _log(log) {}

    std::map<std::string, std::vector<std::string>, std::less<>> scenes;
    // Scenes that build their roots and then fail, like a file that breaks half way.
    std::set<std::string, std::less<>> breakHalfWay;

    bool Exists(std::string_view name) const override { return scenes.contains(name); }

    bool Build(std::string_view name, engine::Scene& scene, engine::World& world) override {
        const auto found = scenes.find(name);
        if (found == scenes.end()) {
            engine::Log::Error("fake source: no scene '" + std::string(name) + "'");
            return false;
        }
        for (const std::string& root : found->second) {
            world.CreateHeldObject(root, scene).AddComponent<Recorder>(root, _log);
        }
        if (!breakHalfWay.contains(name))
            return true;
        engine::Log::Error("fake source: scene '" + std::string(name) + "' breaks half way");
        return false;
    }

private:
    Lines& _log;
};

}  // namespace core_test
