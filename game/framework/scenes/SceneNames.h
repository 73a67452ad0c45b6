/*
 * Keeps scene names as compile-time strings; GameLogic passes one to the level loading state.
 */
#pragma once

namespace Quorvane::Constants {

struct SceneNames {
    static constexpr const char* Bootstrap = "Bootstrap";
    static constexpr const char* MainMenu = "MainMenu";
    // Some strings carry an underscore that the identifier lacks.
    static constexpr const char* ActiveLevel = "Active_Level";
    static constexpr const char* House = "House";
    static constexpr const char* MysticRoom = "Mystic_Room";
    static constexpr const char* Outside = "Outside";
};

}  // namespace Quorvane::Constants
