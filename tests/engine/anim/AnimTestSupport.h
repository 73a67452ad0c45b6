#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/ClipReader.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "support/ObjectFromDescription.h"
#include "support/ProblemLines.h"
#include "support/TempAssets.h"

namespace anim_test {

using Json = nlohmann::json;

// A clip read from its JSON form, as a clip written in place in a scene is read.
inline std::shared_ptr<const engine::anim::AnimationClip> ClipFrom(const Json& json) {
    engine::data::TypeRegistry types;
    engine::data::ReadContext context("test clip", nullptr, types);
    return engine::anim::ReadClip(json, "Test", context);
}

// Two keys a second apart on the root's position: x goes 0 to 10.
inline Json Slide(const std::string& wrapMode, Json events = Json::array()) {
    return {{"name", "Slide"},
            {"wrapMode", wrapMode},
            {"tracks",
             {{{"property", "position"},
               {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 1}, {"value", {10, 0, 0}}}}}}}},
            {"events", std::move(events)}};
}

// An engine with its animation module and every engine type, assets in a temporary folder, and
// the problems it logs.
class AnimFixture : public ::testing::Test {
protected:
    AnimFixture() {
        engine::RegisterEngineTypes(types);
        engine.SetService<engine::data::Resources>(&resources);
    }

    // A "Cupboard" object with "Door/Hinge" below it and an Animation with these fields.
    engine::anim::Animation& Cupboard(const Json& fields) {
        const Json description = {{"name", "Cupboard"},
                                  {"components", {{{"type", "Animation"}, {"fields", fields}}}},
                                  {"children", {{{"name", "Door"}, {"children", {{{"name", "Hinge"}}}}}}}};
        engine::GameObject* object = test_support::BuildObject(engine.GetWorld(), resources, description);
        if (!object)
            throw std::runtime_error("the cupboard cannot be built");
        return *object->GetComponent<engine::anim::Animation>();
    }

    engine::Transform& Hinge(engine::anim::Animation& animation) {
        return *animation.GetTransform().Find("Door/Hinge");
    }

    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }

    // Declared first: the engine's last callbacks may still log.
    test_support::ProblemLines log;
    test_support::TempAssets assets;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{assets.Root(), types};
    engine::Engine engine;
    engine::anim::AnimationModule module{engine, resources};
};

}  // namespace anim_test
