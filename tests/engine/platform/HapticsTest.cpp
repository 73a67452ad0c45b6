/*
 * Checks the record that the haptics switchboard keeps of what was played, and the separate switch
 * on a receiver component. Play calls go to static functions, and the tests read back the last
 * preset, the last constant vibration and a count. The receiver is made through the type registry
 * and filled from JSON.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/HapticReceiver.h"
#include "engine/platform/Haptics.h"

namespace {

using engine::platform::HapticPreset;
using engine::platform::HapticReceiver;
using engine::platform::Haptics;

// The switch and the record are static and outlive a test, so they are reset around each one; the
// destructor also undoes a SetEnabled(false) when an assertion ends the test early.
class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() { Haptics::ClearRecord(); }
    ~HapticsTest() override {
        Haptics::SetEnabled(true);
        Haptics::ClearRecord();
    }
};

TEST_F(HapticsTest, PresetsAndConstantVibrationsAreRecordedWhileTheSwitchIsOn) {
    Haptics::Play(HapticPreset::MediumImpact);
    Haptics::PlayConstant(0.3f, 0.6f, 0.2f);
    // The preset is still there after the constant vibration, because the two kinds are remembered
    // separately.
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::MediumImpact);
    ASSERT_TRUE(Haptics::LastConstant().has_value());
    EXPECT_EQ(Haptics::LastConstant()->amplitude, 0.3f);
    EXPECT_EQ(Haptics::LastConstant()->frequency, 0.6f);
    EXPECT_EQ(Haptics::LastConstant()->duration, 0.2f);
    EXPECT_EQ(Haptics::PlayCount(), 2);

    Haptics::SetEnabled(false);
    Haptics::PlayConstant(1.0f, 1.0f, 1.0f);
    Haptics::Play(HapticPreset::Failure);
    // Calls made while the switch is off are dropped entirely: the count stays at 2 and the
    // amplitude stays 0.3, not 1.0.
    EXPECT_EQ(Haptics::PlayCount(), 2);
    EXPECT_EQ(Haptics::LastConstant()->amplitude, 0.3f);

    Haptics::ClearRecord();
    EXPECT_FALSE(Haptics::LastConstant().has_value());
    EXPECT_FALSE(Haptics::LastPlayed().has_value());
}

TEST_F(HapticsTest, AReceiverKeepsItsOwnSwitchFromSceneData) {
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    const engine::data::ComponentType* registered = types.FindComponent("HapticReceiver");
    ASSERT_NE(registered, nullptr);
    // Adds the component through its registered type, so the field reading below uses the same
    // registration. The cast to a reference throws if that type is not a HapticReceiver.
    engine::Component& component = registered->add(engine.GetWorld().CreateObject("Haptics"));
    auto& receiver = dynamic_cast<HapticReceiver&>(component);
    EXPECT_TRUE(receiver.HapticsEnabled());
    engine::data::ReadContext context("test.json", nullptr, types);
    registered->fields.ReadAll(registered->self(component), nlohmann::json{{"hapticsEnabled", false}},
                               context);
    EXPECT_EQ(context.Errors(), 0);
    EXPECT_FALSE(receiver.HapticsEnabled());
    EXPECT_TRUE(Haptics::Enabled()) << "the global switch is not the receiver's";
    receiver.SetHapticsEnabled(true);
    EXPECT_TRUE(receiver.HapticsEnabled());
}

}  // namespace
