#include <gmock/gmock.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"
#include "game/ui/popups/PopUpEnabler.h"
#include "tests/game/services/ads/AdsFixture.h"

namespace ads_test {
namespace {

using Quorvane::UI::UI_Button;
using Quorvane::UI::UI_ButtonRewardedAd;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// MakeButton writes this colour into the Image, so a ready button must show the colour it was
// built with, while the grey below has to come from the button itself.
const glm::vec4 kActive{0.75f, 0.55f, 0.1f, 1.0f};
const glm::vec4 kNotActive{0.5f, 0.5f, 0.5f, 1.0f};

// A rewarded button as the scenes make it: group, background, waiting indicator.
class RewardedButtonTest : public AdsFixture {
protected:
    // Builds the button, hands it the advert service, releases it into the world and runs one
    // frame. Whether adverts are initialised or loaded is left to the caller, so a test can make
    // the button before or after Initialize.
    UI_ButtonRewardedAd& MakeButton(const std::string& key = "Picklock") {
        const nlohmann::json description = {
            {"name", "Hint"},
            {"id", "hint"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "CanvasGroup"}},
              {{"type", "Image"}, {"fields", {{"color", {kActive.r, kActive.g, kActive.b, kActive.a}}}}},
              {{"type", "UI_ButtonRewardedAd"},
               {"fields",
                {{"_background", {{"ref", "hint"}}},
                 {"_loading", {{"ref", "hint/Loading"}}},
                 {"_rewardKey", key}}}}}},
            {"children", {{{"name", "Loading"}}}}};
        engine::GameObject* object =
            test_support::BuildObject(engine.GetWorld(), resources, description, false);
        auto* button = object->GetComponent<UI_ButtonRewardedAd>();
        // Construct comes before Release and before the first frame, so the button has its service
        // by the time the world runs it.
        button->Construct(ads);
        engine.GetWorld().Release(*object);
        // Subscribed before any click, so the list holds every reward of this button in order.
        button->OnRewardReceivedEvent.Subscribe(
            [this](const std::string& name) { received.push_back(name); });
        engine.Frame(0.02f);
        return *button;
    }
    // What the player sees: interactable, background colour, waiting indicator.
    static void ExpectLook(const UI_ButtonRewardedAd& button, bool ready) {
        // One flag decides all four checks: ready means interactable, alpha 1, the active colour
        // and a hidden indicator; not ready means the reverse, with alpha 0.5. A button that
        // changed only some of them fails.
        EXPECT_EQ(button.Interactable(), ready);
        EXPECT_EQ(button.GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(),
                  ready ? 1.0f : 0.5f);
        EXPECT_EQ(button.GetGameObject().GetComponent<engine::ui::Image>()->Color(),
                  ready ? kActive : kNotActive);
        EXPECT_EQ(button.GetTransform().Find("Loading")->GetGameObject().ActiveSelf(), !ready);
    }
    engine::GameObject& Build(const nlohmann::json& description) {
        return *test_support::BuildObject(engine.GetWorld(), resources, description);
    }
    std::vector<std::string> received;
};

TEST_F(RewardedButtonTest, FollowsTheAvailabilityOfAdverts) {
    UI_ButtonRewardedAd& button = MakeButton();
    ExpectLook(button, false);  // enabled before the service has initialised
    Initialize();
    Manager().Load();
    ExpectLook(button, true);
    Manager().FailToLoad();
    ExpectLook(button, false);

    // Hidden it keeps listening; shown again it asks the service.
    Manager().Load();
    button.GetGameObject().SetActive(false);
    // The flag is set directly, without Load or FailToLoad, so the button can learn of it only by
    // asking when it is enabled again.
    Manager().rewardedReady = false;
    button.GetGameObject().SetActive(true);
    ExpectLook(button, false);
}

TEST_F(RewardedButtonTest, PaysOutOnlyForItsOwnKeyOnceTheAdvertIsWatched) {
    Initialize();
    UI_ButtonRewardedAd& button = MakeButton("Picklock");
    Manager().Load();
    button.OnClick();
    // The click uses up the advert, so the button waits again although the reward has not come
    // yet.
    ExpectLook(button, false);
    EXPECT_EQ(Manager().shown.size(), 1u);
    EXPECT_THAT(received, IsEmpty());
    Manager().Complete();
    EXPECT_THAT(received, ElementsAre("Picklock"));

    // A key changed between the click and the reward drops the reward.
    Manager().Load();
    // The advert is shown for Picklock but completes while the button holds RedKey, so the list
    // must still have its one old entry.
    button.OnClick();
    button.SetRewardKey("RedKey");
    Manager().Complete();
    EXPECT_THAT(received, ElementsAre("Picklock"));

    // The new key is the placement of the next advert.
    Manager().Load();
    button.OnClick();
    Manager().Complete();
    EXPECT_THAT(received, ElementsAre("Picklock", "RedKey"));
    // The event name carries the key that was current at the click.
    EXPECT_THAT(analytics->events, ::testing::Contains(std::string("rewarded_hint_RedKey")));
}

