#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A socket where the part screws itself in: the installed view turns into place.
class ItemBoltInstaller : public ItemHandler {
public:
    static constexpr float kScrewTime = 0.7f;

    void Use(Item* item) override;

    static void Describe(engine::data::Fields<ItemBoltInstaller>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_notInstalledView", &ItemBoltInstaller::_notInstalledView)
            .Add("_installedView", &ItemBoltInstaller::_installedView)
            .Add("_rotation", &ItemBoltInstaller::_rotation);
    }

private:
    engine::Handle<engine::GameObject> _notInstalledView;
    engine::Handle<engine::GameObject> _installedView;
    glm::vec3 _rotation{360.0f, 0.0f, 0.0f};
};

}  // namespace Quorvane::Gameplay
