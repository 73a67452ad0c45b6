#pragma once

#include <string>
#include <string_view>

#include "game/persistence/savedata/ICryptographer.h"

namespace Utils::SaveGame {

// An enciphered save-game text: the cipher of the Base64 of the serialized bytes.
std::string EncipherBytes(std::string_view bytes,
                          Pellrune::Templates::Utils::SaveData::ICryptographer& cryptographer);

// The bytes back; throws std::runtime_error when the text does not decipher or is not Base64.
std::string DecipherBytes(const std::string& text,
                          Pellrune::Templates::Utils::SaveData::ICryptographer& cryptographer);

}  // namespace Utils::SaveGame
