/*
 * Drives SettingsService through its public calls and compares three places that must agree: its
 * record, the preference store and the engine's mixer, quality, camera and haptics. ApplySettings
 * brings stored values into the record and applies them, except the quality level, which waits for
 * ApplyQualityLevel. The OnChanged and Enable calls update the record and the store at once. The
 * base fixture supplies the runner, mixer, store and camera. Haptics and DeviceInfo are static, so
 * several tests set them before relying on them.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/settings/SettingsService.h"
#include "game/persistence/SettingsData.h"
#include "tests/game/framework/SettingsTestSupport.h"

namespace framework_test {
namespace {

using engine::platform::DeviceInfo;
using engine::platform::Haptics;
using engine::platform::PreferenceStore;
using engine::render::CameraClearFlags;
using Quorvane::Settings::SettingsService;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// NaN fails every ordered comparison, so a range check has to be written so that NaN falls on the
// fallback side.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class SettingsServiceTest : public SettingsEngineFixture {
protected:
    SettingsServiceTest() {
        // Subscribed before the test body runs, so the event sent by ApplySettings is recorded
        // too, not just those from later changes.
        sensitivityToken =
            settings->SensitivityChangedEvent.Subscribe([this](float v) { raised.push_back(v); });
    }

    PreferenceStore& Store() { return *preferences; }
    // Goes through the settings pointer at each call, so it can't be used once a test has reset
    // that pointer.
    Quorvane::Data::SettingsData& Data() { return settings->SettingsData(); }

    std::unique_ptr<SettingsService> settings = std::make_unique<SettingsService>(*runner, *mixer);
    std::vector<float> raised;
    engine::Event<float>::Token sensitivityToken = 0;
};

// A plain record is all zero and false. The values of a first run come from ApplySettings, so a
// record read before that call does not show them.
TEST(SettingsDataTest, HasNoDefaultsOfItsOwn) {
    const Quorvane::Data::SettingsData data;
    EXPECT_EQ(data.MusicVolume, 0.0f);
    EXPECT_EQ(data.SfxVolume, 0.0f);
    EXPECT_EQ(data.Sensitivity, 0.0f);
    EXPECT_EQ(data.QualityLevel, 0);
    EXPECT_FALSE(data.DynamicDPIEnabled);
    EXPECT_FALSE(data.HapticEnabled);
    EXPECT_FALSE(data.DebugEnabled);
}

// These names are the keys of values already saved on disk. Renaming one would make the saved
// value read as absent and bring back its default.
TEST_F(SettingsServiceTest, TheKeysAreThePartsConstants) {
    EXPECT_STREQ(SettingsService::_qualityLevel, "QualityLevel");
    EXPECT_STREQ(SettingsService::_musicVolume, "MusicVolume");
    EXPECT_STREQ(SettingsService::_soundVolume, "SfxVolume");
    EXPECT_STREQ(SettingsService::_sensitivity, "Sensitivity");
    EXPECT_STREQ(SettingsService::_hapticEnabled, "HapticEnabled");
    EXPECT_STREQ(SettingsService::_debugEnabled, "DebugEnabled");
    EXPECT_STREQ(SettingsService::kSensitivityLast, "SensitivityLast");
}

TEST_F(SettingsServiceTest, ConstructionReadsNothingAndLeavesTheRecordAtZero) {
    // Differs from both zero and the default 0.5, so an early read would be visible in the record.
    Store().SetFloat("MusicVolume", 0.3f);
    const SettingsService fresh(*runner, *mixer);
    EXPECT_EQ(fresh.SettingsData().MusicVolume, 0.0f);
    EXPECT_EQ(fresh.SettingsData().QualityLevel, 0);
    EXPECT_FALSE(fresh.DynamicDPIRunning());
    // A volume of 0.3 would have moved the mixer to about -10.5 decibels.
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), 0.0f);
}

// The first run: every key is read with its default, and all but the quality level are written back.
TEST_F(SettingsServiceTest, AnEmptyStoreGivesTheDefaultsAndWritesThemBack) {
    settings->ApplySettings();

    EXPECT_FLOAT_EQ(Data().MusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(Data().SfxVolume, 1.0f);
    EXPECT_FLOAT_EQ(Data().Sensitivity, 1.0f);
    EXPECT_EQ(Data().QualityLevel, 1) << "4096 MB of graphics memory";
    EXPECT_TRUE(Data().HapticEnabled);
    EXPECT_TRUE(Data().DebugEnabled);
    EXPECT_FALSE(Data().DynamicDPIEnabled) << "never read or written";

    // 20 * log10(0.5) = -6.0206, while a volume of 1 gives 0.
    EXPECT_NEAR(Decibels("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(Decibels("SfxVolume"), 0.0f);
    EXPECT_TRUE(Haptics::Enabled());
    // Loading the settings raises the sensitivity event exactly once, so a listener gets its value
    // even when nothing was stored.
    EXPECT_THAT(raised, ElementsAre(1.0f));

    // The fallback -1 is none of the expected values, so a key that was not written can't pass as
    // written.
    EXPECT_EQ(Store().GetFloat("MusicVolume", -1.0f), 0.5f);
    EXPECT_EQ(Store().GetFloat("SfxVolume", -1.0f), 1.0f);
    EXPECT_EQ(Store().GetFloat("Sensitivity", -1.0f), 1.0f);
    EXPECT_EQ(Store().GetInt("HapticEnabled", -1), 1);
    EXPECT_EQ(Store().GetInt("DebugEnabled", -1), 1);
    EXPECT_FALSE(Store().HasKey("QualityLevel")) << "kept, applied when a level starts";
    EXPECT_FALSE(Store().HasKey("SensitivityLast"));
    EXPECT_EQ(quality.Level(), 1) << "the engine's level is untouched until a level starts";
    EXPECT_FALSE(settings->DynamicDPIRunning());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsServiceTest, ApplySettingsStartsTheFrameRateAndKeepsTheScreenAwake) {
    settings->ApplySettings();
    EXPECT_EQ(engine.SleepTimeout(), -1);
    EXPECT_EQ(engine.VSyncCount(), 0);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

TEST_F(SettingsServiceTest, TheDefaultQualityFollowsTheGraphicsMemory) {
    // The limit is inclusive: 2048 gives level 1 and 2047 gives 0. ApplySettings does not store
    // the level, so each round works out the default again; a stored 1 would still be read at 512.
    for (const auto& [megabytes, level] :
         std::vector<std::pair<int, int>>{{2047, 0}, {2048, 1}, {512, 0}, {8192, 1}}) {
        DeviceInfo::SetGraphicsMemorySize(megabytes);
        settings->ApplySettings();
        EXPECT_EQ(Data().QualityLevel, level) << megabytes << " MB";
    }
}

// Each key: a stored value, what the record holds after ApplySettings, what is stored back.
struct StoredCase {
    const char* name;
    std::function<void(PreferenceStore&)> store;
    std::function<void(const Quorvane::Data::SettingsData&, PreferenceStore&, engine::audio::AudioMixer&)>
        check;
};

TEST_F(SettingsServiceTest, EachStoredKeyIsReadAndWrittenBack) {
    const std::vector<StoredCase> cases = {
        {"quality 2", [](PreferenceStore& s) { s.SetInt("QualityLevel", 2); },
         [](const auto& d, PreferenceStore& s, auto&) {
             EXPECT_EQ(d.QualityLevel, 2);
             EXPECT_EQ(s.GetInt("QualityLevel"), 2);
         }},
        {"quality 7 is kept as it is until a level applies it",
         [](PreferenceStore& s) { s.SetInt("QualityLevel", 7); },
         [](const auto& d, PreferenceStore&, auto&) { EXPECT_EQ(d.QualityLevel, 7); }},
        {"quality stored as a float reads as absent",
         [](PreferenceStore& s) { s.SetFloat("QualityLevel", 0.0f); },
         [](const auto& d, PreferenceStore&, auto&) { EXPECT_EQ(d.QualityLevel, 1); }},
        {"music 0.25", [](PreferenceStore& s) { s.SetFloat("MusicVolume", 0.25f); },
         [](const auto& d, PreferenceStore& s, engine::audio::AudioMixer& m) {
             EXPECT_EQ(d.MusicVolume, 0.25f);
             // 20 * log10(0.25) = -12.0412.
             EXPECT_NEAR(*m.GetFloat("MusicVolume"), -12.0412f, 1e-3f);
             EXPECT_EQ(s.GetFloat("MusicVolume"), 0.25f);
         }},
        {"music 0", [](PreferenceStore& s) { s.SetFloat("MusicVolume", 0.0f); },
         [](const auto& d, PreferenceStore& s, engine::audio::AudioMixer& m) {
             EXPECT_EQ(d.MusicVolume, 0.0f);
             // Zero has no finite logarithm, so the mixer gets the floor of -80 while the record
             // and the store keep the real 0.
             EXPECT_EQ(*m.GetFloat("MusicVolume"), -80.0f);
             EXPECT_EQ(s.GetFloat("MusicVolume", -1.0f), 0.0f);
         }},
        {"music 2, outside 0..1, through the same formula",
         [](PreferenceStore& s) { s.SetFloat("MusicVolume", 2.0f); },
         [](const auto&, PreferenceStore&, engine::audio::AudioMixer& m) {
             // 20 * log10(2) = 6.0206. The volume has a floor but no ceiling, so a stored 2 makes
             // the music louder than full volume.
             EXPECT_NEAR(*m.GetFloat("MusicVolume"), 6.0206f, 1e-3f);
         }},
        {"effects 0.1", [](PreferenceStore& s) { s.SetFloat("SfxVolume", 0.1f); },
         [](const auto& d, PreferenceStore& s, engine::audio::AudioMixer& m) {
             EXPECT_EQ(d.SfxVolume, 0.1f);
             EXPECT_NEAR(*m.GetFloat("SfxVolume"), -20.0f, 1e-4f);
             EXPECT_EQ(s.GetFloat("SfxVolume"), 0.1f);
         }},
        {"sensitivity 1.04 is stored as 1", [](PreferenceStore& s) { s.SetFloat("Sensitivity", 1.04f); },
         [](const auto& d, PreferenceStore& s, auto&) {
             // Stored values go through the same rounding as changed ones, and the rounded value
             // replaces 1.04 in the store.
             EXPECT_EQ(d.Sensitivity, 1.0f);
             EXPECT_EQ(s.GetFloat("Sensitivity"), 1.0f);
         }},
        {"sensitivity 0 is stored as 0.1", [](PreferenceStore& s) { s.SetFloat("Sensitivity", 0.0f); },
         [](const auto& d, PreferenceStore& s, auto&) {
             EXPECT_EQ(d.Sensitivity, 0.1f);
             EXPECT_EQ(s.GetFloat("Sensitivity"), 0.1f);
         }},
        {"vibration 0 is off", [](PreferenceStore& s) { s.SetInt("HapticEnabled", 0); },
         [](const auto& d, PreferenceStore& s, auto&) {
             EXPECT_FALSE(d.HapticEnabled);
             EXPECT_FALSE(Haptics::Enabled());
             EXPECT_EQ(s.GetInt("HapticEnabled", -1), 0);
         }},
        {"vibration 2 reads as off", [](PreferenceStore& s) { s.SetInt("HapticEnabled", 2); },
         [](const auto& d, PreferenceStore& s, auto&) {
             // On means exactly 1. A stored 2 reads as off and is written back as 0, so the next
             // run finds a plain 0; the debug flag treats -1 in the same way.
             EXPECT_FALSE(d.HapticEnabled);
             EXPECT_FALSE(Haptics::Enabled());
             EXPECT_EQ(s.GetInt("HapticEnabled", -1), 0);
         }},
        {"vibration 1 is on", [](PreferenceStore& s) { s.SetInt("HapticEnabled", 1); },
         [](const auto& d, PreferenceStore&, auto&) {
             EXPECT_TRUE(d.HapticEnabled);
             EXPECT_TRUE(Haptics::Enabled());
         }},
        {"debug 0 is off", [](PreferenceStore& s) { s.SetInt("DebugEnabled", 0); },
         [](const auto& d, PreferenceStore& s, auto&) {
             EXPECT_FALSE(d.DebugEnabled);
             EXPECT_EQ(s.GetInt("DebugEnabled", -1), 0);
         }},
        {"debug -1 reads as off", [](PreferenceStore& s) { s.SetInt("DebugEnabled", -1); },
         [](const auto& d, PreferenceStore& s, auto&) {
             EXPECT_FALSE(d.DebugEnabled);
             EXPECT_EQ(s.GetInt("DebugEnabled", -1), 0);
         }},
    };
    for (const StoredCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The case before wrote its settings back, so without this its values would be read in
        // place of the defaults.
        Store().DeleteAll();
        // The switch is static and some cases turn it off. Starting from on makes the checks for
        // off meaningful.
        Haptics::SetEnabled(true);
        test.store(Store());
        // A new service starts with a zero record, so what the check sees comes from this case's
        // store and the defaults.
        SettingsService fresh(*runner, *mixer);
        fresh.ApplySettings();
        test.check(fresh.SettingsData(), Store(), *mixer);
    }
}

TEST_F(SettingsServiceTest, VolumesInDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    // The mixer gets 20 * log10(volume), but not less than -80, which is reached at 0.0001. So
    // 0.0002 gives -73.9794, while 0.00001 would give -100 and is held at -80. Zero, negative
    // volumes and NaN end at the same floor.
    const Case cases[] = {
        {1.0f, 0.0f},       {0.5f, -6.0206f}, {0.1f, -20.0f},  {0.0001f, -80.0f}, {0.0002f, -73.9794f},
        {0.00001f, -80.0f}, {0.0f, -80.0f},   {-1.0f, -80.0f}, {kNaN, -80.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.volume);
        settings->OnChangedMusicVolume(test.volume);
        settings->OnChangedSoundVolume(test.volume);
        EXPECT_NEAR(Decibels("MusicVolume"), test.decibels, 1e-3f);
        EXPECT_NEAR(Decibels("SfxVolume"), test.decibels, 1e-3f);
        // NaN is not equal even to itself, so the equality checks below could not hold for it.
        if (std::isnan(test.volume))
            continue;  // the store refuses a number it could not write (logged)
        // The floor applies to the mixer alone: a volume of -1 is kept as -1 in the record and the
        // store.
        EXPECT_EQ(Data().MusicVolume, test.volume);
        EXPECT_EQ(Data().SfxVolume, test.volume);
        EXPECT_EQ(Store().GetFloat("MusicVolume", -9.0f), test.volume);
        EXPECT_EQ(Store().GetFloat("SfxVolume", -9.0f), test.volume);
    }
}

TEST_F(SettingsServiceTest, SensitivityIsRoundedToOneDecimalTiesToEvenAndAtLeastATenth) {
    struct Case {
        float value;
        float stored;
    };
    // The expected values follow from rounding ten times the value to a whole number, ties to
    // even, and dividing by ten: 0.25 gives 2.5, then 2, then 0.2, while 0.75 gives 7.5, then 8,
    // then 0.8. As a float 0.35 lies slightly below the tie, but its product with ten is exactly
    // 3.5 and goes to 4. A result of 0, as from 0.05, is raised to 0.1.
    const Case cases[] = {
        {1.0f, 1.0f},
        {1.04f, 1.0f},
        {1.06f, 1.1f},
        {2.5f, 2.5f},
        {3.0f, 3.0f},
        // Ties go to the even digit.
        {0.25f, 0.2f},
        {0.75f, 0.8f},
        {1.25f, 1.2f},
        {0.15f, 0.2f},
        {0.35f, 0.4f},
        {0.45f, 0.4f},
        {0.95f, 1.0f},
        // Nothing rounds below a tenth: the look would stop.
        {0.14f, 0.1f},
        {0.06f, 0.1f},
        {0.05f, 0.1f},
        {0.04f, 0.1f},
        {0.001f, 0.1f},
        // Zero, negative and not a number are a tenth before rounding.
        {0.0f, 0.1f},
        {-3.0f, 0.1f},
        {kNaN, 0.1f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        // Events pile up over the rounds. With the list cleared, the check below demands exactly
        // one event per change, carrying the rounded value.
        raised.clear();
        settings->OnChangedSensitivity(test.value);
        EXPECT_EQ(Data().Sensitivity, test.stored);
        EXPECT_EQ(Store().GetFloat("Sensitivity"), test.stored);
        EXPECT_THAT(raised, ElementsAre(test.stored));
    }
    // Even NaN leaves no message here, unlike a NaN volume, because it becomes 0.1 before it
    // reaches the store.
    EXPECT_THAT(log.Problems(), IsEmpty());
}

struct QualityCase {
    float value;
    int level;
};

TEST_F(SettingsServiceTest, QualityLevelsSetTheEngineTheFogAndTheMainCamera) {
    // The fraction is cut off, not rounded: 2.7 gives 2 and 0.99 gives 0. The range has to be
    // checked before the conversion to int, because converting 1e10, an infinity or NaN is
    // undefined in C++.
    const QualityCase cases[] = {
        {0.0f, 0},
        {1.0f, 1},
        {2.0f, 2},
        {2.7f, 2},
        {0.99f, 0},
        {1.5f, 1},
        // Past the last of three levels, negative or not a number: level 0.
        {3.0f, 0},
        {7.0f, 0},
        {1e10f, 0},
        {kInfinity, 0},
        {-1.0f, 0},
        {-0.5f, 0},
        {-1e10f, 0},
        {kNaN, 0},
        {-kInfinity, 0},
    };
    for (const QualityCase& test : cases) {
        SCOPED_TRACE(test.value);
        // Fog starts as the opposite of what the level needs, so a change that leaves it alone
        // fails.
        renderSettings.fog = test.level == 0;
        settings->OnChangedQualityLevel(test.value);

        EXPECT_EQ(Data().QualityLevel, test.level);
        // The store gets the level that was applied, not the value passed in: 7 is stored as 0.
        EXPECT_EQ(Store().GetInt("QualityLevel", -1), test.level);
        EXPECT_EQ(quality.Level(), test.level);
        // Fog and camera have two sets of values, one for level 0 and one shared by levels 1 and
        // 2. Those two levels differ here only in the engine's level.
        if (test.level == 0) {
            EXPECT_FALSE(renderSettings.fog);
            EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
            EXPECT_EQ(camera->farClipPlane, 25.0f);
        } else {
            EXPECT_TRUE(renderSettings.fog);
            EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
            EXPECT_EQ(camera->farClipPlane, 250.0f);
        }
        EXPECT_TRUE(settings->DynamicDPIRunning()) << "every quality change starts the render scale";
    }
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsServiceTest, ApplyQualityLevelAppliesTheStoredLevel) {
    Store().SetInt("QualityLevel", 2);
    settings->ApplySettings();
    EXPECT_EQ(quality.Level(), 1) << "not before a level starts";
    // Takes the level from the record that ApplySettings filled, so it has to come after that
    // call.
    settings->ApplyQualityLevel();
    EXPECT_EQ(quality.Level(), 2);
    EXPECT_TRUE(renderSettings.fog);
    EXPECT_EQ(camera->farClipPlane, 250.0f);

    // Past the last level. ApplySettings keeps such a number as it is, and applying it turns it
    // into 0 in the engine and in the store, with the near far plane of level 0.
    Store().SetInt("QualityLevel", 5);
    settings->ApplySettings();
    settings->ApplyQualityLevel();
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_EQ(Store().GetInt("QualityLevel"), 0);
    EXPECT_EQ(camera->farClipPlane, 25.0f);
}

TEST_F(SettingsServiceTest, AQualityChangeWithoutAMainCameraSetsTheRest) {
    // With its object inactive the camera no longer counts as the main one, so level, fog and
    // record change while its far plane stays.
    camera->GetGameObject().SetActive(false);
    const float farClip = camera->farClipPlane;
    settings->OnChangedQualityLevel(0.0f);
    EXPECT_EQ(quality.Level(), 0);
    EXPECT_FALSE(renderSettings.fog);
    EXPECT_EQ(camera->farClipPlane, farClip);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(SettingsServiceTest, VibrationSwitchesEveryPresetOfTheGame) {
    settings->EnableHaptic(false);
    EXPECT_FALSE(Data().HapticEnabled);
    EXPECT_EQ(Store().GetInt("HapticEnabled", -1), 0);
    // Resets the play count, so the 0 below speaks for this one attempt.
    Haptics::ClearRecord();
    Haptics::Play(engine::platform::HapticPreset::HeavyImpact);
    EXPECT_EQ(Haptics::PlayCount(), 0);

    settings->EnableHaptic(true);
    EXPECT_EQ(Store().GetInt("HapticEnabled", -1), 1);
    Haptics::Play(engine::platform::HapticPreset::HeavyImpact);
    // The count is 1 and not 2: the play made while vibration was off was dropped, not saved up.
    EXPECT_EQ(Haptics::PlayCount(), 1);
}

TEST_F(SettingsServiceTest, TheDebugFlagIsOnlyStored) {
    settings->EnableDebugMonitor(false);
    EXPECT_FALSE(Data().DebugEnabled);
    EXPECT_EQ(Store().GetInt("DebugEnabled", -1), 0);
    settings->EnableDebugMonitor(true);
    EXPECT_TRUE(Data().DebugEnabled);
    EXPECT_EQ(Store().GetInt("DebugEnabled", -1), 1);
}

TEST_F(SettingsServiceTest, ASensitivityIsReportedOnceEachTimeItChanges) {
    settings->ApplySettings();
    settings->SendAnalyticsSensitivity();
    EXPECT_THAT(Events(), IsEmpty()) << "1, as the last reported one reads when absent";
    // The last reported value is written when an event is sent, so without a report the key stays
    // absent.
    EXPECT_FALSE(Store().HasKey("SensitivityLast"));

    // A change alone sends nothing. SendAnalyticsSensitivity compares the record with the last
    // reported value, sends 1.5 and stores it, so a second call finds them equal.
    settings->OnChangedSensitivity(1.5f);
    settings->SendAnalyticsSensitivity();
    settings->SendAnalyticsSensitivity();  // reopened and closed without a change
    EXPECT_THAT(Events(), ElementsAre("Sensitivity = 1.5;"));
    EXPECT_EQ(Store().GetFloat("SensitivityLast"), 1.5f);

    settings->OnChangedSensitivity(2.0f);
    settings->SendAnalyticsSensitivity();
    // Zero is raised to 0.1 before it is recorded, and the event reports 0.1.
    settings->OnChangedSensitivity(0.0f);
    settings->SendAnalyticsSensitivity();
    EXPECT_THAT(Events(), ElementsAre("Sensitivity = 1.5;", "Sensitivity = 2;", "Sensitivity = 0.1;"));
}

TEST_F(SettingsServiceTest, TheLastReportedSensitivityIsKeptAcrossRuns) {
    // This is the store as an earlier run leaves it after reporting 2.5. If the last report lived
    // in memory only, 2.5 would be compared with 1 and sent again.
    Store().SetFloat("SensitivityLast", 2.5f);
    Store().SetFloat("Sensitivity", 2.5f);
    settings->ApplySettings();
    settings->SendAnalyticsSensitivity();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(SettingsServiceTest, QualityLevelReadsTheStoreAndLeavesOutWeakProcessors) {
    // The processor name is static, so it is kept here and put back at the end.
    const std::string processor = DeviceInfo::ProcessorType();
    struct Case {
        int megabytes;
        const char* processor;
        int level;
    };
    // Level 1 needs both at least 2048 MB and a processor that is not an ARMv7. The third row has
    // enough memory and fails on the processor, the fourth fails on memory alone.
    const Case cases[] = {
        {4096, "Intel(R) Core(TM) i7", 1},
        {2048, "aarch64", 1},
        {4096, "ARMv7 Processor rev 10 (v7l)", 0},
        {2047, "Intel(R) Core(TM) i7", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.processor);
        DeviceInfo::SetGraphicsMemorySize(test.megabytes);
        DeviceInfo::SetProcessorType(test.processor);
        // Nothing is stored, so the level is worked out from the device. It must not be written
        // either, or the third row would read back the 1 of the first.
        settings->QualityLevel();
        EXPECT_EQ(Data().QualityLevel, test.level);
    }
    // A stored level wins over the device, which is still that of the last row and would give 0.
    Store().SetInt("QualityLevel", 2);
    settings->QualityLevel();
    EXPECT_EQ(Data().QualityLevel, 2);
    EXPECT_EQ(quality.Level(), 1) << "only read";
    DeviceInfo::SetProcessorType(processor);
}

TEST_F(SettingsServiceTest, ASecondStoreOnTheSameFileReadsWhatTheFirstWrote) {
    settings->ApplySettings();
    settings->OnChangedMusicVolume(0.3f);
    settings->OnChangedSoundVolume(0.6f);
    settings->OnChangedSensitivity(2.34f);
    settings->OnChangedQualityLevel(2.0f);
    settings->EnableHaptic(false);
    settings->EnableDebugMonitor(false);
    // The quality change above started the render scale, so it is stopped while the service still
    // exists.
    settings->DynamicDPIStop();
    settings.reset();

    // The program again: a new store on the same file, a new service.
    engine.SetService<PreferenceStore>(nullptr);
    // The new store is created before the assignment destroys the old one. The engine was given a
    // plain pointer, which is why it is cleared first and set again afterwards.
    preferences = std::make_unique<PreferenceStore>(folder.Path() / "preferences.json");
    engine.SetService(preferences.get());
    // Switched on again, so finding it off later shows that the stored 0 was applied.
    Haptics::SetEnabled(true);
    SettingsService again(*runner, *mixer);
    again.ApplySettings();
    EXPECT_EQ(again.SettingsData().MusicVolume, 0.3f);
    EXPECT_EQ(again.SettingsData().SfxVolume, 0.6f);
    // 2.34 was already rounded when it was changed, so 2.3 is what the file holds.
    EXPECT_EQ(again.SettingsData().Sensitivity, 2.3f);
    EXPECT_EQ(again.SettingsData().QualityLevel, 2);
    EXPECT_FALSE(again.SettingsData().HapticEnabled);
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_FALSE(again.SettingsData().DebugEnabled);
}

TEST_F(SettingsServiceTest, WithoutAPreferenceStoreTheDefaultsApplyAndOneErrorIsLogged) {
    engine.SetService<PreferenceStore>(nullptr);
    SettingsService unstored(*runner, *mixer);
    unstored.ApplySettings();
    unstored.OnChangedQualityLevel(1.0f);
    unstored.SendAnalyticsSensitivity();
    EXPECT_FLOAT_EQ(unstored.SettingsData().MusicVolume, 0.5f);
    EXPECT_EQ(unstored.SettingsData().QualityLevel, 1);
    // Several reads and writes meet the absent store, yet the list must hold a single message.
    EXPECT_THAT(log.Problems(),
                ElementsAre("SettingsService: the engine has no preference store; settings are not kept"));
}

TEST_F(SettingsServiceTest, TheGeneralNumberFormat) {
    // A whole number is written without a decimal point, and 12.3 appears as such although the
    // nearest float is slightly larger. The last line needs seven digits, one more than a stream
    // writes by default.
    EXPECT_EQ(SettingsService::SensitivityEventName(1.0f), "Sensitivity = 1;");
    EXPECT_EQ(SettingsService::SensitivityEventName(0.1f), "Sensitivity = 0.1;");
    EXPECT_EQ(SettingsService::SensitivityEventName(12.3f), "Sensitivity = 12.3;");
    EXPECT_EQ(SettingsService::GeneralNumber(0.6666667f), "0.6666667");
}

}  // namespace
}  // namespace framework_test
