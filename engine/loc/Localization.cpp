/*
 * Ties the locale choice and the string tables to the engine's frame and to the stored
 * preferences. Construction reads the locale list, begins the starting selection with the stored
 * and system codes, and registers the object as both module and service. OnInput completes that
 * selection on a later frame, and GetString looks texts up under whichever locale is selected at
 * the time of the call. The engine and the preference store are held by reference and pointer, so
 * the store must outlive any locale change.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/PreferenceStore.h"

namespace engine::loc {

Localization::Localization(Engine& engine, std::filesystem::path assetRoot,
                           platform::PreferenceStore* preferences, std::string systemLocaleCode)
    : _engine(engine),
      _tables(assetRoot),
      _settings(ReadLocales(assetRoot / kLocalesFile)),
      _preferences(preferences),
      _selectionStartFrame(engine.Time().FrameCount()) {
    const std::string stored = preferences ? preferences->GetString(kSelectedLocaleKey) : std::string();
    _settings.BeginStartingSelection(stored, std::move(systemLocaleCode));
    // Subscribed before OnInput can complete the starting selection, so that first choice is
    // stored as well.
    if (_preferences) {
        _settings.SelectedLocaleChanged.Subscribe(
            [this](const Locale& locale) { _preferences->SetString(kSelectedLocaleKey, locale.code); });
    }
    engine.AddModule(*this);
    engine.SetService(this);
}

Localization::~Localization() {
    // The engine may already be gone when the program tears down in another order.
    if (!Engine::Exists() || &Engine::Current() != &_engine)
        return;
    // Another Localization may have taken over the service since; it is cleared only while it
    // still points here.
    if (_engine.Service<Localization>() == this)
        _engine.SetService<Localization>(nullptr);
    _engine.RemoveModule(*this);
}

void Localization::OnInput() {
    // A later frame than the one the selection began in, as an asynchronous operation would be.
    if (_engine.Time().FrameCount() > _selectionStartFrame)
        _settings.Update();
}

std::string Localization::GetString(std::string_view table, std::string_view entry) {
    const Locale* selected = _settings.SelectedLocale();
    return selected ? _tables.Lookup(table, selected->code, entry) : std::string();
}

// The first variable that is set and not empty decides: LC_ALL=C gives "" even if LANG names a
// language. A value such as "ru_RU.UTF-8" is returned whole; LocalizationSettings reduces it to
// its language when matching.
std::string Localization::SystemLocaleCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string code(value);
        if (code == "C" || code == "POSIX" || code.starts_with("C."))
            return {};
        return code;
    }
    return {};
}

std::vector<Locale> Localization::ReadLocales(const std::filesystem::path& file) {
    const std::optional<nlohmann::json> json = data::Resources::ReadJson(file);
    if (!json)
        return {};
    const auto list = json->find("locales");
    // On JSON that is not an object, find returns end(), so calling it before this check does no
    // harm. The comparison with end() has to come before list is dereferenced.
    if (!json->is_object() || list == json->end() || !list->is_array()) {
        Log::Error(file.string() + ": expected {\"locales\": [{\"code\": \"en\", \"name\": \"English\"}]}");
        return {};
    }
    std::vector<Locale> locales;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& item = (*list)[i];
        const bool wellFormed = item.is_object() && item.contains("code") && item["code"].is_string() &&
                                !item["code"].get<std::string>().empty() && item.contains("name") &&
                                item["name"].is_string();
        // A bad entry is logged and skipped, and the rest of the list is still used.
        if (!wellFormed) {
            Log::Error(file.string() + ": locales[" + std::to_string(i) + "]: expected a code and a name");
            continue;
        }
        Locale locale{item["code"].get<std::string>(), item["name"].get<std::string>()};
        // Locales compare by code alone, so a second "en" under another name is a duplicate, and
        // the first one listed is kept.
        if (std::find(locales.begin(), locales.end(), locale) != locales.end()) {
            Log::Error(file.string() + ": locales[" + std::to_string(i) + "]: '" + locale.code +
                       "' is listed twice");
            continue;
        }
        locales.push_back(std::move(locale));
    }
    return locales;
}

}  // namespace engine::loc
