/*
 * Checks which event system counts as current, how raycasters are registered, and what a pointer
 * record reports once its event system is gone. The current system and the raycasters are reached
 * through the class rather than an object, so what one test registers has to be taken out again
 * before it ends.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::ui::EventSystem;
using engine::ui::IRaycaster;
using engine::ui::PointerEventData;
using engine::ui::RaycastResult;

// Adds one hit with its own distance, so the order of the results shows who answered.
class TaggedRaycaster final : public IRaycaster {
public:
    explicit TaggedRaycaster(float tag) : _tag(tag) {}
    void Raycast(const PointerEventData& /*eventData*/, std::vector<RaycastResult>& results) override {
        // The raycaster never looks at the pointer, so it answers every query with exactly one
        // hit.
        results.push_back(RaycastResult{{}, this, _tag});
    }

private:
    float _tag;
};

class EventSystemTest : public ::testing::Test {
protected:
    engine::Engine engine;
    EventSystem& Make() { return engine.GetWorld().CreateObject("EventSystem").AddComponent<EventSystem>(); }
    // Reduces the hits to their distances, which makes both the order and the number of answers
    // comparable in one step.
    static std::vector<float> Tags(const std::vector<RaycastResult>& results) {
        std::vector<float> tags;
        for (const RaycastResult& result : results)
            tags.push_back(result.distance);
        return tags;
    }
};

TEST_F(EventSystemTest, CurrentIsTheLatestEnabledOne) {
    EXPECT_EQ(EventSystem::Current(), nullptr);
    EventSystem& first = Make();
    EventSystem& second = Make();
    EXPECT_EQ(EventSystem::Current(), &second);
    // Deactivating the object hands the role back to the earlier system; disabling the component,
    // as done to the first one below, counts the same.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, ADestroyedEventSystemIsNoLongerCurrent) {
    EventSystem& eventSystem = Make();
    engine.GetWorld().DestroyImmediate(eventSystem.GetGameObject());
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, RaycastAllReplacesTheResultsWithEveryRegisteredRaycastersHits) {
    EventSystem& eventSystem = Make();
    TaggedRaycaster near(1.0f);
    TaggedRaycaster far(2.0f);
    // Both raycasters are locals, so they must be removed before they go out of scope.
    EventSystem::AddRaycaster(near);
    EventSystem::AddRaycaster(far);
    EventSystem::AddRaycaster(near);  // once is enough

    // Starts with a stale hit of distance 9 to show that RaycastAll clears the vector instead of
    // appending to it.
    std::vector<RaycastResult> results{RaycastResult{{}, nullptr, 9.0f}};
    const PointerEventData pointer(eventSystem);
    eventSystem.RaycastAll(pointer, results);
    EXPECT_EQ(Tags(results), (std::vector<float>{1.0f, 2.0f}));

    // One removal is enough although near was added twice, because the second adding had no
    // effect.
    EventSystem::RemoveRaycaster(near);
    eventSystem.RaycastAll(pointer, results);
    EXPECT_EQ(Tags(results), std::vector<float>{2.0f});
    EventSystem::RemoveRaycaster(far);
    eventSystem.RaycastAll(pointer, results);
    EXPECT_TRUE(results.empty());
}

TEST_F(EventSystemTest, APointerRecordForgetsAGoneEventSystem) {
    EventSystem& eventSystem = Make();
    const PointerEventData pointer(eventSystem);
    EXPECT_EQ(pointer.GetEventSystem(), &eventSystem);
    // The record outlives the system here, so it has to answer null rather than hand out a
    // dangling pointer.
    engine.GetWorld().DestroyImmediate(eventSystem.GetGameObject());
    EXPECT_EQ(pointer.GetEventSystem(), nullptr);
}

}  // namespace
