#include <gtest/gtest.h>

#include "engine/window/Window.h"

namespace {

using engine::window::Window;

// The engine's sleep time-out as the window build follows it: only "never" (-1) keeps the screen
// awake; the system setting (-2, the engine's default) and time-outs in seconds leave it to the system.
TEST(WindowSleepTest, OnlyNeverSleepKeepsTheScreenAwake) {
    EXPECT_TRUE(Window::KeepsScreenAwake(-1));
    EXPECT_FALSE(Window::KeepsScreenAwake(-2));
    EXPECT_FALSE(Window::KeepsScreenAwake(0));
    EXPECT_FALSE(Window::KeepsScreenAwake(30));
}

}  // namespace
