/*
 * Exercises an event whose handlers come and go, above all while a raise is still in progress.
 * Handlers append to a local vector or bump a counter, so what was called and in which order can
 * be compared after the raise. The later tests put a Listener component on a game object and let a
 * second handler destroy that object; whether that handler subscribed before or after the
 * Listener, and whether the destroy is immediate or deferred, decides if the Listener still hears
 * the value.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "tests/engine/core/Recording.h"

namespace core_test {
namespace {

using engine::Event;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EventTest, HandlersRunInSubscriptionOrderAndLeaveByToken) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });

    event.Raise(1);
    event.Unsubscribe(b);
    // The token is already spent here. A repeated removal must change nothing, so a and c still
    // answer the second raise.
    event.Unsubscribe(b);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "c1", "a2", "c2"));
}

TEST(EventTest, DuringARaiseAddedHandlersWaitAndRemovedOnesAreNotCalled) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and read them during the
    // raise, after the assignments below have filled them in.
    Event<>::Token second = 0, self = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        // Every run of the first handler adds one more. The one added in raise 1 answers raise 2,
        // while the one added in raise 2 would have to wait for a third, so "added" shows up once.
        event.Subscribe([&] { calls.push_back("added"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
    });

    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "self"));
    calls.clear();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(EventTest, ClearDuringARaiseStopsTheRest) {
    Event<> event;
    int later = 0;
    event.Subscribe([&] { event.Clear(); });
    event.Subscribe([&] { ++later; });
    event.Raise();
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(event.HasListeners());
    // The event stays usable after Clear. The count of 1 comes from this new handler alone.
    event.Subscribe([&] { ++later; });
    EXPECT_TRUE(event.HasListeners());
    event.Raise();
    EXPECT_EQ(later, 1);
}

// Listens while enabled; its handler touches the component, so a call after it is freed is a
// use-after-free.
class Listener : public engine::Component {
public:
    Listener(Event<int>& event, std::vector<int>& heard) : _event(event), _heard(heard) {}

    void OnEnable() override {
        // Reads _offset through the component, so a raised 1 is heard as 101.
        _token = _event.Subscribe([this](int value) { _heard.push_back(value + _offset); });
    }
    // Destroying an enabled component passes through OnDisable, and this is what takes the handler
    // off the event.
    void OnDisable() override { _event.Unsubscribe(_token); }

private:
    Event<int>& _event;
    std::vector<int>& _heard;
    Event<int>::Token _token = 0;
    int _offset = 100;
};

class EventDestroyTest : public CoreTest {
protected:
    Event<int> event;
    std::vector<int> heard;
};

TEST_F(EventDestroyTest, HandlerThatDestroysALaterListenerImmediatelySkipsIt) {
    engine::GameObject& listening = Make("listening");
    // The destroying handler also runs in the second raise, when the object is gone, so it asks
    // the handle instead of keeping a reference.
    const engine::Handle<engine::GameObject> handle(listening);
    event.Subscribe([&](int) {
        if (engine::GameObject* alive = handle.Get())
            world.DestroyImmediate(*alive);
    });
    listening.AddComponent<Listener>(event, heard);

    event.Raise(1);
    EXPECT_THAT(heard, IsEmpty());
    event.Raise(2);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EventDestroyTest, HandlerThatDestroysAListenerLaterInTheFrameStillHearsThisRaise) {
    engine::GameObject& listening = Make("listening");
    const engine::Handle<engine::GameObject> handle(listening);
    event.Subscribe([&](int) {
        if (engine::GameObject* alive = handle.Get())
            world.Destroy(*alive);
    });
    listening.AddComponent<Listener>(event, heard);

    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre(101));
    // The deferred destroy is carried out here and unsubscribes the listener, so the second raise
    // adds nothing to the 101.
    Frame();
    EXPECT_FALSE(handle);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(101));
}

TEST_F(EventDestroyTest, ListenerDestroyedAfterItsHandlerRanLeavesTheRestOfTheRaise) {
    engine::GameObject& listening = Make("listening");
    listening.AddComponent<Listener>(event, heard);
    event.Subscribe([&](int) { world.DestroyImmediate(listening); });
    std::vector<int> after;
    event.Subscribe([&](int value) { after.push_back(value); });

    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre(101));
    EXPECT_THAT(after, ElementsAre(1)) << "handlers after the destroyed one still run";
}

}  // namespace
}  // namespace core_test
