#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/input/InputModule.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/player/input/InputService.h"

namespace input_service_test {

// The input service on a running engine with the settings it takes its sensitivity from; devices are
// driven directly, one frame per step.
class InputServiceFixture : public ::testing::Test {
protected:
    void Frame() { engine.Frame(1.0f / 60.0f); }

    engine::Engine engine;
    engine::input::InputModule input{engine};
    engine::GameObject& host = engine.GetWorld().CreateObject("Services");
    Quorvane::Tools::CoroutineRunner& runner = host.AddComponent<Quorvane::Tools::CoroutineRunner>();
    engine::audio::AudioMixer& mixer = host.AddComponent<engine::audio::AudioMixer>();
    Quorvane::Settings::SettingsService settings{runner, mixer};
    Quorvane::Input::InputService service{settings};
};

}  // namespace input_service_test
