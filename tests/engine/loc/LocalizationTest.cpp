/*
 * Checks looking up texts in string tables for the selected locale, and what is reported when a
 * locale, table or entry is missing or malformed. The fixture writes locale and table files, a
 * test starts the service on them, and lookups go through the service or through a
 * `LocalizedString`, which finds the running service itself. A lookup that fails gives an empty
 * string, and the tests compare the collected problem lines to see that a fault is reported once
 * and not per lookup.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loc/LocalizedString.h"
#include "tests/engine/loc/LocTestSupport.h"

namespace loc_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST_F(LocFixture, LocalizationLooksUpTheSelectedLocale) {
    // A locale set by hand applies at once, so no frame is needed before the lookups.
    StartIn("ru");
    EXPECT_EQ(loc::LocalizedString("UI", "play").GetLocalizedString(), "Играть");
    EXPECT_EQ(localization->GetString("UI", "quit"), "Выход");
    EXPECT_THAT(problems.Take(), IsEmpty());
}

TEST_F(LocFixture, LocalizationSwitchingLocaleRaisesOnceAndChangesTheText) {
    loc::LocalizationSettings& settings = StartIn("en").Settings();
    // The reference holds no text of its own: the same constant object gives "Play" now and
    // "Играть" after the switch.
    const loc::LocalizedString play("UI", "play");
    ASSERT_EQ(play.GetLocalizedString(), "Play");
    std::vector<std::string> raised;
    settings.SelectedLocaleChanged.Subscribe(
        [&](const loc::Locale& locale) { raised.push_back(locale.code); });

    // Index 1 is "ru", as locales keep the order of Locales.json.
    settings.SetSelectedLocale(settings.AvailableLocales()[1]);
    settings.SetSelectedLocale("ru");  // already selected: no second event

    EXPECT_THAT(raised, ElementsAre("ru"));
    EXPECT_EQ(play.GetLocalizedString(), "Играть");
    ASSERT_NE(settings.SelectedLocale(), nullptr);
    EXPECT_EQ(settings.SelectedLocale()->displayName, "Русский");
}

TEST_F(LocFixture, LocalizationUnknownLocaleIsAWarningAndKeepsTheSelection) {
    loc::LocalizationSettings& settings = StartIn("en").Settings();
    int raised = 0;
    settings.SelectedLocaleChanged.Subscribe([&](const loc::Locale&) { ++raised; });

    settings.SetSelectedLocale("de");

    EXPECT_EQ(raised, 0);
    EXPECT_EQ(settings.SelectedLocale()->code, "en");
    // A refused code leaves one warning that quotes it, while the selection stays and no event is
    // raised.
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("'de'")));
}

struct MissingCase {
    const char* table;
    const char* entry;
    const char* named;  // what the warning must name
};

TEST_F(LocFixture, LocalizationMissingEntryOrTableIsEmptyWithOneWarning) {
    StartIn("en");
    // The first table exists but lacks the entry, so the warning names the entry. The second has
    // no file, and the file name shows the locale it was sought for. The third has a path step in
    // its name and is reported under the name as given.
    for (const MissingCase& missing :
         {MissingCase{"UI", "absent", "absent"}, MissingCase{"Default", "escape", "Default.en.json"},
          MissingCase{"../UI", "play", "../UI"}}) {
        SCOPED_TRACE(std::string(missing.table) + "/" + missing.entry);
        const loc::LocalizedString reference(missing.table, missing.entry);
        EXPECT_EQ(reference.GetLocalizedString(), "");
        EXPECT_EQ(reference.GetLocalizedString(), "");  // asked again: no second warning
        EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr(missing.named)));
    }
    // The table itself is still in use.
    EXPECT_EQ(localization->GetString("UI", "play"), "Play");
}

TEST_F(LocFixture, LocalizationEntryMissingInOneLocaleOnlyWarnsForThatLocale) {
    // Replaces the Russian table before the service starts, so that "quit" exists in English
    // alone.
    assets.Write("Localization/UI.ru.json", R"({"entries": {"play": "Играть"}})");
    loc::LocalizationSettings& settings = StartIn("ru").Settings();
    EXPECT_EQ(localization->GetString("UI", "quit"), "");
    settings.SetSelectedLocale("en");
    EXPECT_EQ(localization->GetString("UI", "quit"), "Quit");
    // The English lookup succeeds and adds nothing; the single warning names the locale that lacks
    // the entry.
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("'ru'")));
}

TEST_F(LocFixture, LocalizationEmptyReferenceIsEmptyWithoutAWarning) {
    StartIn("en");
    // Lacking either the table or the entry is enough to make a reference empty. Such a reference
    // counts as deliberately unset, so looking it up is silent.
    for (const loc::LocalizedString& empty :
         {loc::LocalizedString(), loc::LocalizedString("UI", ""), loc::LocalizedString("", "play")}) {
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(empty.GetLocalizedString(), "");
    }
    EXPECT_FALSE(loc::LocalizedString("UI", "play").IsEmpty());
    EXPECT_THAT(problems.Take(), IsEmpty());
}

TEST_F(LocFixture, LocalizationIsEmptyWithoutWarningWhileNoLocaleIsSelected) {
    // No frame has run, so the starting selection is still pending and no locale is selected.
    // Lookups in this state are expected and must not fill the log.
    Start();
    EXPECT_EQ(localization->Settings().SelectedLocale(), nullptr);
    EXPECT_EQ(loc::LocalizedString("UI", "play").GetLocalizedString(), "");
    EXPECT_THAT(problems.Take(), IsEmpty());
}

TEST_F(LocFixture, LocalizationWithoutTheServiceIsEmptyWithAWarning) {
    // The fixture does not start the service by itself. Unlike a pending selection, a missing
    // service is reported.
    EXPECT_EQ(loc::LocalizedString("UI", "play").GetLocalizedString(), "");
    EXPECT_THAT(problems.Take(), SizeIs(1));
}

TEST_F(LocFixture, StringTableIsReadOnceAndKept) {
    StartIn("en");
    ASSERT_EQ(localization->GetString("UI", "play"), "Play");
    assets.Write("Localization/UI.en.json", R"({"entries": {"play": "Changed"}})");
    // The table was read by the first lookup, so the change on disk goes unseen until `Clear()`
    // drops the kept tables.
    EXPECT_EQ(localization->GetString("UI", "play"), "Play");
    localization->Tables().Clear();
    EXPECT_EQ(localization->GetString("UI", "play"), "Changed");
}

TEST_F(LocFixture, StringTableThatCannotBeUsedIsOneErrorAndEmpty) {
    // In turn: JSON that breaks off, entries given as an array instead of an object, and a
    // document whose root is an array.
    for (const char* text : {R"({"entries": )", R"({"entries": ["play"]})", R"(["play"])"}) {
        SCOPED_TRACE(text);
        assets.Write("Localization/Broken.en.json", text);
        // A table found unusable is remembered, so each text needs a fresh service to be read and
        // reported anew.
        localization.reset();
        StartIn("en");
        EXPECT_EQ(localization->GetString("Broken", "play"), "");
        EXPECT_EQ(localization->GetString("Broken", "quit"), "");
        // Two lookups of different entries leave one error, since the fault belongs to the table.
        EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("Broken.en.json")));
    }
}

TEST_F(LocFixture, StringTableKeepsTheTextsBesideAMalformedEntry) {
    assets.Write("Localization/Mixed.en.json", R"({"entries": {"play": "Play", "quit": 3}})");
    StartIn("en");
    EXPECT_EQ(localization->GetString("Mixed", "play"), "Play");
    // The number under "quit" is reported when the table is read, although that entry was never
    // asked for. The text beside it stays usable.
    EXPECT_THAT(problems.Take(), ElementsAre(HasSubstr("entries.quit")));
}

// What the locales file holds, how many locales survive it and how many problems it leaves.
struct LocalesCase {
    const char* text;
    std::size_t locales;
    std::size_t errors;
};

TEST_F(LocFixture, LocalizationLocalesFileKeepsOnlyWellFormedLocales) {
    for (
        const LocalesCase& locales : {
            // Empty text is not JSON, and an object in place of the list is refused whole: one
            // error each. In the last case the numeric code and the second "en" are dropped with
            // an error apiece, which leaves one locale.
            LocalesCase{"", 0, 1},
            LocalesCase{R"({"locales": {}})", 0, 1},
            LocalesCase{
                R"({"locales": [{"code": "en", "name": "English"}, {"code": 1}, {"code": "en", "name": "Again"}]})",
                1, 2},
        }) {
        SCOPED_TRACE(locales.text);
        assets.Write("Localization/Locales.json", locales.text);
        // The locales file is read when a service starts, so each text needs a new one.
        localization.reset();
        Start();
        EXPECT_THAT(localization->Settings().AvailableLocales(), SizeIs(locales.locales));
        EXPECT_THAT(problems.Take(), SizeIs(locales.errors));
    }
}

}  // namespace
}  // namespace loc_test
