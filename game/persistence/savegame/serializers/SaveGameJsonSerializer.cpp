/*
 * Turns a record's field tree into JSON text and back, making each standard exception a logged
 * error and an empty result.
 */
#include "game/persistence/savegame/serializers/SaveGameJsonSerializer.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Utils::SaveGame::Serializers {

void ISaveGameSerializer::ReportFailure(const std::exception& failure) const {
    // Since the class is polymorphic, typeid(*this) names the derived serializer, not this base.
    engine::Log::Error(engine::ShortTypeName(typeid(*this)) + ": " +
                       engine::QualifiedTypeName(typeid(failure)) + ": " + failure.what());
}

std::optional<std::string> SaveGameJsonSerializer::Write(const nlohmann::ordered_json& fields,
                                                         const TextEncoding& encoding) {
    try {
        return encoding.Encode(fields.dump());
    } catch (const std::exception& failure) {  // a text that is not UTF-8
        ReportFailure(failure);
        return std::nullopt;
    }
}

std::optional<nlohmann::json> SaveGameJsonSerializer::Read(std::string_view bytes,
                                                           const TextEncoding& encoding) {
    try {
        // A leading byte-order mark is dropped before parsing. Empty bytes are a parse error and
        // get logged, while the text "null" parses and becomes nothing only in Deserialize,
        // without an error.
        return nlohmann::json::parse(encoding.Decode(bytes));
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        return std::nullopt;
    }
}

}  // namespace Utils::SaveGame::Serializers
