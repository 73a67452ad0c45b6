#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "game/persistence/records/RecordJson.h"

namespace Pellrune::Tools::Extensions {

// A record as the compact JSON text of its fields, and back.
struct DataExtensions {
    // The empty text for a missing record.
    template <Templates::Utils::SaveData::Record T>
    static std::string ToJson(const T* obj) {
        if (!obj)
            return {};
        return Templates::Utils::SaveData::RecordToJson(*obj,
                                                        engine::platform::DateTimeStyle::TrimmedFraction)
            .dump();
    }

    // Throws for text that is not JSON, or members of the wrong type; members the text lacks keep the
    // values of a new record.
    template <Templates::Utils::SaveData::Record T>
    static T FromJson(const std::string& json) {
        T record{};
        Templates::Utils::SaveData::RecordFromJson(nlohmann::json::parse(json), record);
        return record;
    }
};

}  // namespace Pellrune::Tools::Extensions
