/*
 * Keeps a slider, a toggle and a rules label in step with a shared difficulty provider, which
 * holds the actual choice. OnStart sends the provider's values through the same handlers that
 * later take the player's changes, and only then subscribes. A level change settles ghost mode and
 * dark mode, stores the level and refreshes the label. Construct has to run before OnStart:
 * without a provider nothing is subscribed and the level and mode handlers return early.
 */
#include "game/ui/menu/DifficultyLevelView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedString.h"
#include "game/services/cloud/RemoteConfigVariables.h"

namespace Quorvane::UI {
namespace {

// Null when no engine exists, so OnDestroy can still run after the engine has gone.
engine::loc::Localization* LocalizationService() {
    return engine::Engine::Exists() ? engine::Engine::Current().Service<engine::loc::Localization>()
                                    : nullptr;
}

}  // namespace

void DifficultyLevelView::OnStart() {
    if (!_difficultyLevelProvider) {
        engine::Log::Error("DifficultyLevelView on '" + GetGameObject().Name() +
                           "' was not injected; the difficulty cannot be chosen");
        return;
    }
    // A missing control is only reported: each use below checks its handle, so the other control
    // still works.
    for (const auto& [missing, name] : {std::pair{!_difficultySlider, "_difficultySlider"},
                                        std::pair{!_darkModeToggle, "_darkModeToggle"}}) {
        if (missing)
            engine::Log::Error("DifficultyLevelView on '" + GetGameObject().Name() + "' has no " + name);
    }

    const int index = _difficultyLevelProvider->LevelIndex;
    if (engine::ui::Slider* slider = _difficultySlider.Get())
        slider->SetValue(static_cast<float>(index));
    OnChangeDifficultyLevel(static_cast<float>(index));

    // Read after the level was applied, because the extreme level may just have forced DarkMode
    // on.
    const bool darkMode = _difficultyLevelProvider->DarkMode;
    if (engine::ui::Toggle* toggle = _darkModeToggle.Get())
        toggle->SetIsOn(darkMode);
    OnDarkModeChanged(darkMode);

    // Only now: the settings above are the provider's own and must not echo back into it.
    if (engine::ui::Slider* slider = _difficultySlider.Get())
        _sliderListener =
            slider->onValueChanged.Subscribe([this](float value) { OnChangeDifficultyLevel(value); });
    if (engine::ui::Toggle* toggle = _darkModeToggle.Get())
        _toggleListener = toggle->onValueChanged.Subscribe([this](bool isOn) { OnDarkModeChanged(isOn); });
    if (engine::loc::Localization* localization = LocalizationService()) {
        _localeListener = localization->Settings().SelectedLocaleChanged.Subscribe(
            [this](const engine::loc::Locale& locale) { OnLocaleChanged(locale); });
    }
    _listening = true;
}

void DifficultyLevelView::OnDestroy() {
    // A start that stopped for want of a provider left no subscriptions, so there is nothing to
    // undo.
    if (!_listening)
        return;
    if (engine::ui::Slider* slider = _difficultySlider.Get())
        slider->onValueChanged.Unsubscribe(_sliderListener);
    if (engine::ui::Toggle* toggle = _darkModeToggle.Get())
        toggle->onValueChanged.Unsubscribe(_toggleListener);
    if (engine::loc::Localization* localization = LocalizationService())
        localization->Settings().SelectedLocaleChanged.Unsubscribe(_localeListener);
    _listening = false;
}

void DifficultyLevelView::OnChangeDifficultyLevel(float index) {
    if (!_difficultyLevelProvider)
        return;
    Gameplay::Difficulty::DifficultyLevelProvider& provider = *_difficultyLevelProvider;
    // The cast drops the fraction: 3.9 counts as level 3.
    const int level = static_cast<int>(index);
    engine::ui::Toggle* toggle = _darkModeToggle.Get();
    provider.GhostMode = level == 0;
    // Entering level 4 remembers the dark mode and locks the toggle; leaving it restores the one
    // and unlocks the other. With dark mode off, going from 2 to 4 remembers false and turns it
    // on, and going from 4 to 1 puts false back. LevelIndex still holds the old level here, which
    // is how leaving is noticed.
    if (level == ExtremeLevel) {
        _darkModeLast = provider.DarkMode;
        if (toggle)
            toggle->SetInteractable(false);
        provider.DarkMode = true;
    } else if (provider.LevelIndex == ExtremeLevel) {
        provider.DarkMode = _darkModeLast;
        if (toggle)
            toggle->SetInteractable(true);
    }
    // Stored before the toggle is set: should SetIsOn raise the toggle's event, OnDarkModeChanged
    // must already see level 4, or it would remember the forced true as the player's choice.
    provider.LevelIndex = level;
    if (toggle)
        toggle->SetIsOn(provider.DarkMode);
    UpdateString();
}

void DifficultyLevelView::OnDarkModeChanged(bool value) {
    if (!_difficultyLevelProvider)
        return;
    _difficultyLevelProvider->DarkMode = value;
    if (_difficultyLevelProvider->LevelIndex != ExtremeLevel)
        _darkModeLast = value;
}

void DifficultyLevelView::OnGhostModeChanged(bool value) {
    if (_difficultyLevelProvider)
        _difficultyLevelProvider->GhostMode = value;
}

void DifficultyLevelView::UpdateString() {
    engine::ui::Text* rules = _difficultyRulesText.Get();
    if (!rules || !_difficultyLevelProvider)
        return;
    // The label holds finished text, not a live binding, so OnLocaleChanged has to run this lookup
    // again.
    rules->SetText(engine::loc::LocalizedString("UI", _difficultyLevelProvider->Difficulty().DifficultyRules)
                       .GetLocalizedString());
}

void DifficultyLevelView::SetPlayButton() {
    if (!_difficultyLevelProvider ||
        !Pellrune::Templates::Tools::RemoteConfigVariables::IsGhostLevelForRewarded())
        return;
    // One button is shown and the other hidden, never both. With the remote switch off this point
    // is not reached and both keep the state they had.
    const bool ghostMode = _difficultyLevelProvider->GhostMode;
    if (engine::GameObject* ghost = _ghostPlayButton.Get())
        ghost->SetActive(ghostMode);
    if (engine::GameObject* normal = _normalPlayButton.Get())
        normal->SetActive(!ghostMode);
}

void DifficultyLevelView::OnLocaleChanged(const engine::loc::Locale& /*locale*/) {
    UpdateString();
}

void DifficultyLevelView::SetString(const std::optional<std::string>& operation) {
    // Only an absent value counts as a failure; an empty string is logged as loaded.
    if (!operation)
        engine::Log::Error("Failed to load string");
    else
        engine::Log::Info("Loaded String: " + *operation);
    // A failed lookup has no text: the label goes empty.
    if (engine::ui::Text* rules = _difficultyRulesText.Get())
        rules->SetText(operation.value_or(""));
}

}  // namespace Quorvane::UI
