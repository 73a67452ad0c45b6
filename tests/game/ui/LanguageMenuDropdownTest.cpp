/*
 * Opens the main menu through MenuFixture and checks that its language drop-down and the
 * localization settings stay in step, in both directions. A choice in the list changes the
 * selected locale, from which the rules text follows; a locale set directly moves the shown value
 * without a notice. The start is covered too: a placeholder until the starting locale completes,
 * and another where the locale list is empty.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "tests/game/ui/MenuFixture.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;

using LanguageMenuDropdownTest = MenuFixture;

TEST_F(LanguageMenuDropdownTest, UntilTheStartingLocaleIsChosenItShowsLoadingAndCannotOpen) {
    std::vector<std::string> seen;
    // Starts as true so that the later check for false also proves that the callback ran.
    bool interactable = true;
    // Heard before the drop-down hears it: the moment just before it fills in.
    localization.Settings().StartingSelection()->Completed.Subscribe([&] {
        // Language() searches the built menu, so this works because completion comes during
        // Open(), once the menu exists, and not at the moment of subscribing.
        seen = Language().Options();
        interactable = Language().Interactable();
    });
    Open();
    EXPECT_THAT(seen, ElementsAre("Loading..."));
    EXPECT_FALSE(interactable);
    EXPECT_THAT(Language().Options(), ElementsAre("English", "Русский"));
    EXPECT_TRUE(Language().Interactable());
    EXPECT_EQ(Language().Value(), 0);
    EXPECT_EQ(Find<ui::Text>("Footer/Language/Caption").GetText(), "English");
}

TEST_F(LanguageMenuDropdownTest, ChoosingALanguageSelectsItAndTheRulesFollow) {
    Open();
    std::vector<int> notices;
    Language().onValueChanged.Subscribe([&](int value) { notices.push_back(value); });
    Language().Show();
    ASSERT_NE(Language().List(), nullptr) << "the list is drawn";
    Language().Select(1);
    EXPECT_EQ(localization.Settings().SelectedLocale()->code, "ru");
    // Both sides would agree in English as well, so the search for the Russian word below is what
    // proves that the text changed language.
    EXPECT_EQ(Rules(), localization.GetString("UI", "difficulty_level_info/ghost"));
    EXPECT_NE(Rules().find("Призрак"), std::string::npos);
    EXPECT_THAT(notices, ElementsAre(1));
}

TEST_F(LanguageMenuDropdownTest, ALanguageChangeMadeElsewhereMovesTheShownValueSilently) {
    Open();
    std::vector<int> notices;
    Language().onValueChanged.Subscribe([&](int value) { notices.push_back(value); });
    // Goes straight to the settings, past the drop-down, so a notice here would mean that an
    // outside change is taken for a user's choice.
    localization.Settings().SetSelectedLocale("ru");
    EXPECT_EQ(Language().Value(), 1);
    EXPECT_EQ(Find<ui::Text>("Footer/Language/Caption").GetText(), "Русский");
    EXPECT_NE(Rules().find("Призрак"), std::string::npos) << "the rules text follows as well";
    EXPECT_TRUE(notices.empty());
}

class NoLocalesTest : public MenuFixture {
protected:
    // Folder() runs before the base class is constructed and therefore has to be static. It
    // replaces the locale folder alone; the scene and templates still come from the game's assets.
    NoLocalesTest() : MenuFixture(Folder()) {}
    static std::filesystem::path Folder() {
        static const test_support::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Localization");
        // The temporary stream is closed at the end of this statement, so the list is complete on
        // disk before the fixture reads it.
        std::ofstream(folder.Path() / "Localization" / "Locales.json") << R"({"locales": []})";
        return folder.Path();
    }
};

TEST_F(NoLocalesTest, WithNoLocaleTheDropdownSaysSoAndCannotOpen) {
    Open();
    EXPECT_THAT(Language().Options(), ElementsAre("No Locales Available"));
    EXPECT_FALSE(Language().Interactable());
    Language().Show();
    EXPECT_FALSE(Language().IsExpanded());
}

}  // namespace
}  // namespace menu_test
