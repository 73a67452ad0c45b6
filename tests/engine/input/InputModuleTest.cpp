/*
 * Drives an engine with an input module frame by frame and checks the order of what happens in one
 * update: sources feed the devices, fingers and actions notify, and then components run. The tests
 * change device state or let a source do it, call Frame, and read the log, counter or action that
 * resulted. Two of them cover lifetimes, one of an asset destroyed while notifications are going
 * out and one of the module itself.
 */
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using InputModuleTest = PlayerActionsTest;

using ::testing::ElementsAre;

class UpdateRecorder : public engine::Component {
public:
    // Keeps a reference, so the log must outlive every OnUpdate call that can reach this
    // component.
    explicit UpdateRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnUpdate() override { _log.push_back("update"); }

private:
    std::vector<std::string>& _log;
};

TEST_F(InputModuleTest, NotificationsComeBeforeTheFramesPerFrameWork) {
    std::vector<std::string> log;
    engine.GetWorld().CreateObject("reader").AddComponent<UpdateRecorder>(log);
    fire.Performed.Subscribe([&](const auto&) { log.push_back("fire performed"); });
    input.Fingers().Enable();
    input.Fingers().FingerDown.Subscribe([&](const auto&) { log.push_back("finger down"); });
    Frame();
    // Drops whatever the setup frame logged, so that the expected list describes the second frame
    // alone.
    log.clear();

    // The key is set before the touch begins, yet the finger is expected first: the order of
    // notifications does not follow the order of device changes.
    keyboard.SetKey("space", true);
    input.GetTouchscreen().BeginTouch(1, {0, 0});
    Frame();
    EXPECT_THAT(log, ElementsAre("finger down", "fire performed", "update"));
}

// A source feeds the devices at the start of the update, with the update's time.
class FakeSource : public engine::input::InputSource {
public:
    void Feed(engine::input::InputModule& input, double time) override {
        times.push_back(time);
        // Nothing releases the key again, so Fire is still pressed after the source has been
        // removed.
        input.GetKeyboard().SetKey("space", true);
    }
    std::vector<double> times;
};

TEST_F(InputModuleTest, SourcesFeedTheUpdateTheyRunIn) {
    FakeSource source;
    input.AddSource(source);
    Frame(0.25f);
    Frame(0.25f);
    input.RemoveSource(source);
    Frame(0.25f);
    // Quarters are exact in binary, so the times compare exactly. The third frame adds no entry
    // but still counts as an update, ending at 0.75.
    EXPECT_THAT(source.times, ElementsAre(0.25, 0.5));
    EXPECT_EQ(input.UpdateCount(), 3u);
    EXPECT_DOUBLE_EQ(input.UpdateTime(), 0.75);
    EXPECT_TRUE(fire.IsPressed());
}

TEST_F(InputTest, InputActionsUpdateInTheOrderOfAssetsMapsAndActions) {
    // In "First" the binding of B is listed before that of A, so a result of A before B comes from
    // the order of the actions, not of the bindings.
    const char* json = R"({"name": "N", "maps": [
        {"name": "First", "actions": [{"name": "A", "type": "Button"}, {"name": "B", "type": "Button"}],
         "bindings": [{"path": "<Keyboard>/space", "action": "B"}, {"path": "<Keyboard>/space", "action": "A"}]},
        {"name": "Second", "actions": [{"name": "C", "type": "Button"}],
         "bindings": [{"path": "<Keyboard>/space", "action": "C"}]}]})";
    auto one = Load(json);
    auto two = Load(json);
    std::vector<std::string> order;
    for (auto* asset : {one.get(), two.get()}) {
        const std::string tag = asset == one.get() ? "1" : "2";
        // The handlers run after this loop has ended, so they copy the tag and the name and refer
        // only to the order list.
        for (const char* name : {"A", "B", "C"})
            asset->RequireAction(name).Performed.Subscribe(
                [&order, tag, name](const auto&) { order.push_back(tag + name); });
        asset->Enable();
    }
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_THAT(order, ElementsAre("1A", "1B", "1C", "2A", "2B", "2C"));
}

TEST_F(InputTest, InputAssetDestroyedByAHandlerOfAnotherIsSkipped) {
    auto first = Load();
    auto second = Load();
    first->Enable();
    second->Enable();
    int secondFired = 0;
    second->RequireAction("Fire").Performed.Subscribe([&](const auto&) { ++secondFired; });
    // Frees the second asset in the middle of the update that would reach it next. Its own Fire is
    // bound to the same key, so secondFired would become 1 if it were still visited.
    first->RequireAction("Fire").Performed.Subscribe([&](const auto&) { second.reset(); });
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondFired, 0);
}

TEST(InputModuleLifetime, LeavesTheEngineWhenDestroyed) {
    engine::Engine engine;
    {
        engine::input::InputModule input(engine);
        EXPECT_EQ(engine.Service<engine::input::InputModule>(), &input);
    }
    // The module must take itself out of the engine's services in its destructor, or the next
    // frame would call a dead object.
    EXPECT_EQ(engine.Service<engine::input::InputModule>(), nullptr);
    engine.Frame(0.1f);  // no module left to call
}

}  // namespace
}  // namespace input_test
