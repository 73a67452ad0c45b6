/*
 * Checks the level controller: its start and restart, the lock panel with its hint button, the
 * rewarded hint, the ambience fades and the reported game state. Each test gets the small level
 * after its first frame, calls the controller, environment or button directly, and steps time by
 * Seconds. The checks are placed just before and just after the moment something should change, so
 * the delays of the code and the times here belong together. Setting the time scale to 0 tells
 * waits on game time from fades on real time.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/game/level/LevelLoopFixture.h"

namespace level_test {
namespace {

using Enemies::Enemy;

class LevelLogicTest : public LevelLoopFixture {
protected:
    // The first frame is run here, so a test starts with the panel hidden and the player and
    // pursuers already started.
    void SetUp() override {
        BuildLevel();
        Frames(1);
    }
    // The path follows SmallLevel, where a pursuer is the child of an object called by its name
    // plus "Start".
    Enemy& Pursuer(const std::string& name) const { return Part<Enemy>(name + "Start/" + name); }
    bool HintShown() const { return HintButton().GetGameObject().ActiveSelf(); }
    // Whether a fade of the panel runs now; it is stopped by asking.
    bool PanelFading() const { return engine::tween::KillAll(Panel()) > 0; }
    void UseUp(const std::string& item) {
        // The frame after Destroy lets the item be gone before the test goes on.
        world.Destroy(Named("Items/" + item));
        Frames(1);
    }
};

TEST_F(LevelLogicTest, TheFirstFrameHidesThePanelAndTheHintThenStartsThePlayerAndEachPursuer) {
    EXPECT_EQ(Panel().Alpha(), 0.0f);
    EXPECT_FALSE(HintShown());
    // The description builds the player inactive, so being active shows that the level started it.
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    for (const char* name : {"Ruv", "Zelvra"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Pursuer(name).GetPlayer(), player);
        EXPECT_TRUE(Pursuer(name).GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Pursuer("Ruv").GetTransform().Position(), glm::vec3(3, 0, -4)) << "respawned where it began";
}

TEST_F(LevelLogicTest, RestartingPutsThePlayerAndEachPursuerBackAndLeavesTheRestAsItIs) {
    player->GetTransform().SetPosition({7, 0, 7});
    Pursuer("Ruv").GetTransform().SetPosition({0, 0, 9});
    Pursuer("Ruv").IsChasingPlayer = true;
    ItemNamed("RedKey").GetTransform().SetPosition({1, 1, 1});

    logic->RestartGame();

    // No frame runs between the restart and these checks, so the positions must be back when
    // RestartGame returns.
    EXPECT_EQ(player->GetTransform().Position(), glm::vec3(0));
    EXPECT_EQ(Pursuer("Ruv").GetTransform().Position(), glm::vec3(3, 0, -4));
    EXPECT_TRUE(Pursuer("Ruv").IsChasingPlayer) << "a respawn leaves the chase flag";
    EXPECT_EQ(ItemNamed("RedKey").GetTransform().Position(), glm::vec3(1, 1, 1));
}

TEST_F(LevelLogicTest, AnEmptyMessageDoesNothing) {
    PanelText().SetText("before");
    // RedKey is in the level and would bring up the hint with a real message, so the hidden hint
    // is due to the empty text.
    logic->ShowLockInfo("", ItemID::RedKey);
    Seconds(0.5f);

    EXPECT_EQ(PanelText().GetText(), "before");
    EXPECT_EQ(Panel().Alpha(), 0.0f);
    EXPECT_FALSE(HintShown());
}

TEST_F(LevelLogicTest, ThePanelFadesInOverAThirdOfASecondAndHidesThreeSecondsAfterTheLastMessage) {
    logic->ShowLockInfo("Locked", ItemID::Empty);
    EXPECT_EQ(PanelText().GetText(), "Locked");
    Seconds(0.15f);
    EXPECT_GT(Panel().Alpha(), 0.0f);
    EXPECT_LT(Panel().Alpha(), 1.0f);
    // Now 0.35 s after the message, just past the third of a second the fade takes.
    Seconds(0.2f);
    EXPECT_EQ(Panel().Alpha(), 1.0f);

    Seconds(1.65f);  // 2 s after the first message
    logic->ShowLockInfo("Still locked", ItemID::Empty);
    EXPECT_EQ(PanelText().GetText(), "Still locked");
    EXPECT_FALSE(PanelFading()) << "fully shown: no new fade";
    // Now 4.9 s after the first message, which alone would have hidden the panel at 3 s, but 2.9 s
    // after the second. The next check, at 5.4 s, leaves time for the fade-out that starts at 5 s.
    Seconds(2.9f);
    EXPECT_EQ(Panel().Alpha(), 1.0f) << "the second message restarted the 3 s";
    Seconds(0.5f);
    EXPECT_EQ(Panel().Alpha(), 0.0f);
}

TEST_F(LevelLogicTest, ThePanelWaitsOnGameTime) {
    logic->ShowLockInfo("Locked", ItemID::Empty);
    Seconds(0.5f);
    // Half a second of the 3 s wait has passed. The 5 s at scale 0 add nothing to it, and the 3 s
    // afterwards bring game time to 3.5 s, enough for the wait and the fade-out.
    engine.Time().SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(Panel().Alpha(), 1.0f);
    engine.Time().SetTimeScale(1.0f);
    Seconds(3.0f);
    EXPECT_EQ(Panel().Alpha(), 0.0f);
}

TEST_F(LevelLogicTest, AMessageDuringTheFadeOutEndsShown) {
    logic->ShowLockInfo("Locked", ItemID::Empty);
    Seconds(3.1f);
    // Hiding begins at 3 s, so at 3.1 s the panel is part way out. The asserts stop the test if it
    // is not, as the second message would then prove nothing about an interrupted fade.
    ASSERT_LT(Panel().Alpha(), 1.0f);
    ASSERT_GT(Panel().Alpha(), 0.0f);
    logic->ShowLockInfo("Locked", ItemID::Empty);
    Seconds(0.5f);
    EXPECT_EQ(Panel().Alpha(), 1.0f);
}

TEST_F(LevelLogicTest, TheHintButtonComesOnlyWithALiveItemOfTheLevel) {
    // Destroyed before the cases run, so Hacksaw stands for an item the level once had.
    UseUp("Hacksaw");
    struct Case {
        ItemID item;
        bool shown;
    };
    const Case cases[] = {{ItemID::Empty, false},
                          {ItemID::Wrench, false},   // no such item in the level
                          {ItemID::Hacksaw, false},  // used up
                          {ItemID::RedKey, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(ToString(test.item));
        // The key is set back in each pass. If the hint is not shown it must still read
        // "reward_1"; if it is, the key becomes the item's name, such as "RedKey".
        HintButton().SetRewardKey("reward_1");
        logic->ShowLockInfo("Locked", test.item);
        EXPECT_EQ(HintShown(), test.shown);
        EXPECT_EQ(HintButton().RewardKey(), test.shown ? ToString(test.item) : "reward_1");
        logic->HideLockInfo();
        EXPECT_FALSE(HintShown()) << "hidden at once";
    }
}

TEST_F(LevelLogicTest, AMessageWithoutAnItemKeepsTheShownHintWithItsKey) {
    logic->ShowLockInfo("Needs the red key", ItemID::RedKey);
    // Empty does not bring up a hint, as the cases above show, but it does not take away one
    // already shown either. The hint then goes together with the panel.
    logic->ShowLockInfo("The door is locked", ItemID::Empty);

    EXPECT_EQ(PanelText().GetText(), "The door is locked");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(HintButton().RewardKey(), "RedKey");
    Seconds(3.5f);
    EXPECT_FALSE(HintShown());
}

TEST_F(LevelLogicTest, TheHintsAdvertMarksTheNamedItemOnceWatched) {
    logic->ShowLockInfo("Needs the red key", ItemID::RedKey);
    HintButton().OnClick();
    EXPECT_EQ(ItemNamed("RedKey").HintPointer(), nullptr) << "not before the advert has been watched";
    // Completing the advert in the fake SDK is what gives the reward; the click alone only opens
    // it.
    adSdk.Manager().Complete();

    EXPECT_NE(ItemNamed("RedKey").HintPointer(), nullptr);
    EXPECT_EQ(ItemNamed("Hacksaw").HintPointer(), nullptr);

    // Made ready again so that a second advert can be shown.
    adSdk.Manager().rewardedReady = true;
    HintButton().SetRewardKey("Wrench");
    HintButton().OnClick();  // nothing of that name in the level
    adSdk.Manager().Complete();
    EXPECT_EQ(ItemNamed("Hacksaw").HintPointer(), nullptr);
}

TEST_F(LevelLogicTest, ADisabledControllerHearsNoReward) {
    logic->SetEnabled(false);
    HintButton().SetRewardKey("RedKey");
    HintButton().OnClick();
    adSdk.Manager().Complete();
    EXPECT_EQ(ItemNamed("RedKey").HintPointer(), nullptr);
}

// A part of the level that asks for the controller while the level is torn down.
class InstanceProbe final : public engine::Component {
public:
    // The probe writes through this pointer when it is destroyed, so the variable it points to
    // must live until then.
    explicit InstanceProbe(const LevelLogic** reached) : _reached(reached) {}
    void OnDestroy() override { *_reached = LevelLogic::Instance.Get(); }

private:
    const LevelLogic** _reached;
};

TEST_F(LevelLogicTest, TheInstanceIsClearedWhenItsControllerIsDestroyedAndOnlyThen) {
    ASSERT_EQ(LevelLogic::Instance.Get(), logic);
    GameObject& newer = world.CreateObject("NewerLevelLogic");
    // Adding a second controller makes it the instance, though the first one still lives.
    newer.AddComponent<LevelLogic>();
    const LevelLogic* second = LevelLogic::Instance.Get();
    ASSERT_NE(second, logic);

    world.Destroy(logic->GetGameObject());
    Frames(1);
    EXPECT_EQ(LevelLogic::Instance.Get(), second) << "the older controller leaves the newer one in place";

    // Starts as a non-null value, so a null afterwards shows both that the probe ran and that it
    // found no instance.
    const LevelLogic* reachedInTeardown = second;
    GameObject& part = world.CreateObject("PartOfTheLevel");
    // As a child of the controller's object, the part is destroyed along with it.
    part.GetTransform().SetParent(&newer.GetTransform(), false);
    part.AddComponent<InstanceProbe>(&reachedInTeardown);
    world.Destroy(newer);
    Frames(1);
    EXPECT_EQ(reachedInTeardown, nullptr) << "a dying controller is not handed out";
    EXPECT_EQ(LevelLogic::Instance.Get(), nullptr);
}

TEST_F(LevelLogicTest, PausingTheApplicationFadesTheAmbienceOutOverOneSecondOfRealTime) {
    environment->OnChasingChanged(true);
    Seconds(2.1f);
    ASSERT_EQ(Ambience().Volume(), 1.0f);

    // With game time stopped, the fade can only move on real time: half way at 0.5 s and finished
    // by 1.1 s.
    engine.Time().SetTimeScale(0.0f);
    engine.SetApplicationPaused(true);
    Seconds(0.5f);
    EXPECT_GT(Ambience().Volume(), 0.0f);
    Seconds(0.6f);
    EXPECT_EQ(Ambience().Volume(), 0.0f);

    engine.SetApplicationPaused(false);
    engine.Time().SetTimeScale(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(Ambience().Volume(), 0.0f) << "resuming brings nothing back";
    environment->OnChasingChanged(true);
    Seconds(2.1f);
    EXPECT_EQ(Ambience().Volume(), 1.0f) << "the next chase change does";
}

// The catch waits 4 s of game time, then takes the ambience out over 2 s of real time, so a window
// that pauses the game at that moment does not hold the fade.
TEST_F(LevelLogicTest, ACatchFadesTheAmbienceOutFourSecondsLater) {
    environment->OnChasingChanged(true);
    Seconds(2.1f);
    ASSERT_EQ(Ambience().Volume(), 1.0f);

    logic->ScreenFadeDelay();
    Seconds(3.9f);
    EXPECT_EQ(Ambience().Volume(), 1.0f) << "still waiting";
    // Now 4.1 s after the catch, so the wait is over, one of the two days is used and the fade has
    // run for about 0.1 s.
    Seconds(0.2f);
    EXPECT_EQ(levelProgress.Progress()->DaysLeft, 1);
    engine.Time().SetTimeScale(0.0f);
    // Brings the fade to about 1 s of its 2 s. Out-quad has then covered 1 - (1 - 0.5)² = 0.75,
    // which leaves a volume near 0.25.
    Seconds(0.9f);
    EXPECT_GT(Ambience().Volume(), 0.0f);
    EXPECT_LT(Ambience().Volume(), 0.5f) << "out-quad: three quarters gone at half time";
    Seconds(1.1f);
    EXPECT_EQ(Ambience().Volume(), 0.0f);
}

// The dump follows the game through two catches of a two-day game: played, waiting after the hand-over,
// a day lost under the days window, played again from the restart, and lost at the last day.
TEST_F(LevelLogicTest, TheReportedStateFollowsEachCatchToTheLostGame) {
    auto report = [&](const char* state, int daysLeft) {
        // An ordered_json keeps its keys in order and compares them in that order, so the order of
        // the reported fields is checked too.
        return nlohmann::ordered_json{{"state", state}, {"daysLeft", daysLeft}, {"maxDays", 2}};
    };
    EXPECT_EQ(logic->ReportState(), report("playing", 2));
    logic->ScreenFadeDelay();
    Seconds(3.9f);
    EXPECT_EQ(logic->ReportState(), report("caughtWaiting", 2));
    Seconds(0.2f);
    EXPECT_EQ(logic->ReportState(), report("dayLost", 1));
    // About 5.2 s after the catch the next day is being played, with the day count still at 1.
    Seconds(1.1f);
    EXPECT_EQ(logic->ReportState(), report("playing", 1)) << "the restart";
    logic->ScreenFadeDelay();
    Seconds(4.1f);
    EXPECT_EQ(logic->ReportState(), report("lost", 0));
}

TEST_F(LevelLogicTest, TheEscapeIsReportedAsWon) {
    logic->GameWin();
    EXPECT_EQ(logic->ReportState()["state"], "won");
}

TEST_F(LevelLogicTest, WithoutARunningGameNoDaysAreReported) {
    levelProgress.SetProgress(nullptr);
    EXPECT_EQ(logic->ReportState(),
              (nlohmann::ordered_json{{"state", "playing"}, {"daysLeft", nullptr}, {"maxDays", nullptr}}));
}

// The quiet-moment hook asks the ads service for an interstitial, which shows nothing: neither a
// quiet second nor one during a chase may open anything, stop game time or touch the ambience.
TEST_F(LevelLogicTest, TheSecondTickShowsNothingWithOrWithoutAChase) {
    for (const bool chasing : {false, true}) {
        SCOPED_TRACE(chasing);
        Pursuer("Ruv").IsChasingPlayer = chasing;
        environment->OnChasingChanged(chasing);
        // Long enough for the ambience to settle after the chase change, so a later difference in
        // volume can only come from the ticks.
        Seconds(5.1f);
        const float volume = Ambience().Volume();
        // Raises the tick by hand three times; the second that follows gives a fade or a window
        // time to show.
        for (int i = 0; i < 3; ++i)
            Quorvane::Tools::CoroutineRunner::OnSecondTicked.Raise();
        Seconds(1.0f);
        EXPECT_EQ(Ambience().Volume(), volume);
        EXPECT_EQ(engine.Time().TimeScale(), 1.0f);
        EXPECT_EQ(world.FindObjectOfType<Quorvane::UI::Windows::WindowBase>(), nullptr);
        EXPECT_TRUE(log.Errors().empty());
    }
}

}  // namespace
}  // namespace level_test
