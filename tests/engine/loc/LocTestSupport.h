#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/loc/Localization.h"
#include "support/ProblemLines.h"
#include "support/TempAssets.h"

namespace loc_test {

namespace loc = engine::loc;

// An asset folder with English and Russian, a two-entry table "UI" in both, and an engine; the
// localisation service is started by the test, so each can choose its preferences and system locale.
class LocFixture : public ::testing::Test {
protected:
    LocFixture() {
        assets.Write(
            "Localization/Locales.json",
            R"({"locales": [{"code": "en", "name": "English"}, {"code": "ru", "name": "Русский"}]})");
        assets.Write("Localization/UI.en.json", R"({"entries": {"play": "Play", "quit": "Quit"}})");
        assets.Write("Localization/UI.ru.json", R"({"entries": {"play": "Играть", "quit": "Выход"}})");
    }

    loc::Localization& Start(engine::platform::PreferenceStore* preferences = nullptr,
                             const std::string& systemLocale = "") {
        localization = std::make_unique<loc::Localization>(engine, assets.Root(), preferences, systemLocale);
        return *localization;
    }
    // Started, with `code` selected.
    loc::Localization& StartIn(const std::string& code) {
        Start().Settings().SetSelectedLocale(code);
        return *localization;
    }

    test_support::TempAssets assets;
    test_support::ProblemLines problems;
    engine::Engine engine;
    std::unique_ptr<loc::Localization> localization;
};

}  // namespace loc_test
