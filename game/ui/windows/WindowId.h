/*
 * Keys for the window table's rows; each value is written out, so reordering the names changes no
 * number.
 */
#pragma once

#include <cstdint>

namespace Quorvane::UI::Windows {

enum class WindowId : std::int32_t {
    None = 0,
    MainMenu = 1,
    Settings = 2,
    AreYouSure = 3,
    Gotcha = 4,
    GameWin = 5,
    GameFail = 6,
    BlackBacking = 30,
};

}  // namespace Quorvane::UI::Windows
