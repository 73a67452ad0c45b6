#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/savegame/SaveGame.h"
#include "game/persistence/savegame/StoredText.h"
#include "game/persistence/savegame/serializers/SaveGameJsonSerializer.h"

namespace Utils::SaveGame {

// A record as a text and back, as the save-game store would write it: the JSON bytes in UTF-8 with
// its byte-order mark, with `encode` the cipher (SaveGame's cryptographer) of their Base64.
class DataUtils {
public:
    template <class T>
    static std::string GetStringFromData(const T& obj, bool encode) {
        const auto bytes = Serializers::SaveGameJsonSerializer().Serialize(obj, TextEncoding::Utf8(true));
        if (!bytes)
            return {};
        return encode ? EncipherBytes(*bytes, *SaveGame::Cryptographer()) : *bytes;
    }

    // `defaultValue` for a missing record, or a text that does not decipher (logged).
    template <class T>
    static T GetDataFromString(const std::string& dataString, T defaultValue, bool encode) {
        std::string bytes = dataString;
        if (encode) {
            try {
                bytes = DecipherBytes(dataString, *SaveGame::Cryptographer());
            } catch (const std::exception& failure) {
                engine::Log::Error(std::string("DataUtils: ") + failure.what());
                return defaultValue;
            }
        }
        auto data = Serializers::SaveGameJsonSerializer().Deserialize<T>(bytes, TextEncoding::Utf8(true));
        return data ? std::move(*data) : std::move(defaultValue);
    }
};

}  // namespace Utils::SaveGame
