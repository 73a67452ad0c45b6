#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/loc/StringTables.h"

namespace engine {
class Engine;
}

namespace engine::platform {
class PreferenceStore;
}

namespace engine::loc {

// The engine's localisation service: the locales, the selected one and the string tables. The
// locales the game ships are listed in "Localization/Locales.json" below the asset folder:
//   {"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}]}
// The starting locale is chosen on the first frame after construction: the one kept in the
// preferences (when a store is given), else the system's language, else the first listed. Every
// selection, the starting one included, is kept in the preferences.
//
//     loc::Localization localization(engine, assetRoot, &preferences);
class Localization final : public EngineModule {
public:
    static constexpr std::string_view kLocalesFile = "Localization/Locales.json";
    static constexpr std::string_view kSelectedLocaleKey = "Localization_SelectedLocale";

    // Joins the engine's frame and becomes its localisation service until destroyed.
    Localization(Engine& engine, std::filesystem::path assetRoot,
                 platform::PreferenceStore* preferences = nullptr,
                 std::string systemLocaleCode = SystemLocaleCode());
    ~Localization() override;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    void OnInput() override;

    LocalizationSettings& Settings() { return _settings; }
    const LocalizationSettings& Settings() const { return _settings; }
    StringTables& Tables() { return _tables; }

    // The entry's text in the selected locale; "" while none is selected or when it is missing.
    std::string GetString(std::string_view table, std::string_view entry);

    // The language of the process's environment (LC_ALL, LC_MESSAGES, LANG), "" when unset or "C".
    static std::string SystemLocaleCode();
    // The locales of a Locales.json file; none, with a logged error, when it is missing or malformed.
    static std::vector<Locale> ReadLocales(const std::filesystem::path& file);

private:
    Engine& _engine;
    StringTables _tables;
    LocalizationSettings _settings;
    platform::PreferenceStore* _preferences;
    std::int64_t _selectionStartFrame = 0;
};

}  // namespace engine::loc
