#pragma once

namespace Quorvane::Constants {

// The physics layers by number; masks in scene data use the same numbers.
struct LayerConstants {
    static constexpr int Default = 0;
    static constexpr int Interact = 8;
    static constexpr int Item = 10;
    static constexpr int Pushed = 12;
    static constexpr int Hand = 13;
    static constexpr int PlaceholderFO = 14;
    static constexpr int PlayerIgnore = 15;
    static constexpr int Floor = 22;
    static constexpr int Highlight = 30;
};

}  // namespace Quorvane::Constants
