/*
 * Checks the static helpers of MyUtils: a distance comparison, the test for UI under a pointer,
 * the conversion of a canvas element to a world position, the click filter and the scene queries.
 * The pointer tests register a fake raycaster with the event system, feed it hits and inspect the
 * casts it received. They also pin down state kept between calls, namely one pointer record that
 * is reused while its event system lives. The canvas tests place an element at a chosen screen
 * point and compare the result with and without a main camera.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectSpace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/tools/MyUtils.h"

namespace framework_test {
namespace {

using engine::ui::EventSystem;
using engine::ui::PointerButton;
using engine::ui::PointerEventData;
using engine::ui::RaycastResult;
using Quorvane::Tools::MyUtils;

struct DistanceCase {
    // Becomes part of the test's name, so it has to be unique within the suite and made of
    // characters gtest accepts there, without spaces.
    const char* name;
    glm::vec3 to;
    float maxRange;
    bool expected;
};

class MyUtilsDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

// From (1, 1, 1); the offsets are exact in binary, so "exactly at the range" is exact.
TEST_P(MyUtilsDistanceTest, IsStrictlyLessOnSquaredDistance) {
    EXPECT_EQ(MyUtils::IsDistanceLess({1.0f, 1.0f, 1.0f}, GetParam().to, GetParam().maxRange),
              GetParam().expected);
}

// The offset to (4, 5, 1) is (3, 4, 0), whose squared length is 25. Range 5 gives 25 < 25 and
// fails, 5.001 gives about 25.01 and passes. For (3, 3, 2) the sum is 4 + 4 + 1 = 9, which is not
// below 9; leaving out the z axis would give 8 and wrongly pass. At the same point with range 0
// the strict comparison 0 < 0 fails.
INSTANTIATE_TEST_SUITE_P(Cases, MyUtilsDistanceTest,
                         ::testing::Values(DistanceCase{"ExactlyAtTheRange", {4.0f, 5.0f, 1.0f}, 5.0f, false},
                                           DistanceCase{"JustInside", {4.0f, 5.0f, 1.0f}, 5.001f, true},
                                           DistanceCase{"JustOutside", {4.0f, 5.0f, 1.0f}, 4.999f, false},
                                           DistanceCase{"AllThreeAxesCount", {3.0f, 3.0f, 2.0f}, 3.0f, false},
                                           DistanceCase{
                                               "SamePointZeroRange", {1.0f, 1.0f, 1.0f}, 0.0f, false},
                                           DistanceCase{"SamePointAnyRange", {1.0f, 1.0f, 1.0f}, 0.1f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers every cast with the hits it is given and notes what it was asked with.
class FakeRaycaster final : public engine::ui::IRaycaster {
public:
    // Registration is static and holds a reference to this object, so the destructor has to take
    // it back before the next test brings its own raycaster.
    FakeRaycaster() { EventSystem::AddRaycaster(*this); }
    ~FakeRaycaster() override { EventSystem::RemoveRaycaster(*this); }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override {
        // The address tells whether two calls used the same record. Position and event system are
        // copied out at once, since a reused record is overwritten by the next call.
        records.push_back(&eventData);
        positions.push_back(eventData.position);
        boundTo.push_back(eventData.GetEventSystem());
        // Appends and leaves whatever is already in the list, so a caller that did not start with
        // an empty list would see old hits.
        results.insert(results.end(), hits.begin(), hits.end());
    }

    std::vector<RaycastResult> hits;
    std::vector<const PointerEventData*> records;
    std::vector<glm::vec2> positions;
    std::vector<EventSystem*> boundTo;
};

class MyUtilsPointerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    // Declared after the engine, so it is unregistered before the engine is destroyed.
    FakeRaycaster raycaster;

    EventSystem& MakeEventSystem(std::string name = "EventSystem") {
        return world.CreateObject(std::move(name)).AddComponent<EventSystem>();
    }
    // A transparent image that still takes pointers counts as a hit like any other.
    RaycastResult TransparentImage() {
        return RaycastResult{world.CreateObject("TransparentImage"), &raycaster, 0.0f};
    }
};

TEST_F(MyUtilsPointerTest, WithoutAnEventSystemNothingIsUnderThePointer) {
    // A hit is on offer, so the false results below come from the absence of an event system. The
    // empty record list confirms that no cast was made at all.
    raycaster.hits.push_back(TransparentImage());
    EXPECT_FALSE(MyUtils::IsPointerOnUIObject({10.0f, 20.0f}));
    EXPECT_TRUE(raycaster.records.empty());

    EventSystem& eventSystem = MakeEventSystem();
    // An inactive event system has to count the same as none.
    eventSystem.GetGameObject().SetActive(false);
    EXPECT_FALSE(MyUtils::IsPointerOnUIObject({10.0f, 20.0f}));
    EXPECT_TRUE(raycaster.records.empty());
}

TEST_F(MyUtilsPointerTest, AHitAtTheScreenPositionCounts) {
    MakeEventSystem();
    raycaster.hits.push_back(TransparentImage());
    EXPECT_TRUE(MyUtils::IsPointerOnUIObject({10.0f, 20.0f}));
    EXPECT_EQ(raycaster.positions, std::vector<glm::vec2>{glm::vec2(10.0f, 20.0f)});
}

TEST_F(MyUtilsPointerTest, EachCallSeesOnlyItsOwnHits) {
    MakeEventSystem();
    raycaster.hits.push_back(TransparentImage());
    EXPECT_TRUE(MyUtils::IsPointerOnUIObject({10.0f, 20.0f}));
    // The second call must report nothing, which would fail if hits of the first call were carried
    // over.
    raycaster.hits.clear();
    EXPECT_FALSE(MyUtils::IsPointerOnUIObject({300.0f, 400.0f}));
}

TEST_F(MyUtilsPointerTest, ReusesOnePointerRecordBoundWhenItWasMade) {
    EventSystem& first = MakeEventSystem("First");
    MyUtils::IsPointerOnUIObject({1.0f, 2.0f});
    EventSystem* const bound = raycaster.boundTo.front();
    MakeEventSystem("Second");
    // Makes sure the current event system really changed; otherwise an unchanged binding would
    // prove nothing.
    ASSERT_NE(EventSystem::Current(), &first);
    MyUtils::IsPointerOnUIObject({3.0f, 4.0f});

    ASSERT_EQ(raycaster.records.size(), 2u);
    EXPECT_EQ(raycaster.records[0], raycaster.records[1]);
    EXPECT_EQ(raycaster.boundTo[1], bound) << "the record is not made again for the new event system";
    EXPECT_EQ(raycaster.positions, (std::vector<glm::vec2>{{1.0f, 2.0f}, {3.0f, 4.0f}}));
}

TEST_F(MyUtilsPointerTest, ANewEventSystemTakesTheRecordOnceTheBoundOneIsGone) {
    EventSystem& first = MakeEventSystem("First");
    MyUtils::IsPointerOnUIObject({1.0f, 2.0f});
    world.Destroy(first.GetGameObject());
    // The frame carries out the destruction, leaving the reused record without the event system it
    // was bound to.
    engine.Frame(0.02f);
    EXPECT_FALSE(MyUtils::IsPointerOnUIObject({1.0f, 2.0f}));

    EventSystem& second = MakeEventSystem("Second");
    raycaster.hits.push_back(TransparentImage());
    EXPECT_TRUE(MyUtils::IsPointerOnUIObject({3.0f, 4.0f}));
    // The record is bound to the new event system, in contrast to the test above, where the old
    // one was still alive.
    EXPECT_EQ(raycaster.boundTo.back(), &second);
}

// An element of a screen-wide canvas whose pivot shows at a screen point, on the plane z = 0.
class MyUtilsCanvasTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::World& world = engine.GetWorld();

    // Each call builds a canvas of its own, and PlacePivotAt moves the element so that its pivot
    // shows at the given point.
    engine::ui::RectTransform& ElementAt(const glm::vec2& screenPoint) {
        engine::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        auto& rect = world.CreateObject("Element", &canvas.GetTransform()).AddComponent<engine::ui::RectTransform>();
        engine::ui::PlacePivotAt(rect, screenPoint);
        return rect;
    }
    // The tag marks the object as the main camera. Angles are given in degrees and converted,
    // because glm builds the quaternion from radians.
    engine::render::Camera& MainCamera(const glm::vec3& position, const glm::vec3& degrees) {
        engine::GameObject& object = world.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(glm::quat(glm::radians(degrees)));
        return object.AddComponent<engine::render::Camera>();
    }
};

TEST_F(MyUtilsCanvasTest, TheElementsScreenPointIsCastFromTheMainCameraOntoItsPlane) {
    engine::render::Camera& camera = MainCamera({1, -2, 10}, {0, 10, 0});
    // A round trip: the world point (3.5, 0.25, 0) is projected to the screen, the element is
    // placed there, and the helper has to find the same point again. The camera stands off-centre
    // and is turned by 10 degrees, so ignoring its position or rotation would show in the result.
    const glm::vec3 shown = camera.WorldToScreenPoint({3.5f, 0.25f, 0.0f});
    const glm::vec2 world = MyUtils::GetWorldPositionOfCanvasElement(ElementAt({shown.x, shown.y}));
    EXPECT_NEAR(world.x, 3.5f, 1e-3f);
    EXPECT_NEAR(world.y, 0.25f, 1e-3f);
}

TEST_F(MyUtilsCanvasTest, WithoutACameraTheScreenPointItselfAndAMissIsZero) {
    engine::ui::RectTransform& rect = ElementAt({300.0f, 200.0f});
    // No camera exists yet, so the pixel coordinates come back as the world position.
    glm::vec2 world = MyUtils::GetWorldPositionOfCanvasElement(rect);
    EXPECT_NEAR(world.x, 300.0f, 1e-3f);
    EXPECT_NEAR(world.y, 200.0f, 1e-3f);

    MainCamera({0, 0, 10}, {0, 180, 0});  // looks away from the plane
    world = MyUtils::GetWorldPositionOfCanvasElement(rect);
    // Compared exactly, since a ray that misses the plane yields the zero vector itself and not a
    // computed value.
    EXPECT_EQ(world, glm::vec2(0.0f));
}

TEST(MyUtilsButtonTest, OnlyTheLeftButtonIsAClick) {
    engine::Engine engine;
    EventSystem& eventSystem = engine.GetWorld().CreateObject("EventSystem").AddComponent<EventSystem>();
    PointerEventData pointer(eventSystem);
    // The button has not been set here, so this also relies on a fresh record standing for the
    // left one.
    EXPECT_TRUE(MyUtils::IsOnButtonClick(pointer));
    pointer.button = PointerButton::Right;
    EXPECT_FALSE(MyUtils::IsOnButtonClick(pointer));
    pointer.button = PointerButton::Middle;
    EXPECT_FALSE(MyUtils::IsOnButtonClick(pointer));
}

TEST(MyUtilsSceneTest, NamesTheActiveSceneAndKnowsLoadedOnes) {
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    engine::Scene& level = world.CreateScene("Active_Level");
    world.SetActiveScene(level);

    EXPECT_EQ(MyUtils::GetActiveSceneName(), "Active_Level");
    EXPECT_TRUE(MyUtils::IsSceneLoaded("Active_Level"));
    EXPECT_FALSE(MyUtils::IsSceneLoaded("MainMenu"));
    // Once removed, the scene must no longer be found by its name, although it was the active one.
    world.RemoveScene(level);
    EXPECT_FALSE(MyUtils::IsSceneLoaded("Active_Level"));
}

}  // namespace
}  // namespace framework_test
