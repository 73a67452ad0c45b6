#pragma once

#include "game/persistence/savedata/ISerializer.h"

namespace Pellrune::Templates::Utils::SaveData {

// Compact JSON: {"IsRated":false,"NextTimeToAskRateUs":5,...}, members in declaration order, date-times
// with their fraction trimmed ("0001-01-01T00:00:00", "2024-02-29T23:59:59.123Z"); "null" for a
// missing record.
class JsonSerializer final : public ISerializer {
public:
    std::string SerializeRecord(const RecordSource* record) override;
    bool DeserializeRecord(const std::string& data, RecordTarget& record) override;
};

}  // namespace Pellrune::Templates::Utils::SaveData
