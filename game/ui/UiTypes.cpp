/*
 * Makes the UI's types known to the engine in two ways. The type registry gets a name for each
 * window id, record and component, and the injection registry gets the Construct methods through
 * which some components receive their services. A component that has a Construct needs both
 * entries.
 */
#include "game/ui/UiTypes.h"

#include "engine/di/Container.h"
#include "game/ui/buttons/ClickShortcut.h"
#include "game/ui/hud/HUDView.h"
#include "game/ui/pause/PausePanel.h"
#include "game/ui/windows/AutoCloseForWindow.h"
#include "game/ui/windows/ExitToMainMenuButton.h"
#include "game/ui/windows/GotchaWindow.h"
#include "game/ui/windows/OpenWindowButton.h"
#include "game/ui/windows/PopupWindow.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/WindowStaticData.h"

namespace Quorvane::UI {

void RegisterWindowTypes(engine::data::TypeRegistry& types) {
    using Windows::WindowId;
    // Each text is paired by hand with its enumerator, so a new or renamed WindowId has to be
    // changed here as well.
    types.Enum<WindowId>({{"None", WindowId::None},
                          {"MainMenu", WindowId::MainMenu},
                          {"Settings", WindowId::Settings},
                          {"AreYouSure", WindowId::AreYouSure},
                          {"Gotcha", WindowId::Gotcha},
                          {"GameWin", WindowId::GameWin},
                          {"GameFail", WindowId::GameFail},
                          {"BlackBacking", WindowId::BlackBacking}});
    types.Record<Windows::WindowConfig>("WindowConfig");
    types.Record<Windows::WindowStaticData>("WindowStaticData");
    types.Component<Windows::WindowBase>("WindowBase");
    types.Component<Windows::PopupWindow>("PopupWindow");
    types.Component<Windows::GotchaWindow>("GotchaWindow");
    types.Component<Windows::SettingsWindow>("SettingsWindow");
    types.Component<OpenWindowButton>("OpenWindowButton");
    types.Component<ExitToMainMenuButton>("ExitToMainMenuButton");
    types.Component<AutoCloseForWindow>("AutoCloseForWindow");
    // The method is a template argument, so the component type follows from the pointer, and a
    // removed Construct stops the build here. The components without a line in this block get no
    // injection from this function.
    engine::di::RegisterInjection<&Windows::GotchaWindow::Construct>();
    engine::di::RegisterInjection<&Windows::SettingsWindow::Construct>();
    engine::di::RegisterInjection<&OpenWindowButton::Construct>();
    engine::di::RegisterInjection<&ExitToMainMenuButton::Construct>();
}

void RegisterScreenViewTypes(engine::data::TypeRegistry& types) {
    types.Component<HUDView>("HUDView");
    types.Component<PausePanel>("PausePanel");
    types.Component<ClickShortcut>("ClickShortcut");
    engine::di::RegisterInjection<&PausePanel::Construct>();
    // ClickShortcut finds its input action through the service that Construct stores. Without it,
    // OnEnable logs an error and the shortcut does nothing.
    engine::di::RegisterInjection<&ClickShortcut::Construct>();
}

}  // namespace Quorvane::UI
