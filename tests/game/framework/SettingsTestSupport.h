/*
 * Builds a small engine in the fixture's constructor, lets a test step it frame by frame and read
 * back the results, and takes it apart in the destructor. Types are registered first, the services
 * are then handed to the engine, and the objects are built in its world last. The engine receives
 * plain pointers to services that the fixture owns, so the order of the members and the explicit
 * shutdown both matter.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "game/GameTypes.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/services/analytics/Analytics.h"
#include "support/AnalyticsLog.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/TempFolder.h"

namespace framework_test {

// An engine with what the settings reach: a preference store on a file of its own, the quality
// levels (Low, Medium, High), the fog, the render pipeline, a main camera, the global runner and the
// project's mixer with its two exposed parameters. Analytics events are noted; the process-wide
// vibration switch and device settings are put back afterwards.
class SettingsEngineFixture : public ::testing::Test {
protected:
    SettingsEngineFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        engine.SetService(preferences.get());
        engine.SetService(&quality);
        engine.SetService(&renderSettings);
        engine.SetService(&pipeline);
        engine::GameObject& cameraObject = world.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::render::Camera>();
        engine::GameObject* services = test_support::BuildObject(world, resources, nlohmann::json::parse(R"({
            "name": "ProjectContext",
            "components": [{"type": "AudioMixer", "fields": {
                "_parameters": {"MusicVolume": 0, "SfxVolume": 0},
                "_groups": {"Master": {}, "Music": {"parent": "Master", "parameter": "MusicVolume"},
                            "Sfx": {"parent": "Master", "parameter": "SfxVolume"}}}}]})"));
        // Decibels dereferences this pointer without a check, so the description above has to keep
        // its AudioMixer.
        mixer = services->GetComponent<engine::audio::AudioMixer>();
        runner = &services->AddComponent<Quorvane::Tools::CoroutineRunner>();
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
    }
    ~SettingsEngineFixture() override {
        // Backends are added through a static function, so the registration is not tied to this
        // fixture's lifetime and is undone by hand, with the same pointer.
        Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics);
        // Shutting down here, in the destructor's body, happens while the services still exist.
        // They are declared after the engine, so as members they are destroyed before it.
        engine.Shutdown();
        engine::platform::Haptics::SetEnabled(true);
        engine::platform::Haptics::ClearRecord();
        engine::platform::DeviceInfo::SetGraphicsMemorySize(
            engine::platform::DeviceInfo::kDefaultGraphicsMemorySizeMB);
    }

    // Gives each frame the same step: Frames(3, 0.5f) advances the engine by 1.5 seconds in total,
    // and a count of zero or less runs no frame.
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
    // A parameter without a value reads as 1000, not 0, because 0 is what both parameters start at
    // and would look like a real reading.
    float Decibels(const char* parameter) const { return mixer->GetFloat(parameter).value_or(1000.0f); }
    const std::vector<std::string>& Events() const { return analytics->events; }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    // Has to stay above preferences, whose initialiser asks it for a path.
    test_support::TempFolder folder;
    engine::Engine engine;
    engine::World& world = engine.GetWorld();
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    std::unique_ptr<engine::platform::PreferenceStore> preferences =
        std::make_unique<engine::platform::PreferenceStore>(folder.Path() / "preferences.json");
    engine::render::QualitySettings quality;
    engine::render::RenderSettings renderSettings;
    engine::render::RenderPipelineSettings pipeline;
    engine::render::Camera* camera = nullptr;
    engine::audio::AudioMixer* mixer = nullptr;
    Quorvane::Tools::CoroutineRunner* runner = nullptr;
    std::shared_ptr<test_support::AnalyticsLog> analytics = std::make_shared<test_support::AnalyticsLog>();
};

}  // namespace framework_test