TEST_F(RewardedButtonTest, NoAdvertReadyShowsTheErrorPopUpAndTheButtonWaits) {
    engine::GameObject& popUps = PopUps();
    Initialize();
    UI_ButtonRewardedAd& button = MakeButton();
    // The service is initialised but nothing is loaded, so this click finds no advert.
    button.OnClick();
    EXPECT_TRUE(ErrorShown(popUps));
    ExpectLook(button, false);
    Manager().Load();
    ExpectLook(button, true);
}

// The service keeps the callback of a button whose scene has gone meanwhile.
TEST_F(RewardedButtonTest, AnAdvertCompletedAfterItsButtonHasGoneCallsNothing) {
    Initialize();
    UI_ButtonRewardedAd& button = MakeButton();
    Manager().Load();
    button.OnClick();
    // The frame after Destroy lets the removal take effect before the advert completes, so the
    // service really calls back to a button that is gone.
    engine.GetWorld().Destroy(button.GetGameObject());
    engine.Frame(0.02f);
    Manager().Complete();
    Manager().Load();  // nor does its availability listener outlive it
    EXPECT_THAT(received, IsEmpty());
    // The exact list shows that the advert itself was still counted as viewed, although nobody
    // received the reward.
    EXPECT_THAT(analytics->events, ElementsAre("rewarded_hint_Picklock", "ads_viewed rewarded=1"));
}

TEST_F(RewardedButtonTest, ClicksCountOnlyFromThePrimaryButtonWhileInteractable) {
    engine::GameObject& object = Build(
        {{"name", "Button"},
         {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}, {{"type", "UI_Button"}}}}});
    // The pointer event data below is constructed from an event system, so one has to exist even
    // though OnPointerClick is called directly.
    auto& events = engine.GetWorld().CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& button = *object.GetComponent<UI_Button>();
    int clicks = 0;
    button.OnClickEvent.Subscribe([&] { ++clicks; });
    struct Case {
        bool interactable;
        engine::ui::PointerButton pointer;
        int clicks;
    };
    // One row per condition: the left button on an interactable button counts, and changing either
    // the pointer button or the interactable state alone drops the click.
    const Case cases[] = {{true, engine::ui::PointerButton::Left, 1},
                          {true, engine::ui::PointerButton::Right, 0},
                          {false, engine::ui::PointerButton::Left, 0}};
    for (const Case& test : cases) {
        // The rows share one button and one subscription, so the counter starts again for each.
        clicks = 0;
        button.SetInteractable(test.interactable);
        engine::ui::PointerEventData click(events);
        click.button = test.pointer;
        button.OnPointerClick(click);
        EXPECT_EQ(clicks, test.clicks);
        EXPECT_EQ(object.GetComponent<engine::ui::CanvasGroup>()->Alpha(), test.interactable ? 1.0f : 0.5f);
    }
}

TEST_F(RewardedButtonTest, APopUpHolderWithoutThePanelShowsNothing) {
    engine::GameObject& holder = Build({{"name", "Empty"}, {"components", {{{"type", "PopUpEnabler"}}}}});
    // This has to be an assertion that ends the test, because the calls below go through Instance.
    ASSERT_EQ(Quorvane::UI::PopUpEnabler::Instance.Get(), holder.GetComponent<Quorvane::UI::PopUpEnabler>());
    EXPECT_FALSE(Quorvane::UI::PopUpEnabler::TryShow(nullptr));
    // The holder has no panels assigned, so each of these calls must come back without showing or
    // hiding anything.
    Quorvane::UI::PopUpEnabler::Instance->ShowAdsErrorPopUp();
    Quorvane::UI::PopUpEnabler::Instance->ShowRateUsThanksPopUp();
    Quorvane::UI::PopUpEnabler::Instance->HideAdsInfoPopUp();

    Initialize();
    Manager().rewardedReady = false;
    ads.ShowRewarded(nullptr, "Picklock");  // the error pop-up is asked for and missing
    // Destroyed at once rather than at the end of a frame, because the next line reads Instance
    // with no frame in between.
    engine.GetWorld().DestroyImmediate(holder);
    EXPECT_EQ(Quorvane::UI::PopUpEnabler::Instance.Get(), nullptr);
    ads.ShowRewarded(nullptr, "Picklock");  // and now there is no holder at all
}

}  // namespace
}  // namespace ads_test
