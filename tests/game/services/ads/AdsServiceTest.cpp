/*
 * Drives the advertising service from initialisation to reward, with a fake SDK whose events the
 * tests fire by hand. Initialize sets up the adapter, the SDK's own report makes the service
 * ready, ShowRewarded stores a callback and a placement, and Complete or CloseEarly ends the
 * advert. The results are read from the reward callbacks, the analytics events, the log and the
 * watched counts in the preference store. Those counts outlast a single advert, so tests that
 * expect a certain number begin from a known one.
 */
#include <gmock/gmock.h>

#include "game/services/ads/AdConstants.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdsServiceTest : public AdsFixture {
protected:
    // Shows a rewarded advert for `placement` and notes what its callback is given.
    void Show(const std::string& placement) {
        ads.ShowRewarded([this](const AdReward& reward) { rewards.push_back(reward.Name); }, placement);
    }
    // Reward names in the order the callbacks received them, with an empty string where a reward
    // had no name.
    std::vector<std::string> rewards;
};

TEST_F(AdsServiceTest, InitialisesTheAdapterWithConsentAndDisposesOfItsBannerView) {
    EXPECT_FALSE(ads.IsRewardedReady()) << "not before the SDK reports";
    ads.Initialize();
    // Manager() needs a manager to return, so the test stops here if none was made.
    ASSERT_EQ(sdk.managers.size(), 1u);
    EXPECT_TRUE(sdk.eventsOnMainThread);
    EXPECT_TRUE(Manager().settings.consentFlow.enabled);
    EXPECT_STREQ(Manager().settings.consentFlow.privacyPolicyAddress.c_str(),
                 Quorvane::Constants::AdConstants::PrivacyPolicy);
    // Initialize only begins the work; the service counts as initialised once the SDK has
    // reported.
    EXPECT_FALSE(ads.IsInitialized());

    Manager().FinishInitialization();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(log.Count("Ads Mediator Initialized"), 1);
    ASSERT_NE(Manager().banner, nullptr);
    EXPECT_TRUE(Manager().banner->IsDisposed());
}

