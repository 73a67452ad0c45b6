/*
 * Gives the tests of interface helpers a complete engine without a window loop: it registers the
 * types, builds objects from JSON descriptions, and moves time on by frames of a chosen length. A
 * test builds its objects first, then steps frames and reads the state or the captured log. The
 * screen's size and safe area are static, so they are put back after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenModule.h"
#include "game/GameTypes.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace helper_test {

using nlohmann::json;

// An engine with tweens and the game's types, for interface helpers built from scene data and
// stepped by exact frames.
class HelperFixture : public ::testing::Test {
protected:
    // The registry is filled after the resources were constructed over it but before a test can
    // build anything, which is when the type names have to be known.
    HelperFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
    }
    ~HelperFixture() override {
        // Shuts the engine down while the tweens, the types and the resources still exist, since
        // members are destroyed after this body.
        engine.Shutdown();
        engine::platform::Screen::SetSize(1920, 1080);
        engine::platform::Screen::ResetSafeArea();
    }

    // A description that cannot be built is reported as a test failure here, so callers get a
    // reference and need no check of their own.
    engine::GameObject& Build(const json& description) {
        engine::GameObject* object = test_support::BuildObject(engine.GetWorld(), resources, description);
        EXPECT_NE(object, nullptr);
        return *object;
    }
    // `type` with `fields` on an object that also has `others` (type names).
    engine::GameObject& WithComponent(const std::string& type, const json& fields,
                                      std::initializer_list<const char*> others = {}) {
        // The other components come first in the list and the tested one last. The object takes
        // the name of the tested type.
        json components = json::array();
        for (const char* other : others)
            components.push_back({{"type", other}});
        components.push_back({{"type", type}, {"fields", fields}});
        return Build({{"name", type}, {"components", components}});
    }
    // The time stepped is the count times the seconds: 30 frames of 0.02 make 0.6 s.
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
    // Stops game time through the time scale. Frames still run with their full length, so anything
    // that counts real time goes on.
    void Pause(bool paused) { engine.Time().SetTimeScale(paused ? 0.0f : 1.0f); }

    // Declared first, so it captures from before the engine is made until after the engine is
    // gone.
    test_support::LogCapture log;
    engine::Engine engine;
    engine::tween::TweenModule tweens{engine};
    engine::data::TypeRegistry types;
    // Has to follow the registry, because members are constructed in the order of their
    // declaration and this one takes the registry as an argument.
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
};

}  // namespace helper_test
