/*
 * Tests the local mediation SDK in two settings: behind the advertising service with a scripted
 * presenter, and through the real overlay and consent dialog. Time passes only when a test runs
 * engine frames, so loading, countdowns and closing are checked by how many frames have gone by.
 * The first tests follow the chain from consent over loading and showing to loading again. The
 * overlay tests call the presenter directly and gather what its callbacks report.
 */
#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "game/services/ads/sdk/AdOverlayView.h"
#include "game/services/ads/sdk/LocalMediationSdk.h"
#include "game/services/ads/sdk/OverlayAdPresenter.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using namespace Quorvane::Ads::Sdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 0.1f;

// The scripted presenter, counting the consent questions.
class CountingPresenter final : public IAdPresenter {
public:
    // The counter is held by reference and belongs to the test, so it must outlive the presenter.
    explicit CountingPresenter(int& asked) : _asked(asked) {}
    void AskConsent(const std::string& address, std::function<void(bool)> answered) override {
        ++_asked;
        _scripted.AskConsent(address, std::move(answered));
    }
    void ShowAdvert(AdKind kind, float seconds, std::function<void(AdOutcome)> finished) override {
        _scripted.ShowAdvert(kind, seconds, std::move(finished));
    }
    void Tick(float seconds) override { _scripted.Tick(seconds); }

private:
    int& _asked;
    ScriptedAdPresenter _scripted;
};

class LocalMediationSdkTest : public AdsFixture {
protected:
    void Frames(float seconds) {
        // Adding a half rounds to the nearest whole frame: 4.5 seconds give 45 frames, even if the
        // float division lands just below 45.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame)
            engine.Frame(kFrame);
    }
    // Declared before `local`, whose presenter refers to it, so it is created first and destroyed
    // last.
    int consentAsked = 0;
    LocalMediationSdk local{std::make_unique<CountingPresenter>(consentAsked), {1.0f, 5.0f}};
};

TEST_F(LocalMediationSdkTest, AdvertsLoadShowCompleteAfterTheirCountdownAndLoadAgain) {
    // Takes the place of the fixture's fake SDK, and must do so before ads.Initialize() looks the
    // service up.
    engine.SetService<IAdMediationSdk>(&local);
    std::vector<bool> availability;
    ads.OnRewardedAvailableStatusChanged.Subscribe([&](bool ready) { availability.push_back(ready); });
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized()) << "the SDK reports in its own frame";
    Frames(0.2f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(consentAsked, 1);
    // The default of -1 tells a missing answer from a stored refusal, which is 0.
    EXPECT_EQ(preferences.GetInt(LocalMediationSdk::ConsentKey, -1), 1);
    EXPECT_FALSE(ads.IsRewardedReady());
    Frames(1.0f);
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_THAT(availability, ElementsAre(true));

    std::vector<std::string> rewards;
    ads.ShowRewarded([&](const AdReward& reward) { rewards.push_back(reward.Name); }, "Picklock");
    EXPECT_FALSE(ads.IsRewardedReady()) << "the advert is on";
    // Just short of the five-second countdown; the 0.7 seconds that follow bring it to 5.2 and
    // past the end.
    Frames(4.5f);
    EXPECT_THAT(rewards, IsEmpty());
    Frames(0.7f);
    EXPECT_THAT(rewards, ElementsAre("Picklock"));
    Frames(1.2f);
    EXPECT_TRUE(ads.IsRewardedReady()) << "loaded again";
    // The second true comes from the reload. Starting the advert reported no false in between,
    // although readiness had gone.
    EXPECT_THAT(availability, ElementsAre(true, true));
}

TEST_F(LocalMediationSdkTest, TheConsentIsAskedOncePerInstallation) {
    // A refusal is an answer too: the stored 0 must keep the question from being put again.
    preferences.SetInt(LocalMediationSdk::ConsentKey, 0);
    engine.SetService<IAdMediationSdk>(&local);
    ads.Initialize();
    Frames(0.2f);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(consentAsked, 0);
}

// The window's overlay and consent dialog, from their templates.
class OverlayTest : public LocalMediationSdkTest {
protected:
    template <class TView>
    TView* Shown() {
        // Looks at the root objects of the persistent scene, without their children, and gives
        // null if none carries the view.
        for (engine::GameObject* root : engine.GetWorld().PersistentScene().RootObjects())
            if (auto* view = root->GetComponent<TView>())
                return view;
        return nullptr;
    }
    engine::input::InputModule input{engine};
    OverlayAdPresenter presenter;
    std::vector<AdOutcome> outcomes;
};

TEST_F(OverlayTest, ClosingBeforeTheCountdownEndsPaysNothingAndAfterItCompletes) {
    struct Case {
        const char* name;
        float watched;
        bool escape;
        AdOutcome outcome;
    };
    const Case cases[] = {{"skipped", 2.0f, false, AdOutcome::ClosedEarly},
                          {"escape", 2.0f, true, AdOutcome::ClosedEarly},
                          {"watched", 5.2f, false, AdOutcome::Completed}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        outcomes.clear();
        presenter.ShowAdvert(AdKind::Rewarded, 5.0f,
                             [this](AdOutcome outcome) { outcomes.push_back(outcome); });
        AdOverlayView* view = Shown<AdOverlayView>();
        ASSERT_NE(view, nullptr);
        // The handle turns false once the overlay is destroyed, when the raw `view` pointer may no
        // longer be used.
        const engine::Handle<AdOverlayView> handle(view);
        Frames(test.watched);
        engine::GameObject* close = view->GetTransform().Find("Panel/Close")
                                        ? &view->GetTransform().Find("Panel/Close")->GetGameObject()
                                        : nullptr;
        ASSERT_NE(close, nullptr);
        // The close button appears when the countdown is over, so after 2.0 of 5 seconds it is
        // still hidden and after 5.2 it shows.
        EXPECT_EQ(close->ActiveSelf(), test.outcome == AdOutcome::Completed);
        if (test.escape) {
            // The key is held for one frame so that the input is seen, then released so that it
            // does not close the next row's overlay.
            input.GetKeyboard().SetKey("escape", true);
            Frames(kFrame);
            input.GetKeyboard().SetKey("escape", false);
        } else {
            // Called on the view itself, since in the skipped row the button is not there to be
            // clicked.
            view->Close();
            view->Close();  // a second close in the same frame counts for nothing
        }
        Frames(kFrame);
        EXPECT_THAT(outcomes, ElementsAre(test.outcome));
        EXPECT_FALSE(handle) << "the overlay has gone";
    }
}

TEST_F(OverlayTest, TheConsentDialogShowsThePolicyAndReportsTheAnswer) {
    std::vector<bool> answers;
    presenter.AskConsent("https://example.test/privacy", [&](bool accepted) { answers.push_back(accepted); });
    AdConsentView* view = Shown<AdConsentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform()
                  .Find("Panel/Address")
                  ->GetGameObject()
                  .GetComponent<engine::ui::Text>()
                  ->GetText(),
              "https://example.test/privacy");
    // The first answer settles the dialog; the Accept after it must not reach the callback.
    view->Decline();
    view->Accept();
    EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace ads_test
