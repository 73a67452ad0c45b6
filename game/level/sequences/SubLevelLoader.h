#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"

namespace Quorvane::Gameplay {

// Adds the sub-scenes to the running level when the player reaches them: the mystic room when the
// fireplace handler is used, the outside when any of its keys is picked up. Disabling it (also
// leaving the level) removes every sub-scene again.
class SubLevelLoader final : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::data::Fields<SubLevelLoader>& fields) {
        fields.Add("_mouseTrap", &SubLevelLoader::_mouseTrap)
            .Add("_fireplaceFire", &SubLevelLoader::_fireplaceFire)
            .Add("_outsideKeys", &SubLevelLoader::_outsideKeys);
    }

private:
    void OnFireplaceUsed();
    void OnOutsideKeyPickedUp();
    void StopListeningToFireplace();
    void StopListeningToOutsideKeys();

    engine::Handle<ItemHandler> _mouseTrap;
    engine::Handle<ItemHandler> _fireplaceFire;
    std::vector<engine::Handle<Item>> _outsideKeys;

    engine::Event<>::Token _fireplaceToken = 0;
    std::vector<std::pair<engine::Handle<Item>, engine::Event<>::Token>> _keyTokens;
};

}  // namespace Quorvane::Gameplay
