#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/persistence/records/RecordJson.h"
#include "game/persistence/savegame/TextEncoding.h"

namespace Utils::SaveGame::Serializers {

// Turns a record into the bytes of one save-game file and back. A serializer reports its own
// failures (a logged error) and gives nothing instead: no failure leaves it. The formats see a
// record as its field tree, date-times in their round-trip text.
class ISaveGameSerializer {
public:
    virtual ~ISaveGameSerializer() = default;

    template <Pellrune::Templates::Utils::SaveData::Record T>
    std::optional<std::string> Serialize(const T& obj, const TextEncoding& encoding) {
        return Write(Pellrune::Templates::Utils::SaveData::RecordToJson(
                         obj, engine::platform::DateTimeStyle::RoundTrip),
                     encoding);
    }

    // A new T filled from the bytes; nothing for a missing record ("null") or a failure.
    template <Pellrune::Templates::Utils::SaveData::Record T>
    std::optional<T> Deserialize(std::string_view bytes, const TextEncoding& encoding) {
        const auto fields = Read(bytes, encoding);
        if (!fields || fields->is_null())
            return std::nullopt;
        T record{};
        try {
            Pellrune::Templates::Utils::SaveData::RecordFromJson(*fields, record);
        } catch (const std::exception& failure) {
            ReportFailure(failure);
            return std::nullopt;
        }
        return record;
    }

protected:
    virtual std::optional<std::string> Write(const nlohmann::ordered_json& fields,
                                             const TextEncoding& encoding) = 0;
    virtual std::optional<nlohmann::json> Read(std::string_view bytes, const TextEncoding& encoding) = 0;

    // The failure as an exception on the console: the serializer, the failure's kind and message.
    void ReportFailure(const std::exception& failure) const;
};

}  // namespace Utils::SaveGame::Serializers
