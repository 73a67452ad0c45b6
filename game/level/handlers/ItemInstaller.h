#pragma once

#include "engine/core/GameObject.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A socket for a part: the installed view flies from the hand into its place, and the handler
// reports its use only when it has landed.
class ItemInstaller : public ItemHandler {
public:
    static constexpr float kRotateTime = 0.3f;
    static constexpr float kFlightTime = 0.7f;

    // The flight starts at the held item, so an empty hand installs nothing, even with Empty.
    bool TryUse(Item* item) override;
    void Use(Item* item) override;

    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_notInstalledView", &ItemInstaller::_notInstalledView)
            .Add("_installedView", &ItemInstaller::_installedView);
    }

protected:
    engine::Handle<engine::GameObject> _notInstalledView;
    engine::Handle<engine::GameObject> _installedView;
};

}  // namespace Quorvane::Gameplay
