/*
 * Checks how an audio backend is chosen and how the null and OpenAL backends behave. Without a
 * usable device, or when no output is wanted, the null backend takes over, and only the first case
 * warns. The OpenAL test runs in real time on the library's silent driver, so it waits for a sound
 * to end instead of stepping a clock.
 */
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/GainModel.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::AudioModule;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// OpenAL reads its drivers once, at its first call: its silent driver keeps these tests quiet and
// the same on machines with and without a sound card.
const bool kSilentOpenAL = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

TEST(AudioBackendTest, NoDeviceFallsBackToTheNullBackendWithOneWarning) {
    LogLines log;
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources("/nonexistent", types);
    // Output is wanted here but the named device does not exist. The fallback must still yield a
    // working module, registered as the engine's service.
    const auto module = AudioModule::Create(engine, resources, true, "no such device");
    EXPECT_EQ(module->Backend().Name(), "null");
    EXPECT_THAT(log.Take(),
                ElementsAre("audio: no output device named 'no such device'; running without sound "
                            "output"));
    EXPECT_EQ(engine.Service<AudioModule>(), module.get());
}

TEST(AudioBackendTest, HeadlessRunsChooseTheNullBackendQuietly) {
    LogLines log;
    EXPECT_EQ(AudioModule::OpenBackend(false)->Name(), "null");
    EXPECT_THAT(log.Take(), IsEmpty());
}

// Makes five times as many plays as must be kept. The list may grow to twice kKeptPlays, which
// leaves room to trim in batches, but it must not fall below kKeptPlays, and the newest play must
// stay last.
TEST(AudioBackendTest, TheNullBackendKeepsTheLatestPlaysOfALongRunOnly) {
    engine::audio::NullAudioBackend backend;
    const auto clip = ToneClip("Tone", 0.05f);
    engine::audio::VoiceId last = engine::audio::kNoVoice;
    for (std::size_t play = 0; play < 5 * engine::audio::NullAudioBackend::kKeptPlays; ++play)
        last = backend.Play(clip, {}, true);

    EXPECT_LE(backend.Plays().size(), 2 * engine::audio::NullAudioBackend::kKeptPlays);
    EXPECT_GE(backend.Plays().size(), engine::audio::NullAudioBackend::kKeptPlays);
    EXPECT_EQ(backend.Plays().back().voice, last);
}

TEST(AudioBackendTest, OpenALPlaysWithTheSharedGainAndReapsEndedVoices) {
    // If the variable could not be set, a real sound card might be opened, so the test stops
    // first.
    ASSERT_TRUE(kSilentOpenAL);
    LogLines log;
    std::string failure;
    const auto backend = engine::audio::OpenALBackend::Open("", failure);
    ASSERT_NE(backend, nullptr) << failure;

    engine::audio::VoiceState state;
    state.spatialBlend = 1.0f;
    state.minDistance = 2.0f;
    state.maxDistance = 13.0f;
    state.position = {0, 0, -8};
    const auto voice = backend->Play(ToneClip("Tone", 0.05f), state, false);
    EXPECT_TRUE(backend->IsPlaying(voice));
    // The gain is minDistance over distance: 2 / 8 = 0.25, and after moving to 4 away, 2 / 4 =
    // 0.5. No listener is set, so the distance is taken from the origin.
    EXPECT_FLOAT_EQ(backend->RenderedGain(voice), 0.25f);
    state.position = {0, 0, -4};
    backend->Update(voice, state);
    EXPECT_FLOAT_EQ(backend->RenderedGain(voice), 0.5f);

    engine::audio::VoiceState loop;
    loop.loop = true;
    const auto looping = backend->Play(ToneClip("Hum", 0.05f), loop, false);
    // A clip with nothing to play must not leave a voice that counts as playing.
    const auto silent = backend->Play(engine::audio::AudioClip::Silent("Nothing"), state, false);
    EXPECT_FALSE(backend->IsPlaying(silent));

    // Waits at most 200 * 10 ms = 2 seconds for a tone of 50 ms, leaving early once it ends, so a
    // slow machine has slack and a stuck voice cannot hang the run.
    for (int wait = 0; wait < 200 && backend->IsPlaying(voice); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Gives the backend its turn to clear ended voices without moving time on. The looping voice
    // must survive this and end only through Stop.
    backend->Advance(0.0f);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_TRUE(backend->IsPlaying(looping));
    backend->Stop(looping);
    EXPECT_FALSE(backend->IsPlaying(looping));
    EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace audio_test
