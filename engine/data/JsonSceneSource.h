/*
 * Serves scenes to the engine through ISceneSource, finding and reading their files with a
 * Resources object that must outlive it.
 */
#pragma once

#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"

namespace engine::data {

// Scenes from assets/Scenes/NAME.json: {"objects": [ ...object descriptions... ]}.
class JsonSceneSource final : public ISceneSource {
public:
    explicit JsonSceneSource(Resources& resources) : _resources(resources) {}

    bool Exists(std::string_view name) const override;
    bool Build(std::string_view name, Scene& scene, World& world) override;

private:
    Resources& _resources;
};

}  // namespace engine::data
