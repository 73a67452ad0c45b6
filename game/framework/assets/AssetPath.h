/*
 * Names the paths of the UI root, popup root, loading screen and on-screen pointer as compile-time
 * constants, grouped under UI.
 */
#pragma once

namespace Quorvane::Constants {

struct AssetPath {
    struct UI {
        static constexpr const char* UIRootPath = "UI/UIRoot";
        static constexpr const char* UIPopupRootPath = "UI/UIPopupRoot";
        static constexpr const char* LoadingScreenPath = "LoadingScreen";
        static constexpr const char* OnScreenPointerPath = "OnScreenPointer/PointerObject";
    };
};

}  // namespace Quorvane::Constants
