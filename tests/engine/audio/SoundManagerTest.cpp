/*
 * Checks that the sound manager picks a source for each sound and that the play settings arrive
 * unchanged at the backend. A test creates the manager from data, plays tone clips of known length
 * and moves time on by whole frames. Results are read from the sources and from the null backend's
 * records. Since sources are reused, a pointer to one may later stand for a different sound, so
 * some tests hold on to a voice or a handle instead.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::AudioSource;
using engine::audio::PlaySettings;
using engine::audio::RolloffMode;
using engine::audio::SoundManager;
using engine::audio::SoundTrack;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SoundManagerTest : public AudioTest {
protected:
    // With the default of 0 the manager starts without sources, and the first play has to make
    // one.
    SoundManager& Manager(int preloaded = 0) {
        return FromData<SoundManager>("SoundManager", {{"_preloadedSources", preloaded}});
    }
};

TEST_F(SoundManagerTest, CurrentIsTheEnabledManagerOrNull) {
    EXPECT_EQ(SoundManager::Current(), nullptr);
    SoundManager& manager = Manager();
    EXPECT_EQ(SoundManager::Current(), &manager);
    // Switching off the object is enough; the component itself is not disabled here.
    manager.GetGameObject().SetActive(false);
    EXPECT_EQ(SoundManager::Current(), nullptr);
}

TEST_F(SoundManagerTest, ReusesAStoppedSourceAndMakesANewOneWhenAllAreBusy) {
    SoundManager& manager = Manager(1);
    ASSERT_THAT(manager.Sources(), SizeIs(1));
    // The one preloaded source takes this sound, and the next play finds it busy and adds a
    // second.
    AudioSource* first = manager.Play(ToneClip("Long", 1.0f), {});
    AudioSource* second = manager.Play(ToneClip("Short", 0.25f), {});
    EXPECT_EQ(first, manager.Sources()[0].Get());
    EXPECT_NE(second, first);
    EXPECT_THAT(manager.Sources(), SizeIs(2));
    EXPECT_TRUE(second->GetTransform().IsChildOf(manager.GetTransform()));

    // Ends the 0.25 s clip exactly, while the 1 s clip in the first source goes on. One source is
    // now free, and after the next play none is, so the play after that has to add a third.
    Step(0.25f);
    EXPECT_EQ(manager.Play(ToneClip("Next", 1.0f), {}), second) << "the stopped source is taken again";
    AudioSource* third = manager.Play(ToneClip("More", 1.0f), {});
    ASSERT_THAT(manager.Sources(), SizeIs(3));
    EXPECT_EQ(third, manager.Sources()[2].Get());
}

// The three ways game code plays its short sounds.
struct ReadBackCase {
    std::string label;
    SoundTrack track;
    float spatialBlend;
    glm::vec3 location;
    float minDistance;
    float maxDistance;
    std::string group;
};

// SoundManagerTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second ::testing::Test base.
class SoundManagerReadBackTest : public SoundManagerTest,
                                 public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(SoundManagerReadBackTest, EachSettingReachesTheBackend) {
    const ReadBackCase& c = GetParam();
    SoundManager& manager = Manager();
    PlaySettings settings;
    settings.track = c.track;
    settings.volume = 0.7f;
    settings.spatialBlend = c.spatialBlend;
    settings.location = c.location;
    settings.minDistance = c.minDistance;
    settings.maxDistance = c.maxDistance;
    manager.Play(ToneClip("Knock", 1.0f), settings);

    const auto& play = LastPlay();
    EXPECT_EQ(play.clip, "Knock");
    EXPECT_FALSE(play.oneShot);
    // The track decides the group name. No mixer exists in this test, and the name must reach the
    // backend all the same.
    EXPECT_EQ(play.state.group, c.group);
    EXPECT_FLOAT_EQ(play.state.volume, 0.7f);
    EXPECT_EQ(play.state.spatialBlend, c.spatialBlend);
    EXPECT_EQ(play.state.position, c.location);
    EXPECT_EQ(play.state.minDistance, c.minDistance);
    EXPECT_EQ(play.state.maxDistance, c.maxDistance);
    // The settings for the values from here on were left alone, so these lines pin down the
    // defaults. A changed default would alter every sound that relies on it.
    EXPECT_EQ(play.state.rolloff, RolloffMode::Logarithmic);
    EXPECT_EQ(play.state.pitch, 1.0f);
    EXPECT_FALSE(play.state.loop);
    EXPECT_EQ(play.state.priority, 128);
    EXPECT_EQ(play.state.dopplerLevel, 1.0f);
    EXPECT_EQ(play.state.reverbZoneMix, 1.0f);
    EXPECT_EQ(play.state.spread, 0.0f);
    EXPECT_EQ(play.state.stereoPan, 0.0f);
    EXPECT_FALSE(play.state.bypassEffects);
    EXPECT_EQ(play.state.fade, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    SoundManager, SoundManagerReadBackTest,
    ::testing::Values(ReadBackCase{"positional_effect", SoundTrack::Effects, 1, {4, 1, -3}, 2, 13, "Sfx"},
                      ReadBackCase{"flat_effect", SoundTrack::Effects, 0, {0, 0, 0}, 1, 500, "Sfx"},
                      ReadBackCase{"flat_interface", SoundTrack::Interface, 0, {0, 0, 0}, 1, 500, "UI"},
                      ReadBackCase{"music", SoundTrack::Music, 0, {0, 0, 0}, 1, 500, "Music"}),
    [](const auto& info) { return info.param.label; });

// Complements the read-back cases: a setting that was never passed on would still look right
// there, because its default would match.
TEST_F(SoundManagerTest, SettingsAwayFromTheDefaultsReachTheBackendToo) {
    SoundManager& manager = Manager();
    PlaySettings settings;
    settings.rolloff = RolloffMode::Linear;
    settings.pitch = 1.2f;
    settings.loop = true;
    settings.priority = 10;
    settings.dopplerLevel = 0.5f;
    settings.reverbZoneMix = 0.25f;
    settings.spread = 90.0f;
    settings.stereoPan = -0.5f;
    settings.bypassEffects = true;
    manager.Play(ToneClip("Hum", 1.0f), settings);

    const auto& state = LastPlay().state;
    EXPECT_EQ(state.rolloff, RolloffMode::Linear);
    EXPECT_FLOAT_EQ(state.pitch, 1.2f);
    EXPECT_TRUE(state.loop);
    EXPECT_EQ(state.priority, 10);
    EXPECT_EQ(state.dopplerLevel, 0.5f);
    EXPECT_EQ(state.reverbZoneMix, 0.25f);
    EXPECT_EQ(state.spread, 90.0f);
    EXPECT_EQ(state.stereoPan, -0.5f);
    EXPECT_TRUE(state.bypassEffects);
}

TEST_F(SoundManagerTest, ADelayedSoundWaitsAsPlayingThenFadesIn) {
    SoundManager& manager = Manager();
    PlaySettings settings;
    settings.delay = 0.5f;
    settings.fadeIn = 1.0f;
    AudioSource* source = manager.Play(ToneClip("Swell", 4.0f), settings);
    // A source that is waiting counts as playing, otherwise another sound could take it during the
    // delay.
    EXPECT_TRUE(source->IsPlaying());
    Step(0.25f);
    EXPECT_THAT(backend->Plays(), IsEmpty());

    Step(0.25f);
    ASSERT_THAT(backend->Plays(), SizeIs(1));
    // The voice starts once the two frames have used up the 0.5 s delay, and the fade begins from
    // zero at that point.
    EXPECT_EQ(LastPlay().state.fade, 0.0f);
    const auto voice = LastPlay().voice;
    // Two frames make 0.5 s of the 1 s fade, so the gain is 0.5. The four frames after that run
    // past the end of the fade, and the gain must stop at 1.
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 0.5f);
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(backend->Gain(voice), 1.0f);
}

TEST_F(SoundManagerTest, SoloStopsTheOtherSoundsOfItsTrackOnly) {
    SoundManager& manager = Manager();
    AudioSource* effect = manager.Play(ToneClip("Drip", 5.0f), {});
    // The voice is kept because the sting ends up in the same source, so asking that source
    // whether it is playing would say nothing about the drip.
    const auto drip = LastPlay().voice;
    PlaySettings music;
    music.track = SoundTrack::Music;
    AudioSource* theme = manager.Play(ToneClip("Theme", 5.0f), music);
    PlaySettings solo;
    // The track is left at its default, the same as the drip's, so the theme on the music track
    // must play on.
    solo.solo = true;
    AudioSource* sting = manager.Play(ToneClip("Sting", 5.0f), solo);

    EXPECT_EQ(backend->Find(drip), nullptr);
    EXPECT_TRUE(theme->IsPlaying());
    EXPECT_TRUE(sting->IsPlaying());
    EXPECT_EQ(sting, effect) << "the source it stopped was free for the sting";
}

TEST_F(SoundManagerTest, APersistentSoundOutlivesItsSceneAndItsManager) {
    SoundManager& manager = Manager();
    PlaySettings settings;
    settings.persistent = true;
    settings.location = {1, 2, 3};
    AudioSource* source = manager.Play(ToneClip("Escape", 0.5f), settings);
    engine::World& world = engine.GetWorld();
    EXPECT_EQ(source->GetGameObject().GetScene(), &world.PersistentScene());
    EXPECT_EQ(source->GetTransform().Position(), glm::vec3(1, 2, 3));

    // The object is destroyed once the sound is over, which would leave the raw pointer dangling.
    // The handle can still be tested afterwards.
    const engine::Handle<AudioSource> kept(source);
    // Half of the 0.5 s clip is still to come after the next frame, so the sound has to go on
    // without the manager that started it.
    world.Destroy(manager.GetGameObject());
    Step(0.25f);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsPlaying());
    // The first of these frames brings the clip to its end, and one more follows before the object
    // has to be gone.
    Step(0.25f, 2);
    EXPECT_FALSE(kept) << "once it has finished its object goes";
}

TEST_F(SoundManagerTest, AnAttachedSoundFollowsItsObjectAndComesHomeWhenReused) {
    SoundManager& manager = Manager();
    engine::GameObject& cart = Object("Cart", {10, 0, 0});
    PlaySettings settings;
    settings.attachTo = &cart.GetTransform();
    // For an attached sound the location is an offset from the object: (10, 0, 0) + (0, 1, 0) =
    // (10, 1, 0).
    settings.location = {0, 1, 0};
    AudioSource* source = manager.Play(ToneClip("Rattle", 0.5f), settings);
    EXPECT_EQ(LastPlay().state.position, glm::vec3(10, 1, 0));

    cart.GetTransform().SetPosition({20, 0, 0});
    Step(0.25f);
    EXPECT_EQ(backend->Find(LastPlay().voice)->state.position, glm::vec3(20, 1, 0));

    // The clip has now run its 0.5 s, so its source is free again.
    Step(0.25f);
    EXPECT_EQ(manager.Play(ToneClip("Knock", 0.5f), {}), source);
    EXPECT_TRUE(source->GetTransform().IsChildOf(manager.GetTransform()));
    // The new sound has default settings, so neither the cart's position nor the old offset may
    // remain.
    EXPECT_EQ(LastPlay().state.position, glm::vec3(0, 0, 0));
}

TEST_F(SoundManagerTest, PlayWithoutAClipIsWarnedAboutAndGivesNull) {
    SoundManager& manager = Manager();
    EXPECT_EQ(manager.Play(nullptr, {}), nullptr);
    EXPECT_THAT(log.Take(), SizeIs(1));
}

}  // namespace
}  // namespace audio_test
