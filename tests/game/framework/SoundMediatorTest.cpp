/*
 * Checks what SoundMediator's static calls ask of the audio system, without listening to anything.
 * The fixture sets up an engine with an audio module, a test adds a SoundManager if it wants
 * sound, and the plays recorded by the NullAudioBackend are then compared with the expected
 * settings. Leaving the manager out is a case of its own.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/framework/sound/SoundMediator.h"
#include "support/LogCapture.h"

namespace {

using engine::audio::NullAudioBackend;
using Quorvane::Tools::Sound::AudioClipRef;
using Quorvane::Tools::Sound::SoundMediator;

class SoundMediatorTest : public ::testing::Test {
protected:
    SoundMediatorTest() {
        engine::audio::RegisterAudioTypes(types);
        engine.SetService(&resources);
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        clip = std::make_shared<const engine::audio::AudioClip>("Sounds/Test", 1, 8000,
                                                                std::vector<float>(8000, 0.5f));
    }
    // The module and the resources are declared after the engine and so are destroyed before it;
    // shutting down here lets the engine finish while they still exist.
    ~SoundMediatorTest() override { engine.Shutdown(); }

    void AddManager() {
        engine.GetWorld().CreateObject("SoundManager").AddComponent<engine::audio::SoundManager>();
    }
    // The cast is unchecked and relies on the module created in the constructor having a
    // NullAudioBackend.
    const NullAudioBackend& Backend() const { return static_cast<const NullAudioBackend&>(audio->Backend()); }

    // Declared first and so destroyed last, which keeps the capture in place while the other
    // members are torn down.
    test_support::LogCapture log;
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    std::unique_ptr<engine::audio::AudioModule> audio;
    AudioClipRef clip;
};

TEST_F(SoundMediatorTest, EachCallPlaysWithItsFixedSettings) {
    AddManager();
    struct Case {
        const char* name;
        std::function<void()> play;
        std::string group;
        float volume, spatialBlend, minDistance, maxDistance;
        glm::vec3 position;
    };
    const Case cases[] = {
        {"PlayAtPointSfx3D", [&] { SoundMediator::PlayAtPointSfx3D(clip, glm::vec3(1, 2, 3), 0.7f); }, "Sfx",
         0.7f, 1.0f, 2.0f, 13.0f, glm::vec3(1, 2, 3)},
        {"PlaySfx", [&] { SoundMediator::PlaySfx(clip, 0.4f); }, "Sfx", 0.4f, 0.0f, 1.0f, 500.0f,
         glm::vec3(0)},
        {"PlaySfxUI", [&] { SoundMediator::PlaySfxUI(clip, 0.9f); }, "UI", 0.9f, 0.0f, 1.0f, 500.0f,
         glm::vec3(0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The three cases share one backend whose list of plays keeps growing, so each case is
        // measured against the count just before it.
        const std::size_t before = Backend().Plays().size();
        test.play();
        // Stops the test if nothing was played, since back() below would then read an earlier
        // case's play or an empty list.
        ASSERT_EQ(Backend().Plays().size(), before + 1);
        const engine::audio::VoiceState& state = Backend().Plays().back().state;
        EXPECT_EQ(state.group, test.group);
        // Volume is compared with a small rounding tolerance, the other numbers exactly.
        EXPECT_FLOAT_EQ(state.volume, test.volume);
        EXPECT_EQ(state.spatialBlend, test.spatialBlend);
        EXPECT_EQ(state.minDistance, test.minDistance);
        EXPECT_EQ(state.maxDistance, test.maxDistance);
        EXPECT_EQ(state.rolloff, engine::audio::RolloffMode::Logarithmic);
        EXPECT_EQ(state.pitch, 1.0f);
        EXPECT_FALSE(state.loop);
        EXPECT_EQ(state.priority, 128);
        EXPECT_EQ(state.dopplerLevel, 1.0f);
        EXPECT_EQ(state.reverbZoneMix, 1.0f);
        EXPECT_EQ(state.spread, 0.0f);
        // The position is compared only for a spatial sound; for the two flat calls the one in the
        // table is not used.
        if (test.spatialBlend > 0.0f) {
            EXPECT_EQ(state.position, test.position);
        }
    }
}

// No frame runs between the two calls. Different results alone could mean that one call returned
// null, so the count of playing voices confirms that both sound.
TEST_F(SoundMediatorTest, TwoCallsInOneFrameOverlap) {
    AddManager();
    auto* first = SoundMediator::PlayAtPointSfx3D(clip, glm::vec3(0), 1.0f);
    auto* second = SoundMediator::PlayAtPointSfx3D(clip, glm::vec3(0), 1.0f);
    EXPECT_NE(first, second);
    EXPECT_EQ(Backend().PlayingVoices().size(), 2u);
}

// AddManager is left out on purpose: both kinds of call must return null and leave the backend
// without a play.
TEST_F(SoundMediatorTest, WithoutASoundManagerNothingSounds) {
    EXPECT_EQ(SoundMediator::PlaySfx(clip, 1.0f), nullptr);
    EXPECT_EQ(SoundMediator::PlayAtPointSfx3D(clip, glm::vec3(0), 1.0f), nullptr);
    EXPECT_TRUE(Backend().Plays().empty());
}

}  // namespace
