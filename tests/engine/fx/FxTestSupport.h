#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TweenModule.h"
#include "support/ObjectFromDescription.h"
#include "support/ProblemLines.h"
#include "support/TempAssets.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace fx_test {

using engine::GameObject;
using engine::platform::Haptics;

// An engine with tweens, audio on the null backend with a sound manager, every engine type, and a
// clip "Sounds/Knock" to play. Frames are stepped by hand; vibration is on and its record cleared.
class FxFixture : public ::testing::Test {
protected:
    FxFixture() {
        engine::RegisterEngineTypes(types);
        engine.SetService(&resources);
        auto null = std::make_unique<engine::audio::NullAudioBackend>();
        sounds = null.get();
        audio = std::make_unique<engine::audio::AudioModule>(engine, resources, std::move(null));
        engine.GetWorld().CreateObject("SoundManager").AddComponent<engine::audio::SoundManager>();
        assets.Write("Sounds/Knock", ".wav",
                     audio_test::WavBytes({.samples = std::vector<float>(800, 0.5f)}));
        Haptics::SetEnabled(true);
        Haptics::ClearRecord();
    }
    ~FxFixture() override {
        Haptics::ClearRecord();
        engine.Shutdown();
    }

    // Builds an object (and its children) from its description, as a scene load would.
    GameObject& Build(const nlohmann::json& description) {
        return *test_support::BuildObject(engine.GetWorld(), resources, description);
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
    engine::tween::TweenModule tweens{engine};
    engine::audio::NullAudioBackend* sounds = nullptr;
    std::unique_ptr<engine::audio::AudioModule> audio;
};

}  // namespace fx_test
