/*
 * Enters each helper component in the type registry under a fixed string, the one place where
 * these classes and their names in scene data are tied together.
 */
#include "game/ui/helpers/HelperTypes.h"

#include "game/ui/helpers/AlertPopup.h"
#include "game/ui/helpers/AutoDisabler.h"
#include "game/ui/helpers/HealthBarDrawer.h"
#include "game/ui/helpers/ProgressBarDrawer.h"
#include "game/ui/helpers/Rotator.h"
#include "game/ui/helpers/SafeArea.h"
#include "game/ui/helpers/ScreenFader.h"
#include "game/ui/helpers/ScreenFaderTween.h"
#include "game/ui/helpers/UI_PopUpAnimator.h"

namespace Quorvane::UI {

// The string, not the class name, is what scene data has to match. A class can therefore be
// renamed without touching the data, but changing a string breaks the scenes that use it.
void RegisterHelperTypes(engine::data::TypeRegistry& types) {
    types.Component<ScreenFader>("ScreenFader");
    types.Component<ScreenFaderTween>("ScreenFaderTween");
    types.Component<UI_PopUpAnimator>("UI_PopUpAnimator");
    types.Component<AutoDisabler>("AutoDisabler");
    // "SafeArea" is the interface toolkit's fitter that follows the screen; this one fits once.
    types.Component<SafeArea>("UI_SafeArea");
    types.Component<Rotator>("Rotator");
    types.Component<HealthBarDrawer>("HealthBarDrawer");
    types.Component<ProgressBarDrawer>("ProgressBarDrawer");
    types.Component<AlertPopup>("AlertPopup");
}

}  // namespace Quorvane::UI
