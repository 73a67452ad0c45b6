/*
 * Keeps the list of locales and the index of the selected one, and settles which locale the game
 * starts in. BeginStartingSelection only records the candidate codes; Update makes the choice and
 * completes the shared LocaleSelection. Explicit and starting choices both end in Select, the one
 * place that changes the index and raises SelectedLocaleChanged.
 */
#include "engine/loc/LocalizationSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::loc {
namespace {

// Cuts at the first separator: "pt-BR" gives "pt" and "ru_RU.UTF-8" gives "ru". A code without one
// is returned whole. The result is a view into the argument's text.
std::string_view Language(std::string_view code) {
    return code.substr(0, code.find_first_of("-_."));
}

}  // namespace

LocalizationSettings::LocalizationSettings(std::vector<Locale> available)
    : _available(std::move(available)) {}

const Locale* LocalizationSettings::SelectedLocale() const {
    // Points into _available, which is filled at construction and not changed by these methods
    // afterwards.
    return _selected ? &_available[*_selected] : nullptr;
}

std::optional<std::size_t> LocalizationSettings::IndexOf(std::string_view code) const {
    const auto found = std::find_if(_available.begin(), _available.end(),
                                    [&](const Locale& locale) { return locale.code == code; });
    if (found == _available.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - _available.begin());
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    SetSelectedLocale(std::string_view(locale.code));
}

void LocalizationSettings::SetSelectedLocale(std::string_view code) {
    const std::optional<std::size_t> index = IndexOf(code);
    if (!index) {
        Log::Warning("Localization: locale '" + std::string(code) + "' is not available");
        return;
    }
    Select(*index);
}

std::shared_ptr<LocaleSelection> LocalizationSettings::BeginStartingSelection(std::string storedCode,
                                                                              std::string systemCode) {
    // While a selection is pending, callers share it and the codes passed later are ignored. Once
    // it is done, a new one starts.
    if (!_selection || _selection->IsDone()) {
        _selection = std::make_shared<LocaleSelection>();
        _storedCode = std::move(storedCode);
        _systemCode = std::move(systemCode);
    }
    return _selection;
}

void LocalizationSettings::Update() {
    if (!_selection || _selection->IsDone())
        return;
    // The player may already have chosen a language; the starting choice never overrides it.
    if (!_selected) {
        if (const std::optional<std::size_t> chosen = ChooseStartingLocale())
            Select(*chosen);
    }
    const Locale* selected = SelectedLocale();
    // Kept alive through Completed: a handler may start another selection.
    const std::shared_ptr<LocaleSelection> selection = _selection;
    // Comes after Select, so Completed handlers already see the chosen locale. With no locales
    // available it still completes, with an empty result.
    selection->Complete(selected ? std::optional<Locale>(*selected) : std::nullopt);
}

std::optional<std::size_t> LocalizationSettings::ChooseStartingLocale() const {
    if (_available.empty())
        return std::nullopt;
    // The stored code has to match exactly; only the system code may fall back to its language.
    if (const auto stored = IndexOf(_storedCode))
        return stored;
    if (const auto system = Match(_systemCode))
        return system;
    return 0;
}

std::optional<std::size_t> LocalizationSettings::Match(std::string_view code) const {
    if (code.empty())
        return std::nullopt;
    // Exact matches go first so that list order cannot hide them: with "pt-PT" and "pt-BR" listed,
    // "pt-BR" finds index 1, while "pt-AO" takes index 0, the first of its language.
    if (const auto exact = IndexOf(code))
        return exact;
    for (std::size_t i = 0; i < _available.size(); ++i) {
        if (Language(_available[i].code) == Language(code))
            return i;
    }
    return std::nullopt;
}

void LocalizationSettings::Select(std::size_t index) {
    if (_selected == index)
        return;
    // Set before the event is raised, so a handler that asks for SelectedLocale gets the new one.
    _selected = index;
    // A copy: a handler may change the selection again.
    const Locale selected = _available[index];
    SelectedLocaleChanged.Raise(selected);
}

}  // namespace engine::loc
