#pragma once

#include <map>
#include <string>
#include <tuple>

#include "game/persistence/records/RecordFields.h"

namespace Quorvane::Data {

// The player's money and item counts; no part of the game keeps it.
struct PlayerEconomyData {
    int PlayerCurrency = 0;
    std::map<std::string, int> InventoryItems;

    static constexpr auto Fields() {
        using Pellrune::Templates::Utils::SaveData::Field;
        return std::tuple{Field("PlayerCurrency", &PlayerEconomyData::PlayerCurrency),
                          Field("InventoryItems", &PlayerEconomyData::InventoryItems)};
    }
};

}  // namespace Quorvane::Data
