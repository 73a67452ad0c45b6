/*
 * Covers the older settings components: the slider panel, DynamicResolutionOld, DevSettings and
 * HapticProvider. The first three are built from JSON scene data, in which a ref names the id of
 * another object in the same tree. Tests then run a frame, in which the components take up the
 * stored preferences or the state of their objects. After that, moving a slider or toggle is
 * followed through to the mixer, camera, quality level, preferences or objects. Preferences and
 * devices must therefore be set before that first frame to have an effect on it.
 */
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/HapticReceiver.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/framework/settings/DevSettings.h"
#include "game/framework/settings/DynamicResolutionOld.h"
#include "game/framework/settings/HapticProvider.h"
#include "game/framework/settings/Settings.h"
#include "tests/game/framework/SettingsTestSupport.h"

// The settings components that came before SettingsService: no scene of the game uses them.
namespace framework_test {
namespace {

using engine::platform::Haptics;
using engine::render::CameraClearFlags;
using engine::ui::Slider;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LegacySettingsTest : public SettingsEngineFixture {
protected:
    // The screen size is set through a static call, so the tests set it themselves instead of
    // taking what an earlier one left.
    LegacySettingsTest() { engine::platform::Screen::SetSize(1920, 1080); }

    // The panel: a canvas with four sliders, its own camera and its own mixer.
    Quorvane::Settings::Settings& Panel() {
        // The ref "panel" is the root itself, which carries the Canvas. The quality slider holds
        // the whole levels 0 to 2, and the sensitivity slider runs from 0 to 5.
        engine::GameObject* root = test_support::BuildObject(world, resources, nlohmann::json::parse(R"({
          "name": "Settings",
          "components": [{"type": "RectTransform"}, {"type": "Canvas"},
            {"type": "Settings", "fields": {
              "_qualitySlider": {"ref": "quality"}, "_musicSlider": {"ref": "music"},
              "_soundSlider": {"ref": "sound"}, "_sensitivitySlider": {"ref": "sensitivity"},
              "_camera": {"ref": "camera"}, "_audioMixer": {"ref": "mixer"}, "_canvas": {"ref": "panel"}}}],
          "id": "panel",
          "children": [
            {"name": "Quality", "id": "quality", "components": [{"type": "RectTransform"},
              {"type": "Slider", "fields": {"minValue": 0, "maxValue": 2, "wholeNumbers": true}}]},
            {"name": "Music", "id": "music", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
            {"name": "Sound", "id": "sound", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
            {"name": "Sensitivity", "id": "sensitivity", "components": [{"type": "RectTransform"},
              {"type": "Slider", "fields": {"minValue": 0, "maxValue": 5}}]},
            {"name": "PanelCamera", "id": "camera", "components": [{"type": "Camera"}]},
            {"name": "Mixer", "id": "mixer", "components": [{"type": "AudioMixer", "fields": {
              "_parameters": {"MusicVolume": 0, "SfxVolume": 0}}}]}
          ]})"));
        // gtest's ASSERT macros return without a value, so they do not compile in a function that
        // returns a reference.
        EXPECT_NE(root, nullptr);
        panelObject = root;
        panelMixer =
            root->GetTransform().Find("Mixer")->GetGameObject().GetComponent<engine::audio::AudioMixer>();
        panelCamera =
            root->GetTransform().Find("PanelCamera")->GetGameObject().GetComponent<engine::render::Camera>();
        return *root->GetComponent<Quorvane::Settings::Settings>();
    }
    // Panel must have run first, since the search starts at panelObject.
    Slider& SliderNamed(const char* name) {
        return *panelObject->GetTransform().Find(name)->GetGameObject().GetComponent<Slider>();
    }

    // These three are null until Panel fills them; the objects belong to the world.
    engine::GameObject* panelObject = nullptr;
    engine::audio::AudioMixer* panelMixer = nullptr;
    engine::render::Camera* panelCamera = nullptr;
};

TEST_F(LegacySettingsTest, ItsVolumeMappingIsLinearInDecibels) {
    using Quorvane::Settings::Settings;
    // For values above 0 up to 1 the result is 60 * (value - 1): 0.5 gives -30 and 0.01 gives
    // -59.4. At 0 and below it drops to -80 instead of reaching -60.
    EXPECT_EQ(Settings::ToDecibels(1.0f), 0.0f);
    EXPECT_EQ(Settings::ToDecibels(0.5f), -30.0f);
    EXPECT_NEAR(Settings::ToDecibels(0.01f), -59.4f, 1e-4f);
    EXPECT_EQ(Settings::ToDecibels(2.0f), 0.0f) << "clamped";
    EXPECT_EQ(Settings::ToDecibels(0.0f), -80.0f);
    EXPECT_EQ(Settings::ToDecibels(-1.0f), -80.0f);
    EXPECT_EQ(Settings::SensitivityEventName(1.5f, 0.75f), "Sensitivity = 1.5; ScaleFactor = 0.75");
}

TEST_F(LegacySettingsTest, AtItsFirstFrameItReadsAppliesAndListens) {
    Quorvane::Settings::Settings& panel = Panel();
    int raised = 0;
    // Subscribed before the first frame, because the panel raises the event once while it applies
    // its starting sensitivity.
    const auto token =
        Quorvane::Settings::Settings::SensitivityChangedEvent.Subscribe([&](float) { ++raised; });
    Frames(1, 1.0f / 32.0f);

    // Nothing is stored yet, so these are the panel's defaults: quality 1, music 0.7, sound 1 and
    // sensitivity 1. Music at 0.7 becomes 60 * (0.7 - 1) = -18 decibels.
    EXPECT_EQ(SliderNamed("Quality").Value(), 1.0f);
    EXPECT_FLOAT_EQ(SliderNamed("Music").Value(), 0.7f);
    EXPECT_EQ(SliderNamed("Sound").Value(), 1.0f);
    EXPECT_EQ(SliderNamed("Sensitivity").Value(), 1.0f);
    EXPECT_EQ(quality.Level(), 1);
    EXPECT_EQ(preferences->GetFloat("QualityLevel", -1.0f), 1.0f) << "a float here";
    EXPECT_NEAR(*panelMixer->GetFloat("MusicVolume"), -18.0f, 1e-4f);
    EXPECT_EQ(*panelMixer->GetFloat("SfxVolume"), 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(panelCamera->farClipPlane, 250.0f);
    EXPECT_EQ(camera->farClipPlane, 1000.0f) << "its own camera, not the main one";
    ASSERT_NE(panel.RenderScale(), nullptr);
    EXPECT_TRUE(panel.RenderScale()->IsRunning());

    SliderNamed("Music").SetValue(0.5f);
    SliderNamed("Sound").SetValue(0.0f);
    SliderNamed("Quality").SetValue(0.0f);
    SliderNamed("Sensitivity").SetValue(0.04f);
    EXPECT_EQ(*panelMixer->GetFloat("MusicVolume"), -30.0f);
    EXPECT_EQ(*panelMixer->GetFloat("SfxVolume"), -80.0f);
    EXPECT_EQ(preferences->GetFloat("MusicVolume"), 0.5f);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(preferences->GetFloat("SoundVolume", -1.0f), 0.0f);
    EXPECT_EQ(preferences->GetFloat("QualityLevel", -1.0f), 0.0f);
    // Quality 0 takes away the fog, clears to a plain colour and pulls the far plane in from 250
    // to 25.
    EXPECT_FALSE(renderSettings.fog);
    EXPECT_EQ(panelCamera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(panelCamera->farClipPlane, 25.0f);
    // The slider's 0.04 comes out as 0.1, not as 0.
    EXPECT_EQ(panel.Sensitivity(), 0.1f);
    // One from the first frame and one from the slider.
    EXPECT_EQ(raised, 2);
    // The event is static and outlives this test, while the handler refers to the local counter,
    // so it must be removed before the test returns.
    Quorvane::Settings::Settings::SensitivityChangedEvent.Unsubscribe(token);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(LegacySettingsTest, ItReadsItsOwnKeys) {
    // Stored as a float, the type in which the panel reads and writes this key.
    preferences->SetFloat("QualityLevel", 2.0f);
    preferences->SetFloat("MusicVolume", 0.25f);
    preferences->SetFloat("SoundVolume", 0.5f);
    preferences->SetFloat("Sensitivity", 2.25f);
    Quorvane::Settings::Settings& panel = Panel();
    Frames(1, 1.0f / 32.0f);
    EXPECT_EQ(quality.Level(), 2);
    EXPECT_EQ(*panelMixer->GetFloat("MusicVolume"), -45.0f);
    EXPECT_EQ(*panelMixer->GetFloat("SfxVolume"), -30.0f);
    // 2.25 lies midway between two tenths and gives the lower one.
    EXPECT_EQ(panel.Sensitivity(), 2.2f);
}

TEST_F(LegacySettingsTest, WeakDevicesStartAtTheLowestQuality) {
    // With no quality stored, the graphics memory picks the starting level, so it has to be set
    // before the first frame.
    engine::platform::DeviceInfo::SetGraphicsMemorySize(1023);
    Panel();
    Frames(1, 1.0f / 32.0f);
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_EQ(SliderNamed("Quality").Value(), 0.0f);
}

TEST_F(LegacySettingsTest, DisabledItStopsItsScaleAndListeningAndReportsAChangedSensitivity) {
    Quorvane::Settings::Settings& panel = Panel();
    Frames(1, 1.0f / 32.0f);
    // Sixteen frames of 1/16 s make exactly one second at 16 frames a second.
    for (int frame = 0; frame < 16; ++frame)
        engine.Frame(1.0f / 16.0f);
    EXPECT_LT(pipeline.RenderScale(), 1.0f) << "a slow second lowers the scale";
    SliderNamed("Sensitivity").SetValue(1.5f);

    // Disabling puts the render scale back, stops listening to the sliders, and reports the
    // sensitivity, which has gone from 1 to 1.5. The reported value is also stored, so that the
    // next disable can compare against it.
    panel.SetEnabled(false);
    EXPECT_EQ(pipeline.RenderScale(), 1.0f);
    EXPECT_FALSE(panel.RenderScale()->IsRunning());
    EXPECT_THAT(Events(), ElementsAre("Sensitivity = 1.5; ScaleFactor = 1"));
    EXPECT_EQ(preferences->GetFloat("SensitivityLast"), 1.5f);

    SliderNamed("Music").SetValue(0.1f);
    // Still the -18 of the starting 0.7; a heard 0.1 would have given -54.
    EXPECT_NEAR(*panelMixer->GetFloat("MusicVolume"), -18.0f, 1e-4f) << "no longer listening";
    panel.SetEnabled(true);
    panel.SetEnabled(false);
    EXPECT_EQ(Events().size(), 1u) << "unchanged since the last report";
}

TEST_F(LegacySettingsTest, VibrationIsOnlyStoredUnderItsOwnKey) {
    Quorvane::Settings::Settings& panel = Panel();
    // No frame has run yet: the switch needs nothing from the panel's first frame.
    panel.SwitchVibro(false);
    EXPECT_EQ(preferences->GetInt("VibroEnabled", -1), 0);
    // The global switch stays on although the stored setting says off.
    EXPECT_TRUE(Haptics::Enabled());
    panel.SwitchVibro(true);
    EXPECT_EQ(preferences->GetInt("VibroEnabled", -1), 1);
}

TEST_F(LegacySettingsTest, DynamicResolutionOldStepsOnItsSmoothedRate) {
    engine::GameObject* object = test_support::BuildObject(world, resources, nlohmann::json::parse(R"({
        "name": "Resolution",
        "components": [{"type": "DynamicResolutionOld", "fields": {"renderScale": 0.8}}]})"));
    auto& resolution = *object->GetComponent<Quorvane::Settings::DynamicResolutionOld>();
    Frames(1, 1.0f / 32.0f);
    // Set to 0.8 at the first frame, whose update follows at once: the smoothing starts from 0, so
    // the first rate reads ten times too high and the scale goes up.
    EXPECT_NEAR(resolution.GetFps(), 320.0f, 1e-2f);
    // A tenth of 1/32 s is 0.003125 s, which reads as 320 frames a second, so the scale takes one
    // step of 0.02 up from 0.8.
    EXPECT_FLOAT_EQ(pipeline.RenderScale(), 0.82f);

    // Forty seconds of frames. About 0.9 to the power of 40, or 1.5 percent, of the gap is then
    // left, so the rate reads near 32 / 0.985 = 32.5.
    Frames(32 * 40, 1.0f / 32.0f);
    EXPECT_NEAR(resolution.GetFps(), 32.5f, 0.5f) << "a tenth of the way each second: nearly there";
    // Down while 0.55 is below the recorded scale: the last step goes past it.
    EXPECT_NEAR(pipeline.RenderScale(), 0.54f, 1e-4f);
    // The last step is taken at 0.56, as 0.55 is still below it, and lands on 0.54. The
    // component's own field follows the pipeline's scale.
    EXPECT_NEAR(resolution.renderScale, 0.54f, 1e-4f);

    // Up while 1 is above the recorded scale: 23 float steps from 0.54 end just below 1, so one
    // more goes past it too.
    Frames(256 * 40, 1.0f / 256.0f);
    // 24 steps of 0.02 from 0.54 make 1.02; the tolerance takes up the float error that the steps
    // gather.
    EXPECT_NEAR(pipeline.RenderScale(), 1.02f, 1e-4f);
}

TEST_F(LegacySettingsTest, DevSettingsMirrorsItsObjectsInItsToggles) {
    // The quality toggle starts on while its object is inactive, and the button starts inactive,
    // so the checks after the first frame can only pass if DevSettings has changed both.
    engine::GameObject* root = test_support::BuildObject(world, resources, nlohmann::json::parse(R"({
        "name": "Dev",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "DevSettings", "fields": {
            "_devButton": {"ref": "button"}, "_devItemsToggle": {"ref": "itemsToggle"},
            "_highQualityToggle": {"ref": "qualityToggle"}, "_devItems": {"ref": "items"},
            "_highQuality": {"ref": "quality"}}}],
        "children": [
            {"name": "Button", "id": "button", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "ItemsToggle", "id": "itemsToggle", "components": [{"type": "RectTransform"}, {"type": "Toggle"}]},
            {"name": "QualityToggle", "id": "qualityToggle", "components": [{"type": "RectTransform"},
                {"type": "Toggle", "fields": {"isOn": true}}]},
            {"name": "Items", "id": "items"},
            {"name": "HighQuality", "id": "quality", "active": false}]})"));
    auto child = [&](const char* name) -> engine::GameObject& {
        return root->GetTransform().Find(name)->GetGameObject();
    };
    Frames(1, 0.02f);
    EXPECT_TRUE(child("Button").ActiveSelf());
    EXPECT_TRUE(child("ItemsToggle").GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_FALSE(child("QualityToggle").GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_TRUE(child("Items").ActiveSelf());
    EXPECT_FALSE(child("HighQuality").ActiveSelf());

    // From here the direction turns round: a changed toggle switches its object.
    child("QualityToggle").GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(child("HighQuality").ActiveSelf());
    child("ItemsToggle").GetComponent<engine::ui::Toggle>()->SetIsOn(false);
    EXPECT_FALSE(child("Items").ActiveSelf());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(LegacySettingsTest, HapticProviderSetsTheReceiverAndTheGlobalSwitch) {
    auto& receiver = world.CreateObject("Haptics").AddComponent<engine::platform::HapticReceiver>();
    Quorvane::Settings::HapticProvider provider(receiver);
    // The record is static, so plays from earlier tests would otherwise count towards the 2
    // expected below.
    Haptics::ClearRecord();
    EXPECT_TRUE(provider.HapticsEnabled());
    provider.PlayPreset(engine::platform::HapticPreset::Warning);
    provider.PlayConstant(0.5f, 0.25f, 0.1f);
    EXPECT_EQ(Haptics::LastPlayed(), engine::platform::HapticPreset::Warning);
    ASSERT_TRUE(Haptics::LastConstant().has_value());
    EXPECT_EQ(Haptics::LastConstant()->amplitude, 0.5f);
    EXPECT_EQ(Haptics::LastConstant()->frequency, 0.25f);
    EXPECT_EQ(Haptics::LastConstant()->duration, 0.1f);
    // Presets and constant plays share one count.
    EXPECT_EQ(Haptics::PlayCount(), 2);

    provider.SetHapticsEnabled(false);
    EXPECT_FALSE(receiver.HapticsEnabled());
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_FALSE(provider.HapticsEnabled());
    provider.PlayConstant(1.0f, 1.0f, 1.0f);
    // Still 2: a play while haptics are off is not counted.
    EXPECT_EQ(Haptics::PlayCount(), 2);
    // Only the global switch is set here, not the receiver, so the provider's answer shows which
    // of the two it reads. It also leaves the static switch on for later tests.
    Haptics::SetEnabled(true);
    EXPECT_TRUE(provider.HapticsEnabled()) << "it reads the global switch";
}

}  // namespace
}  // namespace framework_test
