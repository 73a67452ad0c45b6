/*
 * Creates the player's object from its template, finds the Player and the CameraFollower inside
 * it, and binds them with the level's logic as existing instances. Each part is handled
 * separately, so a missing one does not stop the others. The frame rate target is set last,
 * whatever was found.
 */
#include "game/framework/infrastructure/LevelInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/CameraFollower.h"
#include "game/player/Player.h"

namespace Quorvane::Infrastructure {

void LevelInstaller::InstallBindings(engine::di::Container& container) {
    engine::data::InstantiateParams params;
    // Without a start point the params keep their default position and rotation, and the player is
    // still created.
    if (engine::Transform* start = PlayerStartPoint.Get()) {
        params.position = start->Position();
        params.rotation = start->Rotation();
    }
    engine::GameObject* playerContainer = container.InstantiateTemplate(_playerContainerTemplate, params);
    // If the template gave no object, both searches are skipped and both errors below are logged.
    Gameplay::Player* player =
        playerContainer ? playerContainer->GetComponentInChildren<Gameplay::Player>(true) : nullptr;
    Gameplay::CameraFollower* cameraFollower =
        playerContainer ? playerContainer->GetComponentInChildren<Gameplay::CameraFollower>(true) : nullptr;

    if (player) {
        container.Bind<Gameplay::Player>().FromInstance(*player);
    } else {
        engine::Log::Error("LevelInstaller: the player template holds no Player");
    }
    if (cameraFollower) {
        container.Bind<Gameplay::CameraFollower>().FromInstance(*cameraFollower);
    } else {
        engine::Log::Error("LevelInstaller: the player template holds no CameraFollower");
    }
    // An unset handle skips this binding without a log line. With a level but no Player, the logic
    // is bound and SetPlayer is not called.
    if (Gameplay::LevelLogic* levelLogic = LevelLogic.Get()) {
        container.Bind<Gameplay::LevelLogic>().FromInstance(*levelLogic);
        // The player exists only from here on, so the level cannot name it in its scene file.
        if (player)
            levelLogic->SetPlayer(*player);
    }
    SetFPS();
}

void LevelInstaller::SetFPS() {
    engine::Engine::Current().SetTargetFrameRate(120);
}

}  // namespace Quorvane::Infrastructure