// The flow from the button's click to the reward, for each thing the SDK can do.
TEST_F(AdsServiceTest, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    // `then` is what the SDK does after the show request. It is null where no advert comes up and
    // there is nothing to end.
    struct Case {
        const char* name;
        bool ready;
        void (test_support::FakeMediationManager::*then)();
        std::vector<std::string> rewards;
        std::vector<std::string> events;
        bool errorShown;
    };
    const Case cases[] = {
        {"completed",
         true,
         &test_support::FakeMediationManager::Complete,
         {"Picklock"},
         {"rewarded_hint_Picklock", "ads_viewed rewarded=1"},
         false},
        {"closed early", true, &test_support::FakeMediationManager::CloseEarly, {}, {}, false},
        {"not ready", false, nullptr, {}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A service and an SDK for the row alone, so that no stored callback or subscription
        // carries over from the row before. The SDK has to be registered before
        // service.Initialize(), which looks it up.
        AdsService service;
        test_support::FakeAdMediationSdk fakeSdk;
        engine.SetService<Quorvane::Ads::Sdk::IAdMediationSdk>(&fakeSdk);
        engine::GameObject& popUps = PopUps();
        service.Initialize();
        fakeSdk.Manager().FinishInitialization();
        fakeSdk.Manager().rewardedReady = test.ready;
        analytics->events.clear();
        // The completed row expects "rewarded=1", which holds only if the stored count starts from
        // nothing.
        preferences.DeleteAll();
        std::vector<std::string> got;

        service.ShowRewarded([&](const AdReward& reward) { got.push_back(reward.Name); }, "Picklock");
        if (test.then)
            (fakeSdk.Manager().*test.then)();

        EXPECT_EQ(fakeSdk.Manager().shown.size(), test.ready ? 1u : 0u);
        EXPECT_EQ(got, test.rewards);
        EXPECT_EQ(analytics->events, test.events);
        EXPECT_EQ(ErrorShown(popUps), test.errorShown);
        EXPECT_EQ(log.Count("Rewarded Video Ad are not ready. Please try again later."), test.ready ? 0 : 1);
        // Destroyed at once, so that the next row's pop-up holder is the only one in the world.
        engine.GetWorld().DestroyImmediate(popUps);
        log.Clear();
    }
}

// An SDK may complete the advert inside the show request: the record must already name it.
TEST_F(AdsServiceTest, TheRewardRecordNamesThePlacementAlsoWhenTheAdvertCompletesWhileShowing) {
    Initialize();
    Manager().rewardedReady = true;
    // No Complete() follows in this test: the reward arrives during Show, so the callback and the
    // placement must both be stored before the SDK is asked to show.
    Manager().completeWhileShowing = true;
    Show("Picklock");
    EXPECT_THAT(rewards, ElementsAre("Picklock"));
}

TEST_F(AdsServiceTest, ASecondCompletionWithoutANewShowHandsOverAnEmptyName) {
    Initialize();
    Manager().rewardedReady = true;
    Show("Picklock");
    Manager().Complete();
    // The first completion used up the placement, so the second event ends right after its
    // underscore, while the watched count still goes on to 2.
    Manager().Complete();
    EXPECT_THAT(analytics->events, ElementsAre("rewarded_hint_Picklock", "ads_viewed rewarded=1",
                                               "rewarded_hint_", "ads_viewed rewarded=2"));
}

TEST_F(AdsServiceTest, OnlyTheLatestCallbackIsAnsweredAndOnlyOnce) {
    Initialize();
    Manager().rewardedReady = true;
    std::vector<std::string> first;
    ads.ShowRewarded([&](const AdReward& reward) { first.push_back(reward.Name); }, "RedKey");
    // Set again so that the second request is accepted, whatever the first one did to the
    // readiness.
    Manager().rewardedReady = true;
    Show("Picklock");
    Manager().Complete();
    Manager().Complete();
    // The second request replaced the stored callback, so the first caller hears nothing, and the
    // second completion finds no callback left to answer.
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(rewards, ElementsAre("Picklock"));
}

TEST_F(AdsServiceTest, ACompletionWithNoStoredCallbackStillCountsAndReports) {
    Initialize();
    // Completed without any show request, so there is neither a callback to answer nor a placement
    // to name.
    Manager().Complete();
    EXPECT_THAT(analytics->events, ElementsAre("rewarded_hint_", "ads_viewed rewarded=1"));
    EXPECT_EQ(preferences.GetInt(AdsService::ViewedRewardedKey), 1);
}

TEST_F(AdsServiceTest, TheSumOfWatchedAdvertsReportsItsMilestones) {
    struct Case {
        int storedRewarded, storedInterstitial;
        const char* milestone;  // null: none
    };
    // A completion adds one to the rewarded count, and the milestone goes by the sum of both
    // counts. So 4 + 0 and 1 + 3 both reach 5 and report it, while 14 + 0 reaches 15 and reports
    // nothing. The tens stop at 30: 39 + 0 reaches 40 without a milestone.
    const Case cases[] = {{4, 0, "ads_viewed_5"},  {5, 0, nullptr},          {8, 0, nullptr},
                          {9, 0, "ads_viewed_10"}, {19, 0, "ads_viewed_20"}, {29, 0, "ads_viewed_30"},
                          {39, 0, nullptr},        {1, 3, "ads_viewed_5"},   {14, 0, nullptr}};
    Initialize();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.storedRewarded << " + " << test.storedInterstitial);
        // The counts change beneath a service that was initialised once, so the rows pass only if
        // it reads the store at each completion.
        preferences.SetInt(AdsService::ViewedRewardedKey, test.storedRewarded);
        preferences.SetInt(AdsService::ViewedInterstitialKey, test.storedInterstitial);
        analytics->events.clear();
        Manager().Complete();
        // The event carries the rewarded count alone, not the sum: the row 1 + 3 expects
        // "rewarded=2" along with the milestone for 5.
        std::vector<std::string> expected{"rewarded_hint_",
                                          "ads_viewed rewarded=" + std::to_string(test.storedRewarded + 1)};
        if (test.milestone)
            expected.emplace_back(test.milestone);
        EXPECT_EQ(analytics->events, expected);
        EXPECT_EQ(preferences.GetInt(AdsService::ViewedRewardedKey), test.storedRewarded + 1);
    }
}

