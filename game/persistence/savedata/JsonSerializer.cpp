/*
 * Moves records to and from JSON text with nlohmann::json, leaving the mapping of fields to the
 * given source or target.
 */
#include "game/persistence/savedata/JsonSerializer.h"

namespace Pellrune::Templates::Utils::SaveData {

std::string JsonSerializer::SerializeRecord(const RecordSource* record) {
    if (!record)
        return nlohmann::ordered_json(nullptr).dump();
    return record->ToJson(engine::platform::DateTimeStyle::TrimmedFraction).dump();
}

bool JsonSerializer::DeserializeRecord(const std::string& data, RecordTarget& record) {
    const nlohmann::json json = nlohmann::json::parse(data);
    // Returns before FromJson runs, so a stored "null" leaves the caller's record as it was.
    if (json.is_null())
        return false;
    record.FromJson(json);
    return true;
}

}  // namespace Pellrune::Templates::Utils::SaveData
