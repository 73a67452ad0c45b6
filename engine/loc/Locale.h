#pragma once

#include <string>

namespace engine::loc {

// A language the game ships: its code ("en", "ru", "pt-BR"), which names its string table files, and
// the name shown to the player, written in that language.
struct Locale {
    std::string code;
    std::string displayName;

    bool operator==(const Locale& other) const { return code == other.code; }
};

}  // namespace engine::loc