TEST_F(AdsServiceTest, TheFifthAdvertOfAFreshInstallationIsTheFirstMilestone) {
    Initialize();
    for (int advert = 0; advert < 5; ++advert)
        Manager().Complete();
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "ads_viewed_5"), 1);
    // The milestone follows the event that carries the count, so it comes last.
    EXPECT_EQ(analytics->events.back(), "ads_viewed_5");
}

// One adapter and one set of subscriptions for the run, however often start-up asks.
TEST_F(AdsServiceTest, ASecondInitializeChangesNothing) {
    // Asked twice before the SDK's report and once after it. A second set of subscriptions would
    // show below as a doubled reward, event or log line.
    ads.Initialize();
    ads.Initialize();
    Manager().FinishInitialization();
    ads.Initialize();
    EXPECT_EQ(sdk.managers.size(), 1u);
    Manager().rewardedReady = true;
    Show("Picklock");
    Manager().Complete();
    EXPECT_THAT(rewards, ElementsAre("Picklock"));
    EXPECT_THAT(analytics->events, ElementsAre("rewarded_hint_Picklock", "ads_viewed rewarded=1"));
    EXPECT_EQ(log.Count("Ads Mediator Initialized"), 1);
}

TEST_F(AdsServiceTest, AvailabilityChangesReachTheButtonsAndReadinessIsAskedEachTime) {
    std::vector<bool> changes;
    ads.OnRewardedAvailableStatusChanged.Subscribe([&](bool ready) { changes.push_back(ready); });
    Initialize();
    Manager().Load();
    Manager().FailToLoad();
    EXPECT_THAT(changes, ElementsAre(true, false));

    // Only the difference matters, since initialisation may have asked already. An answer
    // remembered by the service would leave the number unchanged.
    const int asked = Manager().readinessQuestions;
    Manager().rewardedReady = true;
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_EQ(Manager().readinessQuestions, asked + 2);
}

// The banner view is let go with its disposal; nothing touches it afterwards.
TEST_F(AdsServiceTest, BannerRequestsOnlyEverDisposeOfTheBannerView) {
    ads.ShowBannerAd();
    ads.HideBannerAd();  // before the adapter: nothing
    Initialize();
    // Holding a share of the view keeps it readable after the service has let go of it.
    const std::shared_ptr<Quorvane::Ads::Sdk::LocalBannerView> banner = Manager().banner;
    ads.ShowBannerAd();
    ads.HideBannerAd();
    ads.DestroyBannerAd();
    EXPECT_TRUE(banner->IsDisposed());
    EXPECT_FALSE(banner->IsActive());
    // The view logs this line when it is used after disposal, so a count of zero shows that the
    // service left it alone.
    EXPECT_EQ(log.Count("banner view: SetActive after it was disposed does nothing"), 0);
}

TEST(LocalBannerViewTest, ADisposedViewIgnoresEveryCall) {
    test_support::LogCapture log;
    Quorvane::Ads::Sdk::LocalBannerView view;
    view.SetActive(true);
    view.Dispose();
    view.SetActive(false);
    view.SetPosition(Quorvane::Ads::Sdk::BannerPosition::TopCenter);
    view.Dispose();
    // Both values date from before the disposal: `active` was set to true, and the position is the
    // one the view started with.
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.Position(), Quorvane::Ads::Sdk::BannerPosition::BottomCenter);
}

}  // namespace
}  // namespace ads_test
