/*
 * Checks two small users of the input system: a controller that passes the horizontal axis to a
 * component on its own object, and a component that stores and logs the movement it is given. Keys
 * are set on the simulated keyboard, a frame is run, and the result is read from the receiving
 * component or from the captured log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "game/player/input/CharacterInputController.h"
#include "game/player/input/GameInputActions.h"
#include "game/player/input/TestInput.h"
#include "support/LogCapture.h"

namespace {

using Quorvane::Input::CharacterInputController;

// Keeps each direction it is handed. It has to sit on the same object as the controller, which
// looks for its receiver there.
class Walker final : public engine::Component, public Quorvane::Input::IControllable {
public:
    void Move(const glm::vec3& direction) override { moves.push_back(direction); }
    void Jump() override {}
    std::vector<glm::vec3> moves;
};

class InputTemplatesTest : public ::testing::Test {
protected:
    void Frame() { engine.Frame(1.0f / 60.0f); }

    // Declared before the engine, so it is already capturing when the engine is built and outlives
    // it.
    test_support::LogCapture log;
    engine::Engine engine;
    engine::input::InputModule input{engine};
};

TEST_F(InputTemplatesTest, TheCharacterControllerHandsTheHorizontalAxisToItsControllable) {
    engine::GameObject& body = engine.GetWorld().CreateObject("Body");
    Walker& walker = body.AddComponent<Walker>();
    body.AddComponent<CharacterInputController>();
    input.GetKeyboard().SetKey("leftArrow", true);
    Frame();
    ASSERT_FALSE(walker.moves.empty());
    EXPECT_EQ(walker.moves.back(), glm::vec3(-1, 0, 0));
}

TEST_F(InputTemplatesTest, WithoutAControllableTheCharacterControllerSaysSoAndDoesNothing) {
    engine.GetWorld().CreateObject("Crate").AddComponent<CharacterInputController>();
    Frame();
    EXPECT_EQ(log.Count("There is no IControllable component on the object: Crate"), 1);
}

TEST_F(InputTemplatesTest, TestInputNotesTheMovementItIsHanded) {
    // These actions are independent of any input service, so the gameplay map has to be enabled by
    // hand before a key can reach the handler.
    Quorvane::Input::GameInputActions actions;
    actions.Gameplay().Enable();
    auto& test = engine.GetWorld().CreateObject("Test").AddComponent<Quorvane::Input::TestInput>();
    actions.Gameplay().Move().Performed.Subscribe(
        [&](const engine::input::InputActionContext& context) { test.OnMoved(context); });
    input.GetKeyboard().SetKey("w", true);
    Frame();
    EXPECT_EQ(test.Move(), glm::vec2(0, 1));
    EXPECT_EQ(log.Count("OnMoved; direction: (0.00, 1.00)"), 1);
}

}  // namespace
