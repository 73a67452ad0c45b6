/*
 * Fills a drop-down with the available locales and keeps its selection and the localization
 * settings in step in both directions. OnStart shows a disabled placeholder until the starting
 * selection is done; OnInitialized then puts in the real list and begins listening for locale
 * changes. A pick reaches the settings through OnSelectionChanged, and a change from elsewhere
 * comes back through OnLocaleChanged. An option's position is its locale's position in
 * AvailableLocales, so the list must keep that order.
 */
#include "game/ui/menu/LanguageMenuDropdown.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"

namespace Quorvane::UI {
namespace {

// Looked up afresh at each use and null without an engine, so callers have to check the result.
engine::loc::Localization* LocalizationService() {
    return engine::Engine::Exists() ? engine::Engine::Current().Service<engine::loc::Localization>()
                                    : nullptr;
}

// The name a player knows the language by: the locale's own name, written in that language.
std::string NativeName(const engine::loc::Locale& locale) {
    return locale.displayName.empty() ? locale.code : locale.displayName;
}

}  // namespace

void LanguageMenuDropdown::OnStart() {
    _dropdown = GetGameObject().GetComponent<engine::ui::Dropdown>();
    engine::ui::Dropdown* dropdown = _dropdown.Get();
    if (!dropdown) {
        engine::Log::Error("LanguageMenuDropdown on '" + GetGameObject().Name() +
                           "' has no Dropdown on its object; no language can be chosen");
        return;
    }
    _valueListener = dropdown->onValueChanged.Subscribe([this](int index) { OnSelectionChanged(index); });
    dropdown->ClearOptions();
    dropdown->AddOptions({"Loading..."});
    dropdown->SetInteractable(false);

    engine::loc::Localization* localization = LocalizationService();
    // Without a service there is no operation, and OnInitialized runs at once to show the
    // empty-list text. A finished operation is also handled at once, without waiting for
    // Completed.
    _initializeOperation = localization ? localization->Settings().StartingSelection() : nullptr;
    if (!_initializeOperation || _initializeOperation->IsDone()) {
        OnInitialized();
        return;
    }
    // The operation outlives this component; the handle keeps the callback from reaching a dead one.
    _completedListener =
        _initializeOperation->Completed.Subscribe([alive = engine::Handle<LanguageMenuDropdown>(this)] {
            if (LanguageMenuDropdown* self = alive.Get())
                self->OnInitialized();
        });
}

void LanguageMenuDropdown::OnInitialized() {
    engine::ui::Dropdown* dropdown = _dropdown.Get();
    engine::loc::Localization* localization = LocalizationService();
    if (!dropdown)
        return;
    std::vector<std::string> options;
    int selected = 0;
    if (localization) {
        const engine::loc::LocalizationSettings& settings = localization->Settings();
        for (const engine::loc::Locale& locale : settings.AvailableLocales())
            options.push_back(NativeName(locale));
        // With no locale selected the first entry is shown.
        selected = static_cast<int>(settings.SelectedIndex().value_or(0));
    }
    const bool empty = options.empty();
    // This entry stands for no locale, so the control stays disabled while it is the only one.
    if (empty)
        options.push_back("No Locales Available");
    dropdown->SetInteractable(!empty);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Has to follow AddOptions, since the index refers to the new list. Not notifying keeps
    // OnSelectionChanged from selecting the current locale all over again.
    dropdown->SetValueWithoutNotify(selected);
    // Comes last, so that no locale change moves the selection while only the loading text is
    // listed.
    ListenToLocale();
}

void LanguageMenuDropdown::OnDestroy() {
    if (engine::ui::Dropdown* dropdown = _dropdown.Get())
        dropdown->onValueChanged.Unsubscribe(_valueListener);
    if (_initializeOperation)
        _initializeOperation->Completed.Unsubscribe(_completedListener);
    StopListeningToLocale();
}

void LanguageMenuDropdown::OnSelectionChanged(int index) {
    engine::loc::Localization* localization = LocalizationService();
    if (!localization)
        return;
    engine::loc::LocalizationSettings& settings = localization->Settings();
    const auto& locales = settings.AvailableLocales();
    // With three locales, 0 to 2 pass and 3 is refused. With none, the placeholder's index 0 is
    // refused too.
    if (index < 0 || index >= static_cast<int>(locales.size()))
        return;
    // Its own choice must not come back to it as a change from elsewhere.
    const bool wasListening = _listeningToLocale;
    // Listening resumes below only if it was on, so a pick that arrives before OnInitialized does
    // not start it early.
    StopListeningToLocale();
    settings.SetSelectedLocale(locales[static_cast<std::size_t>(index)]);
    if (wasListening)
        ListenToLocale();
}

void LanguageMenuDropdown::OnLocaleChanged(const engine::loc::Locale& locale) {
    engine::ui::Dropdown* dropdown = _dropdown.Get();
    engine::loc::Localization* localization = LocalizationService();
    if (!dropdown || !localization)
        return;
    // A locale that has no index in the settings leaves the selection as it is.
    if (const auto index = localization->Settings().IndexOf(locale.code))
        dropdown->SetValueWithoutNotify(static_cast<int>(*index));
}

void LanguageMenuDropdown::ListenToLocale() {
    engine::loc::Localization* localization = LocalizationService();
    // A second subscription would overwrite the token of the first, which could then no longer be
    // removed.
    if (_listeningToLocale || !localization)
        return;
    _localeListener = localization->Settings().SelectedLocaleChanged.Subscribe(
        [this](const engine::loc::Locale& locale) { OnLocaleChanged(locale); });
    _listeningToLocale = true;
}

void LanguageMenuDropdown::StopListeningToLocale() {
    engine::loc::Localization* localization = LocalizationService();
    if (_listeningToLocale && localization)
        localization->Settings().SelectedLocaleChanged.Unsubscribe(_localeListener);
    // Cleared even when the service is gone, as there is then nothing left to unsubscribe from.
    _listeningToLocale = false;
}

}  // namespace Quorvane::UI
