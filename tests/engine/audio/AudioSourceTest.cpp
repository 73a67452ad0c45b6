/*
 * Checks the audio source component against a backend that records its plays and runs on stepped
 * time. Step advances the engine by frames of a given length, so clips end at exact moments
 * without waiting. The tests drive a source through its methods or from JSON data, then look at
 * both the source's own state and the voices and gains in the backend. Changes to a source, the
 * listener or the mixer reach a playing voice in a later Step.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::AudioListener;
using engine::audio::AudioSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class AudioSourceTest : public AudioTest {};

// One row: the clip lasts 1 second, so framesPlaying is the number of quarter-second frames just
// before its end.
struct LengthCase {
    std::string label;
    float pitch;
    bool loop;
    int framesPlaying;  // quarter-second frames after which it still plays
};

// AudioTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AudioSourceLengthTest : public AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioSourceLengthTest, PlaysForTheClipLengthOverPitchAndForeverWhenLooping) {
    const LengthCase& c = GetParam();
    auto& source = Object("Speaker").AddComponent<AudioSource>();
    source.SetClip(ToneClip("Tone", 1.0f));
    source.SetPitch(c.pitch);
    source.SetLoop(c.loop);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());

    // Checks both sides of the end. At pitch 2 the clip lasts 0.5 seconds, so it plays after 1
    // frame and has ended after 2.
    Step(0.25f, c.framesPlaying);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.25f);
    EXPECT_EQ(source.IsPlaying(), c.loop);
    // The source and the backend must agree: voices remain exactly when the source loops.
    EXPECT_TRUE(backend->PlayingVoices().empty() != c.loop);
}

// At pitch 0.5 the second becomes 2, or 8 frames, so the last playing one is 7. The loop runs for
// 40 frames, ten times the clip's length.
INSTANTIATE_TEST_SUITE_P(AudioSource, AudioSourceLengthTest,
                         ::testing::Values(LengthCase{"pitch_1", 1.0f, false, 3},
                                           LengthCase{"pitch_2", 2.0f, false, 1},
                                           LengthCase{"pitch_half", 0.5f, false, 7},
                                           LengthCase{"loop", 1.0f, true, 40}),
                         [](const auto& info) { return info.param.label; });

TEST_F(AudioSourceTest, OneShotsLayerOverEachOtherAndOverTheMainClipWhilePlayCutsTheMain) {
    auto& source = Object("Pursuer").AddComponent<AudioSource>();
    source.SetVolume(0.8f);
    source.SetClip(ToneClip("Line", 2.0f));
    source.Play();
    const auto step = ToneClip("Step", 0.5f);
    source.PlayOneShot(step, 0.5f);
    source.PlayOneShot(step, 1.0f);

    ASSERT_THAT(backend->Plays(), SizeIs(3));
    // Plays are listed in order: 0 is the main clip, 1 and 2 are the steps. These references are
    // used only before the next Play, which adds to the list they point into.
    const auto& first = backend->Plays()[1];
    const auto& second = backend->Plays()[2];
    EXPECT_TRUE(first.oneShot && second.oneShot);
    EXPECT_FALSE(backend->Plays()[0].oneShot);
    EXPECT_THAT(backend->PlayingVoices(), SizeIs(3));
    // A one-shot's own scale multiplies the source's volume: 0.8 * 0.5 = 0.4, and 0.8 * 1.0 = 0.8.
    EXPECT_FLOAT_EQ(backend->Gain(first.voice), 0.4f);
    EXPECT_FLOAT_EQ(backend->Gain(second.voice), 0.8f);

    source.Play();  // a line still playing is replaced; the steps go on
    EXPECT_EQ(backend->Find(backend->Plays()[0].voice), nullptr);
    // Still three: the new main voice and the two steps.
    EXPECT_THAT(backend->PlayingVoices(), SizeIs(3));

    // Two frames make 0.5 seconds, the length of a step, while the restarted line lasts 2.
    Step(0.25f, 2);
    EXPECT_THAT(backend->PlayingVoices(), SizeIs(1)) << "the one-shots ended after half a second";
    EXPECT_TRUE(source.IsPlaying());
}

// The source has no clip of its own, so only the one-shot can make IsPlaying true.
TEST_F(AudioSourceTest, OneShotsAloneCountAsPlaying) {
    auto& source = Object("Pool").AddComponent<AudioSource>();
    source.PlayOneShot(ToneClip("Click", 0.25f));
    EXPECT_TRUE(source.IsPlaying());
    Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    auto& source = Object("Radio").AddComponent<AudioSource>();
    source.SetClip(ToneClip("Song", 1.0f));
    source.Play();
    Step(0.25f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // 2.5 seconds go by, more than the whole clip, so time leaking through a pause would show.
    Step(0.25f, 10);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // From the held 0.25, two frames lead to 0.75 and a third reaches the clip's 1.0 and ends it.
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);
    Step(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    // An ended source is neither playing nor paused; otherwise a later UnPause could be taken to
    // have something to resume.
    EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioSourceTest, PlayOnEnableLoopsFromDataAndDisablingStops) {
    const std::string recipe = R"({"type": "SoundRecipe", "fields": {"length": 0.5, "layers": [{}]}})";
    // Must be written before the source is made, since _playOnEnable starts the clip as soon as
    // the component is enabled.
    assets.Write("Sounds/Drone", ".json", recipe);
    auto& source = FromData<AudioSource>("DangerAmbient", {{"_clip", {{"clip", "Sounds/Drone"}}},
                                                           {"_loop", true},
                                                           {"_playOnEnable", true},
                                                           {"_volume", 0},
                                                           {"_outputGroup", "Sfx"}});
    // One play is recorded even at volume 0: a silent source still starts its voice, which can be
    // faded in later.
    ASSERT_THAT(backend->Plays(), SizeIs(1));
    EXPECT_EQ(LastPlay().clip, "Sounds/Drone");
    EXPECT_TRUE(LastPlay().state.loop);
    EXPECT_EQ(LastPlay().state.volume, 0.0f);
    EXPECT_EQ(LastPlay().state.group, "Sfx");

    // Eight frames are 2 seconds, four times the recipe's 0.5, so only looping keeps it going.
    Step(0.25f, 8);
    EXPECT_TRUE(source.IsPlaying());
    source.SetVolume(1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(backend->Gain(LastPlay().voice), 1.0f) << "a volume change reaches the playing voice";

    // Deactivating the object must stop the voice in the backend too, or the loop would go on with
    // nobody to end it.
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(backend->PlayingVoices(), IsEmpty());
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(AudioSourceTest, PositionalVoicesFollowTheSourceAndTheLastEnabledListener) {
    auto& near = Object("Near", {0, 0, 0}).AddComponent<AudioListener>();
    auto& source = Object("Door", {0, 0, -8}).AddComponent<AudioSource>();
    source.SetSpatialBlend(1.0f);
    source.SetMinDistance(2.0f);
    source.SetMaxDistance(13.0f);
    source.SetClip(ToneClip("Creak", 10.0f));
    source.Play();
    const auto voice = LastPlay().voice;
    Step(0.25f);
    // The source is 8 away from the listener, so the gain is 2 / 8 = 0.25.
    EXPECT_FLOAT_EQ(backend->Gain(voice), 0.25f);

    source.GetTransform().SetPosition({0, 0, -1});
    Step(0.25f);
    // At distance 1, inside the minimum of 2, the gain is held at 1 and does not rise to 2.
    EXPECT_FLOAT_EQ(backend->Gain(voice), 1.0f);
    EXPECT_EQ(backend->Find(voice)->state.position, glm::vec3(0, 0, -1));

    // The listener enabled last takes over. From z = 3 to z = -1 is 4, giving 2 / 4 = 0.5.
    auto& far = Object("Far", {0, 0, 3}).AddComponent<AudioListener>();
    Step(0.25f);
    EXPECT_EQ(AudioListener::Current(), &far);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 0.5f);

    // Disabling it hands hearing back to the earlier listener, 1 away from the source.
    far.SetEnabled(false);
    Step(0.25f);
    EXPECT_EQ(AudioListener::Current(), &near);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 1.0f);
}

TEST_F(AudioSourceTest, WithoutAListenerPositionalSoundsAreHeardFromTheOriginAndThatIsSaidOnce) {
    auto& source = Object("Door", {0, 0, -8}).AddComponent<AudioSource>();
    source.SetSpatialBlend(1.0f);
    source.SetMinDistance(2.0f);
    source.SetClip(ToneClip("Creak", 10.0f));
    source.Play();
    // Three frames, yet one message is expected: the warning must not come again each frame. The
    // gain of 2 / 8 fits hearing from the origin.
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(backend->Gain(LastPlay().voice), 0.25f);
    EXPECT_THAT(log.Take(),
                ElementsAre("audio: no AudioListener is enabled; positional sounds are heard from the "
                            "world origin"));
}

TEST_F(AudioSourceTest, TheMixerGroupSetsTheGain) {
    // The group's parameter is in decibels, and the gain is 10 to the power of dB / 20: -80 gives
    // 0.0001, under the limit checked below, and -6.0206 gives 0.5.
    auto& mixer = FromData<engine::audio::AudioMixer>(
        "Mixer", nlohmann::json::parse(R"({"_parameters": {"MusicVolume": -80},
            "_groups": {"Master": {}, "Music": {"parent": "Master", "parameter": "MusicVolume"}}})"));
    auto& source = Object("Music").AddComponent<AudioSource>();
    source.SetOutputGroup("Music");
    source.SetClip(ToneClip("Theme", 10.0f));
    source.Play();
    EXPECT_LT(backend->Gain(LastPlay().voice), 0.001f);

    // The voice is already playing, so this also shows that a mixer change is picked up without a
    // new Play.
    mixer.SetFloat("MusicVolume", -6.0206f);
    Step(0.25f);
    EXPECT_NEAR(backend->Gain(LastPlay().voice), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, MisuseIsWarnedAboutAndPlaysNothing) {
    auto& source = Object("Quiet").AddComponent<AudioSource>();
    source.Play();
    // The repeat adds no second line to the log expected below.
    source.Play();
    source.GetGameObject().SetActive(false);
    // With a clip in place, being inactive is the only reason left for the next Play to be
    // refused.
    source.SetClip(ToneClip("Tone", 1.0f));
    source.Play();

    EXPECT_THAT(log.Take(), ElementsAre("AudioSource on 'Quiet': Play without a clip",
                                        "AudioSource on 'Quiet': Play while disabled or inactive"));
    EXPECT_THAT(backend->Plays(), IsEmpty());
}

TEST_F(AudioSourceTest, WithoutAnAudioModuleSourcesAreSilentAndHarmless) {
    auto& source = Object("Alone").AddComponent<AudioSource>();
    source.SetClip(ToneClip("Tone", 1.0f));
    // The module goes away before the first Play, so the source finds none to play through and
    // must stay quiet, without even a warning.
    module.reset();
    source.Play();
    source.PlayOneShot(ToneClip("Step", 1.0f));
    EXPECT_FALSE(source.IsPlaying());
    Step(0.25f);
    source.Stop();
    EXPECT_THAT(log.Take(), IsEmpty());
}

// Here the module goes away while a voice is playing. The steps and the Destroy after it have no
// checks of their own: they run the source's update and teardown with the module gone, and a crash
// there would fail the test.
TEST_F(AudioSourceTest, DestroyingTheModuleLeavesPlayingSourcesSafe) {
    auto& source = Object("Speaker").AddComponent<AudioSource>();
    source.SetClip(ToneClip("Tone", 1.0f));
    source.Play();
    module.reset();
    EXPECT_FALSE(source.IsPlaying());
    Step(0.25f);
    engine.GetWorld().Destroy(source.GetGameObject());
    Step(0.25f);
}

}  // namespace
}  // namespace audio_test
