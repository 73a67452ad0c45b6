#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loc/Locale.h"
#include "engine/loc/LocaleSelection.h"

namespace engine::loc {

// The available locales and the selected one. Nothing is selected until the starting selection
// completes or SetSelectedLocale is called.
class LocalizationSettings {
public:
    explicit LocalizationSettings(std::vector<Locale> available = {});

    const std::vector<Locale>& AvailableLocales() const { return _available; }
    // Null while nothing is selected.
    const Locale* SelectedLocale() const;
    std::optional<std::size_t> SelectedIndex() const { return _selected; }
    std::optional<std::size_t> IndexOf(std::string_view code) const;

    // Selects an available locale; an unknown one is a warning and changes nothing. The event is
    // raised only when the selection really changes.
    void SetSelectedLocale(const Locale& locale);
    void SetSelectedLocale(std::string_view code);

    // Starts choosing the starting locale: the stored one, else the system's, else the first. The
    // choice is made at the next Update; a selection made before then is kept.
    std::shared_ptr<LocaleSelection> BeginStartingSelection(std::string storedCode, std::string systemCode);
    // The running (or finished) starting selection; null before BeginStartingSelection.
    std::shared_ptr<LocaleSelection> StartingSelection() const { return _selection; }
    // Completes a pending starting selection.
    void Update();

    Event<const Locale&> SelectedLocaleChanged;

private:
    std::optional<std::size_t> ChooseStartingLocale() const;
    // The locale matching `code` exactly, else one of the same language ("ru-RU" finds "ru").
    std::optional<std::size_t> Match(std::string_view code) const;
    void Select(std::size_t index);

    std::vector<Locale> _available;
    std::optional<std::size_t> _selected;
    std::shared_ptr<LocaleSelection> _selection;
    std::string _storedCode;
    std::string _systemCode;
};

}  // namespace engine::loc
