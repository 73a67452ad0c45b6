#pragma once

#include "engine/core/Transform.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// A safe's code lock: the handle turns when the code is used, and the lock is done for good.
class Safe : public ItemHandler {
public:
    static constexpr float kHandleTime = 0.5f;

    void Use(Item* item) override;

    static void Describe(engine::data::Fields<Safe>& fields) {
        ItemHandler::Describe(fields);
        fields.Add("_handle", &Safe::_handle);
    }

private:
    engine::Handle<engine::Transform> _handle;
};

}  // namespace Quorvane::Gameplay
