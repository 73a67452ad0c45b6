/*
 * Drives the analytics facade and the click sender against an SDK that writes down what reaches
 * it, then compares the written lines with the expected ones. The fixture registers the recorder
 * as the engine's analytics service, and the static facade calls are checked through that
 * recorder. The first test goes through the kinds of value one by one, the second takes the
 * service away, and the third builds a button from scene data and clicks it. The recorder's list
 * is shared within a test, so a check sees everything sent since the list was last cleared.
 */
#include "game/services/analytics/Analytics.h"

#include <gmock/gmock.h>

#include <functional>

#include "RecordingAnalyticsSdk.h"
#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/GameTypes.h"
#include "game/level/ItemID.h"
#include "game/services/analytics/AnalyticsConsts.h"
#include "game/services/analytics/ButtonClickAnalyticEventSender.h"
#include "support/ObjectFromDescription.h"

namespace analytics_test {
namespace {

using Quorvane::Analytics_QV::Analytics;
using Quorvane::Analytics_QV::AnalyticsValue;
using Quorvane::Analytics_QV::ButtonClickAnalyticEventSender;
using Quorvane::Constants::AnalyticsConsts;

// The facade with its own backend, over the recording SDK.
class AnalyticsTest : public ::testing::Test {
protected:
    // The body runs after both members are constructed, so the registered address belongs to a
    // finished recorder.
    AnalyticsTest() { engine.SetService<engine::platform::AnalyticsSdk>(&sdk); }

    engine::Engine engine;
    RecordingAnalyticsSdk sdk;
};

// The argument's C++ type picks the recorded kind: 5 arrives as int, 2.5 as double and a 64-bit
// value as long. An enum value arrives as its name in text. A float and a bool also arrive as
// text, although both would convert silently to a number.
TEST_F(AnalyticsTest, SendsEachValueTypedByItsExactKind) {
    const struct {
        const char* name;
        std::function<void()> call;
        // The whole expected list, so an empty one means that nothing may reach the SDK.
        std::vector<std::string> sent;
    } cases[] = {
        {"a formatted name", [] { Analytics::LogEvent("playtime_" + std::to_string(70)); }, {"playtime_70"}},
        {"an integer",
         [] { Analytics::LogEvent(AnalyticsConsts::Event_TotalPlaytime, 5); },
         {"total_playtime minutes_total=int:5"}},
        {"a text",
         [] { Analytics::LogEvent(AnalyticsConsts::Event_GameWin, "Normal"); },
         {"game_win difficulty=string:Normal"}},
        {"an item identity",
         [] {
             Analytics::LogEvent(AnalyticsConsts::Event_ItemPickedUp, Quorvane::Gameplay::ItemID::Picklock);
         },
         {"item_picked_up item_id=string:Picklock"}},
        {"a double", [] { Analytics::LogEvent("e", "p", 2.5); }, {"e p=double:2.500000"}},
        {"a 64-bit integer",
         [] { Analytics::LogEvent("e", "p", std::int64_t{1} << 40); },
         {"e p=long:1099511627776"}},
        {"a 32-bit float is no double", [] { Analytics::LogEvent("e", "p", 1.5f); }, {"e p=string:1.500000"}},
        {"a boolean is no integer", [] { Analytics::LogEvent("e", "p", true); }, {"e p=string:true"}},
        {"no property drops the value", [] { Analytics::LogEvent("e", std::nullopt, 5); }, {"e"}},
        {"a user property as text",
         [] { Analytics::SetUserProperty(AnalyticsConsts::User_SessionCount, 12); },
         {"session_count=12"}},
        {"a parameter map goes nowhere",
         [] {
             Analytics::LogEvent("e", {{"p", AnalyticsValue(1)}});
         },
         {}},
    };
    for (const auto& testCase : cases) {
        // Without this a row would also see the lines of the rows before it.
        sdk.calls.clear();
        testCase.call();
        EXPECT_EQ(sdk.calls, testCase.sent) << testCase.name;
    }
}

TEST_F(AnalyticsTest, WithoutAnSdkNothingIsSentAndNothingFails) {
    // Replaces the recorder that the fixture registered. The recorder itself lives on, so its
    // empty list shows that no call still goes to it.
    engine.SetService<engine::platform::AnalyticsSdk>(nullptr);
    Analytics::LogEvent(AnalyticsConsts::Event_TotalPlaytime, 5);
    Analytics::SetUserProperty(AnalyticsConsts::User_SessionCount, 12);
    EXPECT_THAT(sdk.calls, testing::IsEmpty());
}

// The event name is put together from the placement and the object's name in lower case: "menu"
// and "PlayButton" give "click_menu_playbutton".
TEST_F(AnalyticsTest, TheClickSenderSendsLeftClicksUnderTheNameOfItsFirstClick) {
    engine::World& world = engine.GetWorld();
    auto& eventSystem = world.CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::data::TypeRegistry types;
    // Both sets of types have to be registered before the object is built, because the description
    // names its component by a type string.
    engine::RegisterEngineTypes(types);
    Latchkey::RegisterGameTypes(types);
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    engine::GameObject* button = test_support::BuildObject(
        world, resources,
        {{"name", "PlayButton"},
         {"components",
          {{{"type", "ButtonClickAnalyticEventSender"}, {"fields", {{"_placement", "menu"}}}}}}});
    // An assertion and not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(button, nullptr);
    auto& sender = *button->GetComponent<ButtonClickAnalyticEventSender>();

    // Calls the handler directly with a made-up pointer event, so no canvas, hit test or screen
    // position is involved.
    const auto click = [&](engine::ui::PointerButton pressed) {
        engine::ui::PointerEventData pointer(eventSystem);
        pointer.button = pressed;
        sender.OnPointerClick(pointer);
    };
    click(engine::ui::PointerButton::Right);
    click(engine::ui::PointerButton::Middle);
    EXPECT_THAT(sdk.calls, testing::IsEmpty());

    click(engine::ui::PointerButton::Left);
    // The rename falls between two left clicks. The second one must still send the old name, which
    // shows that the name is fixed at the first click and not read again.
    button->SetName("Renamed");
    click(engine::ui::PointerButton::Left);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"click_menu_playbutton", "click_menu_playbutton"}));
}

}  // namespace
}  // namespace analytics_test
