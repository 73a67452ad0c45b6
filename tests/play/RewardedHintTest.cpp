/*
 * Plays the shipped game headless to check the rewarded advert from both sides: an advert that
 * completes and pays out a hint, and an advert that cannot be shown. The first test follows one
 * item from a lock through the hint button and the advert to the pointer on that item and the
 * analytics event. The second asks the adverts service for two adverts in a row, first in the main
 * menu and then in a level, and watches the scene's error panel.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/LevelLogic.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using namespace Quorvane;

// A lock tried with an empty hand offers the hint; the advert behind it runs its countdown and
// completes by itself in the headless game, and the missing item is marked.
TEST(RewardedHintTest, TheHintButtonShowsAnAdvertAndThenMarksTheMissingItem) {
    ListeningAnalytics analytics;
    test_support::GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));
    SwitchOffPursuers(game);
    ASSERT_TRUE(CloseWindows(game));
    Gameplay::LevelLogic* logic = Gameplay::LevelLogic::Instance.Get();
    ASSERT_NE(logic, nullptr);

    Gameplay::ItemHandler* lock = nullptr;
    // Takes the first lock that names an item which the level logic can also find. A handler with
    // ItemID::Empty, or one whose item is absent from this level, would leave nothing to mark
    // later.
    for (Gameplay::ItemHandler* handler : InActiveScene<Gameplay::ItemHandler>(game)) {
        if (handler->GetItemID() != Gameplay::ItemID::Empty &&
            logic->GetItem(ToString(handler->GetItemID()))) {
            lock = handler;
            break;
        }
    }
    ASSERT_NE(lock, nullptr) << "a lock whose item lies in the house";
    Gameplay::Item* missing = logic->GetItem(ToString(lock->GetItemID()));
    EXPECT_FALSE(lock->TryUse(nullptr));

    auto* hint = InActiveScene<UI::UI_ButtonRewardedAd>(game).at(0);
    ASSERT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    // The button carries the item's name as its reward key, and the same string ends the analytics
    // event checked below.
    EXPECT_EQ(hint->RewardKey(), ToString(lock->GetItemID()));
    ASSERT_TRUE(game.RunUntil([&] { return hint->Interactable(); })) << "an advert is ready";
    game.Frames(20);  // the panel has faded in
    Click(hint->GetGameObject());
    EXPECT_FALSE(hint->Interactable()) << "waiting for the advert";
    // With no pointer before the advert ends, the wait that follows can be met only by the reward.
    EXPECT_EQ(missing->HintPointer(), nullptr);

    ASSERT_TRUE(game.RunUntil([&] { return missing->HintPointer() != nullptr; }, 400))
        << "the advert completes";
    EXPECT_GT(game.Log().Count("Ads Mediator Initialized"), 0);
    const std::string placement = ToString(lock->GetItemID());
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "rewarded_hint_" + placement),
              1);
}

// An advert asked for while the one before still runs finds none ready: each scene shows its panel.
TEST(RewardedHintTest, WithNoAdvertReadyTheMenuAndTheLevelShowTheAdvertUnavailablePanel) {
    test_support::GameHarness game;
    ASSERT_TRUE(game.StartToMainMenu());
    auto& ads = game.Resolve<Ads::ServiceAds::AdsService>();
    // Waits for a ready advert first, so the first request takes it and the second comes while it
    // is still in use. The service is resolved once and serves both scenes.
    const auto askTwice = [&] {
        EXPECT_TRUE(game.RunUntil([&] { return ads.IsRewardedReady(); })) << "an advert is ready";
        ads.ShowRewarded(nullptr, "first");
        ads.ShowRewarded(nullptr, "second");
    };
    for (const std::string panel : {"MainMenu/AdsErrorPopUp", "LevelInterface/AdsErrorPopUp"}) {
        SCOPED_TRACE(panel);
        if (panel.starts_with("Level")) {
            ASSERT_TRUE(StartLevel(game));
            SwitchOffPursuers(game);
            ASSERT_TRUE(CloseWindows(game));
        }
        engine::GameObject* popUp = FindInActiveScene(game, panel);
        ASSERT_NE(popUp, nullptr);
        EXPECT_FALSE(popUp->ActiveSelf());
        askTwice();
        EXPECT_TRUE(popUp->ActiveSelf());
        PressKey(game, "escape");
        EXPECT_FALSE(popUp->ActiveSelf()) << "Escape closes it";
    }
}

}  // namespace
}  // namespace play_test
