#pragma once

#include "game/level/handlers/ItemInstaller.h"

namespace Quorvane::Gameplay {

// A socket that keeps the real item on show: it flies in with the installed view and stays there.
class PutToInstalledViewItemInstaller : public ItemInstaller {
public:
    void Use(Item* item) override;

    static void Describe(engine::data::Fields<PutToInstalledViewItemInstaller>& fields) {
        ItemInstaller::Describe(fields);
    }
};

}  // namespace Quorvane::Gameplay
