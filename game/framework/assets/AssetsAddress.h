/*
 * Holds the string keys for the player container, the HUD, the car data and the UI templates as
 * compile-time constants.
 */
#pragma once

namespace Quorvane::Constants {

// Keys of addressed assets, for the asynchronous loaders.
struct AssetsAddress {
    static constexpr const char* PlayerContainerPath = "PlayerContainer";
    static constexpr const char* HudPath = "Hud";
    static constexpr const char* StaticDataCarsPath = "StaticData/Cars";

    struct UI {
        static constexpr const char* UIRootTemplateId = "UIRoot";
        static constexpr const char* GamePlayCanvasTemplateId = "GamePlay_Canvas";
        static constexpr const char* LoadingScreenTemplateId = "LoadingScreen";
        // A different key from HudPath above: the two are not interchangeable.
        static constexpr const char* HudTemplateId = "UI/HUD";
    };
};

}  // namespace Quorvane::Constants
