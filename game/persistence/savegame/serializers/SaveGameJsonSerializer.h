#pragma once

#include "game/persistence/savegame/serializers/ISaveGameSerializer.h"

namespace Utils::SaveGame::Serializers {

// Compact JSON (no blanks or line breaks) of the record's fields, preceded by the encoding's
// byte-order mark when it writes one.
class SaveGameJsonSerializer final : public ISaveGameSerializer {
protected:
    std::optional<std::string> Write(const nlohmann::ordered_json& fields,
                                     const TextEncoding& encoding) override;
    std::optional<nlohmann::json> Read(std::string_view bytes, const TextEncoding& encoding) override;
};

}  // namespace Utils::SaveGame::Serializers
