/*
 * Checks how mixer groups turn exposed decibel parameters into gains, and which mixer is the
 * current one. Mixers are built from JSON through the fixture, so problems in the group data are
 * logged while the component is being created, before a test asks for a gain.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::AudioMixer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class MixerTest : public AudioTest {
protected:
    // The object's name matters: it appears in the warnings that the tests compare.
    AudioMixer& Mixer(const char* fields) {
        return FromData<AudioMixer>("Mixer", nlohmann::json::parse(fields));
    }
};

// The project's mixer: the music and sound volumes drive their groups, interface sounds follow the
// sound volume.
constexpr const char* kProjectMixer = R"({
    "_parameters": {"MusicVolume": 0, "SfxVolume": 0},
    "_groups": {
        "Master": {},
        "Music": {"parent": "Master", "parameter": "MusicVolume"},
        "Sfx": {"parent": "Master", "parameter": "SfxVolume"},
        "UI": {"parent": "Sfx"}}})";

TEST_F(MixerTest, GroupGainsFollowTheirParametersDownTheTree) {
    AudioMixer& mixer = Mixer(kProjectMixer);
    EXPECT_EQ(AudioMixer::Current(), &mixer);
    for (const char* group : {"", "Master", "Music", "Sfx", "UI"})
        EXPECT_FLOAT_EQ(mixer.GroupGain(group), 1.0f) << group;

    EXPECT_TRUE(mixer.SetFloat("SfxVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_NEAR(mixer.GroupGain("Sfx"), 0.5f, 1e-5f);
    // UI has no parameter of its own, so its 0.5 comes entirely from its parent Sfx.
    EXPECT_NEAR(mixer.GroupGain("UI"), 0.5f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain("Music"), 0.0001f, 1e-7f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Master"), 1.0f);

    // Setting a parameter that is not exposed is refused and does not create it. The caller learns
    // this from the return value, as nothing is logged.
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
    EXPECT_EQ(mixer.GetFloat("Volume"), std::nullopt);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(MixerTest, AnUnknownGroupIsWarnedAboutOnceAndPlaysAtFullGain) {
    AudioMixer& mixer = Mixer(kProjectMixer);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Voices"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("Voices"), 1.0f);
    EXPECT_THAT(log.Take(),
                ElementsAre("AudioMixer on 'Mixer': no group 'Voices'; what is routed to it plays at "
                            "full gain"));
}

TEST_F(MixerTest, BrokenGroupDataIsReportedAtCreationAndStillSafe) {
    AudioMixer& mixer = Mixer(R"({
        "_parameters": {"SfxVolume": -6.0206},
        "_groups": {
            "Sfx": {"parameter": "SfxLevel"},
            "Lost": {"parent": "Nowhere"},
            "A": {"parent": "B", "parameter": "SfxVolume"},
            "B": {"parent": "A"}}})");
    // Exactly these four reports must appear, in any order.
    EXPECT_THAT(log.Take(),
                UnorderedElementsAre(HasSubstr("group 'Sfx' is driven by 'SfxLevel', which is not exposed"),
                                     HasSubstr("group 'Lost' has the unknown parent 'Nowhere'"),
                                     HasSubstr("group 'A' has a loop among its parents"),
                                     HasSubstr("group 'B' has a loop among its parents")));
    // SfxVolume is at -6.0206 dB, but this group names SfxLevel, so it stays at full gain.
    EXPECT_FLOAT_EQ(mixer.GroupGain("Sfx"), 1.0f);
    // B leads to A and A back to B. The test asks only for a gain above zero, so it does not fix
    // where the walk stops.
    EXPECT_GT(mixer.GroupGain("B"), 0.0f) << "the walk through the loop ends";
}

TEST_F(MixerTest, TheMixerEnabledLastIsTheOneHeard) {
    AudioMixer& first = Mixer(kProjectMixer);
    AudioMixer& second = Mixer(kProjectMixer);
    EXPECT_EQ(AudioMixer::Current(), &second);
    // The first mixer was never disabled, so it has to take over again without being enabled anew.
    second.SetEnabled(false);
    EXPECT_EQ(AudioMixer::Current(), &first);
}

}  // namespace
}  // namespace audio_test
