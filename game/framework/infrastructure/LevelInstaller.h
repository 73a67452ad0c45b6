#pragma once

#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Installer.h"
#include "game/level/LevelLogic.h"

namespace Quorvane::Infrastructure {

// The level scene's bindings: the player made at the start point (handed to the level's logic), its
// camera rig and the level's logic.
class LevelInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;

    static void Describe(engine::data::Fields<LevelInstaller>& fields) {
        fields.Add("PlayerStartPoint", &LevelInstaller::PlayerStartPoint)
            .Add("_playerContainerTemplate", &LevelInstaller::_playerContainerTemplate)
            .Add("LevelLogic", &LevelInstaller::LevelLogic);
    }

    engine::Handle<engine::Transform> PlayerStartPoint;
    engine::Handle<Gameplay::LevelLogic> LevelLogic;

private:
    static void SetFPS();

    engine::data::TemplateRef _playerContainerTemplate;
};

}  // namespace Quorvane::Infrastructure
