/*
 * Makes the menu's components known to the type registry, to injection and to the table of
 * bindable methods. The strings are the names under which each type or method is registered, so
 * they have to stay in step with whatever refers to them.
 */
#include "game/ui/menu/MenuTypes.h"

#include "engine/di/Container.h"
#include "engine/ui/BindableMethods.h"
#include "game/ui/menu/DifficultyLevelView.h"
#include "game/ui/menu/LanguageMenuDropdown.h"
#include "game/ui/menu/MainMenu.h"

namespace Quorvane::UI {

void RegisterMenuTypes(engine::data::TypeRegistry& types) {
    using engine::ui::BindableMethods;
    types.Component<MainMenu>("MainMenu");
    types.Component<DifficultyLevelView>("DifficultyLevelView");
    types.Component<LanguageMenuDropdown>("LanguageMenuDropdown");
    // These two have a Construct to be called; the drop-down looks up its service itself.
    engine::di::RegisterInjection<&MainMenu::Construct>();
    engine::di::RegisterInjection<&DifficultyLevelView::Construct>();

    // MainMenu also subscribes this one in OnEnable. If a scene binds it as well, a click calls it
    // twice and _gameStarted stops the second call.
    BindableMethods::Register<&MainMenu::StartNewGame>("MainMenu.StartNewGame");
    BindableMethods::Register<&MainMenu::OnClickRateUsButton>("MainMenu.OnClickRateUsButton");
    BindableMethods::Register<&DifficultyLevelView::OnChangeDifficultyLevel>(
        "DifficultyLevelView.OnChangeDifficultyLevel");
    BindableMethods::Register<&DifficultyLevelView::OnDarkModeChanged>(
        "DifficultyLevelView.OnDarkModeChanged");
    BindableMethods::Register<&DifficultyLevelView::OnGhostModeChanged>(
        "DifficultyLevelView.OnGhostModeChanged");
    // The view does not call this itself, so switching the play buttons depends on a caller such
    // as a binding.
    BindableMethods::Register<&DifficultyLevelView::SetPlayButton>("DifficultyLevelView.SetPlayButton");
    BindableMethods::Register<&DifficultyLevelView::UpdateString>("DifficultyLevelView.UpdateString");
    BindableMethods::Register<&LanguageMenuDropdown::OnSelectionChanged>(
        "LanguageMenuDropdown.OnSelectionChanged");
}

}  // namespace Quorvane::UI
