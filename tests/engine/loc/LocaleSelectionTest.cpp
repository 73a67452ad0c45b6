/*
 * Checks which locale is selected when localisation starts, and when that choice takes effect.
 * Starting hands out a selection that is still pending, and a later engine frame or a direct
 * `Update()` completes it. Until then a locale set by hand takes precedence over the automatic
 * choice. The fixture's tests run the whole service with its preferences, while the last two work
 * on bare `LocalizationSettings`.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loc/LocalizedString.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/loc/LocTestSupport.h"

namespace loc_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(LocFixture, LocaleSelectionCompletesOnALaterFrame) {
    loc::LocalizationSettings& settings = Start().Settings();
    const auto selection = settings.StartingSelection();
    ASSERT_NE(selection, nullptr);
    std::vector<std::string> events;
    selection->Completed.Subscribe([&] { events.push_back("completed"); });
    settings.SelectedLocaleChanged.Subscribe(
        [&](const loc::Locale& locale) { events.push_back(locale.code); });
    EXPECT_FALSE(selection->IsDone());

    engine.Frame(0.02f);

    EXPECT_TRUE(selection->IsDone());
    ASSERT_TRUE(selection->Result().has_value());
    EXPECT_EQ(selection->Result()->code, "en");
    EXPECT_EQ(loc::LocalizedString("UI", "play").GetLocalizedString(), "Play");
    engine.Frame(0.02f);
    // The locale changes before `Completed` is raised, so a listener to the latter can already
    // look up texts. The second frame adds no further events.
    EXPECT_THAT(events, ElementsAre("en", "completed"));
}

TEST_F(LocFixture, LocaleSelectionStartedDuringAFrameWaitsForTheNext) {
    // The engine has run a frame before the service exists, so the selection must complete on a
    // frame that is not the engine's first.
    engine.Frame(0.02f);
    Start();
    const auto selection = localization->Settings().StartingSelection();
    engine.Frame(0.02f);
    EXPECT_TRUE(selection->IsDone());
}

// An empty `stored` means that no preference is written at all, and an empty `system` that no
// system locale is known.
struct StartingCase {
    const char* stored;
    const char* system;
    const char* chosen;
};

TEST_F(LocFixture, LocaleSelectionPrefersStoredThenSystemThenFirst) {
    // A stored "ru" beats the system's English, and "ru_RU.UTF-8" matches "ru" by its language
    // part. A stored "de" is not on offer, so the system locale decides. "de_DE" matches nothing,
    // which leaves the first listed locale, "en".
    for (const StartingCase& start :
         {StartingCase{"ru", "en_GB.UTF-8", "ru"}, StartingCase{"", "ru_RU.UTF-8", "ru"},
          StartingCase{"de", "ru", "ru"}, StartingCase{"", "de_DE", "en"}, StartingCase{"", "", "en"}}) {
        SCOPED_TRACE(std::string(start.stored) + " " + start.system);
        test_support::TempAssets data;
        engine::platform::PreferenceStore preferences(data.Root() / "preferences.json");
        if (*start.stored)
            preferences.SetString(loc::Localization::kSelectedLocaleKey, start.stored);
        // Assigning a new service in `Start` would build it before the old one is destroyed, so
        // the old one goes first.
        localization.reset();
        Start(&preferences, start.system);
        localization->Settings().Update();
        ASSERT_NE(localization->Settings().SelectedLocale(), nullptr);
        EXPECT_EQ(localization->Settings().SelectedLocale()->code, start.chosen);
        // The service was given a pointer to `preferences`, which dies at the end of this pass, so
        // the service has to go before it.
        localization.reset();
    }
    // Falling back from an unavailable locale is not reported as a problem.
    EXPECT_THAT(problems.Take(), IsEmpty());
}

TEST_F(LocFixture, LocaleSelectionKeepsAChoiceMadeBeforeItCompletes) {
    loc::LocalizationSettings& settings = Start(nullptr, "en").Settings();
    settings.SetSelectedLocale("ru");
    engine.Frame(0.02f);
    EXPECT_EQ(settings.SelectedLocale()->code, "ru");
    // The pending selection completes with the locale set by hand, not with the system's "en".
    EXPECT_EQ(settings.StartingSelection()->Result()->code, "ru");
}

TEST_F(LocFixture, LocaleSelectionTheChosenLocaleIsKeptForTheNextRun) {
    engine::platform::PreferenceStore preferences(assets.Root() / "preferences.json");
    Start(&preferences).Settings().SetSelectedLocale("ru");
    // The choice is in the preferences right after the call, without a frame in between.
    EXPECT_EQ(preferences.GetString(loc::Localization::kSelectedLocaleKey), "ru");

    localization.reset();
    // Stands for a second run: the stored "ru" must win over the system's "en".
    Start(&preferences, "en");
    engine.Frame(0.02f);
    EXPECT_EQ(localization->Settings().SelectedLocale()->code, "ru");
}

TEST(LocaleSelectionTest, WithoutLocalesCompletesWithNone) {
    loc::LocalizationSettings settings;
    const auto selection = settings.BeginStartingSelection("en", "en");
    settings.Update();
    // Having nothing to choose from still completes the selection, so code waiting for it is not
    // left hanging. The result is simply empty.
    EXPECT_TRUE(selection->IsDone());
    EXPECT_FALSE(selection->Result().has_value());
    EXPECT_EQ(settings.SelectedLocale(), nullptr);
}

TEST(LocaleSelectionTest, UpdateCompletesOnlyOnce) {
    loc::LocalizationSettings settings(std::vector<loc::Locale>{{"en", "English"}});
    const auto selection = settings.BeginStartingSelection("", "");
    int completed = 0;
    selection->Completed.Subscribe([&] { ++completed; });
    settings.Update();
    settings.Update();
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace loc_test
