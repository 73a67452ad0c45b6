/*
 * Checks how sounds become clips, from raw WAV bytes up to the sounds in the asset folder. The
 * parameterised tests hand bytes straight to the decoder and look at which side of the returned
 * variant is filled. The library tests write files into the fixture's temporary folder, load them
 * by resource path through the audio module, and then read the log, because a bad file shows up
 * there as a warning and not as a failed call. The recipe tests cover sounds that are computed
 * instead of decoded.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace audio_test {
namespace {

using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::DecodeWav;
using engine::audio::WavDecodeError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The span only views `bytes`, which is gone when this returns, so the result has to own its
// samples.
engine::audio::WavResult Decode(const WavSpec& wav) {
    const std::string bytes = WavBytes(wav);
    return DecodeWav("Test", std::as_bytes(std::span(bytes.data(), bytes.size())));
}

struct FormatCase {
    std::string label;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint16_t bits;
};

class ClipWavTest : public ::testing::TestWithParam<FormatCase> {};

// The eight samples are interleaved, so the frame count depends on the channels: mono gives 8
// frames, stereo 8 / 2 = 4 frames and a length of 4 / 8000 = 0.0005 s.
TEST_P(ClipWavTest, DecodesSamplesRateAndLength) {
    const FormatCase& c = GetParam();
    const AudioClip* clip = nullptr;
    const auto result = Decode({.encoding = c.encoding,
                                .channels = c.channels,
                                .rate = 8000,
                                .bits = c.bits,
                                .samples = {0.5f, -0.25f, 1.0f, -1.0f, 0.0f, 0.75f, 0.125f, -0.5f}});
    // The assignment inside the assertion is intended: get_if gives null when the variant holds an
    // error. The message is evaluated only on failure, which is when std::get can fetch the reason
    // without throwing.
    ASSERT_TRUE(clip = std::get_if<AudioClip>(&result)) << std::get<WavDecodeError>(result).reason;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Frames(), 8u / c.channels);
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(8 / c.channels) / 8000.0f);
    ASSERT_THAT(clip->Samples(), SizeIs(8));
    // 16-bit samples lose a little on the way: 0.5 * 32767 = 16383.5 is cut to 16383, so an exact
    // comparison would fail for the PCM cases.
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-4f);
    EXPECT_NEAR(clip->Samples()[1], -0.25f, 1e-4f);
    EXPECT_NEAR(clip->Samples()[3], -1.0f, 1e-4f);
}

// In the extensible cases the header's encoding is 0xFFFE for both, and WavBytes puts 1 or 3 in
// the sub-format according to the bit depth, so the decoder has to look there. The labels become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ClipWav, ClipWavTest,
                         ::testing::Values(FormatCase{"mono_pcm16", 1, 1, 16},
                                           FormatCase{"stereo_pcm16", 1, 2, 16},
                                           FormatCase{"mono_float", 3, 1, 32},
                                           FormatCase{"stereo_float", 3, 2, 32},
                                           FormatCase{"extensible_pcm16", 0xFFFE, 2, 16},
                                           FormatCase{"extensible_float", 0xFFFE, 1, 32}),
                         [](const auto& info) { return info.param.label; });

// `reason` needs to be only a part of the decoder's message, so the wording around it may change.
struct CorruptCase {
    std::string label;
    std::string bytes;
    std::string reason;
};

class ClipCorruptWavTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(ClipCorruptWavTest, SaysWhatIsWrong) {
    const CorruptCase& c = GetParam();
    const auto result = DecodeWav("Test", std::as_bytes(std::span(c.bytes.data(), c.bytes.size())));
    ASSERT_TRUE(std::holds_alternative<WavDecodeError>(result));
    EXPECT_THAT(std::get<WavDecodeError>(result).reason, HasSubstr(c.reason));
}

// At 16 bits these four samples fill 8 bytes, so an extra claim of 100 makes the data chunk ask
// for 108 bytes that are not there.
const std::vector<float> kSome{0.1f, 0.2f, 0.3f, 0.4f};

// The WavBytes cases each change one thing in an otherwise valid file, so the reason points at
// that change. "not_wave" passes its length of 12 explicitly, since a string built from the bare
// literal would end at the first zero byte, before "AVI ".
INSTANTIATE_TEST_SUITE_P(
    ClipWav, ClipCorruptWavTest,
    ::testing::Values(
        CorruptCase{"empty", "", "not a RIFF WAVE file"},
        CorruptCase{"text", "this is not a sound at all", "not a RIFF WAVE file"},
        CorruptCase{"not_wave", std::string("RIFF\4\0\0\0AVI ", 12), "not a RIFF WAVE file"},
        CorruptCase{"no_format", WavBytes({.samples = kSome, .withFormat = false}), "no format chunk"},
        CorruptCase{"no_data", WavBytes({.samples = kSome, .withData = false}), "no data chunk"},
        CorruptCase{"truncated_data", WavBytes({.samples = kSome, .extraDataClaim = 100}),
                    "runs past the end"},
        CorruptCase{"eight_bit", WavBytes({.bits = 8, .samples = kSome}), "unsupported encoding"},
        CorruptCase{"three_channels", WavBytes({.channels = 3, .samples = kSome}), "3 channels"},
        CorruptCase{"zero_rate", WavBytes({.rate = 0, .samples = kSome}), "sample rate of 0"}),
    [](const auto& info) { return info.param.label; });

class ClipLibraryTest : public AudioTest {
protected:
    // The library is reached through the module, so this must not be called after a test has reset
    // `module`.
    engine::audio::ClipLibrary& Clips() { return module->Clips(); }
};

TEST_F(ClipLibraryTest, AClipIsDecodedOnceAndSharedByEveryone) {
    assets.Write("Sounds/Beep", ".wav", WavBytes({.samples = kSome}));
    const auto clip = Clips().Load("Sounds/Beep");
    EXPECT_EQ(clip->Name(), "Sounds/Beep");
    EXPECT_EQ(clip->Frames(), 4u);
    // With the file gone, the second load can only succeed from what the library kept. The
    // comparison below is between shared pointers, so an equal but separately decoded clip would
    // fail.
    std::filesystem::remove(Clips().WavFile("Sounds/Beep"));
    EXPECT_EQ(Clips().Load("Sounds/Beep"), clip);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(ClipLibraryTest, AMissingOrCorruptFileIsOneWarningAndASilentClipThatEndsAtOnce) {
    const std::filesystem::path corrupt = assets.Write("Sounds/Broken", ".wav", "RIFF junk");
    const std::filesystem::path missing = Clips().WavFile("Sounds/Nowhere");
    auto& source = Object("Speaker").AddComponent<AudioSource>();
    for (const char* path : {"Sounds/Broken", "Sounds/Nowhere"}) {
        // The second round loads the same bad path again and must add no log line, which is why
        // two paths loaded twice leave two warnings.
        for (int twice = 0; twice < 2; ++twice) {
            source.SetClip(Clips().Load(path));
            EXPECT_TRUE(source.Clip()->IsSilent());
            source.Play();
            EXPECT_FALSE(source.IsPlaying());
            // Looping is switched on after the first play, so the other three plays run with it. A
            // looping clip without sound must still end at once and not count as playing for ever.
            source.SetLoop(true);
        }
    }
    const Lines lines = log.Take();
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0], HasSubstr(corrupt.string() + ": cannot be played (not a RIFF WAVE file)"));
    EXPECT_THAT(lines[1], HasSubstr(missing.string() + ": missing"));
    EXPECT_THAT(backend->Plays(), SizeIs(4)) << "each play is recorded, and ends at once";
}

TEST_F(ClipLibraryTest, DataReadsClipsByPathThroughTheLibrary) {
    assets.Write("Sounds/Beep", ".wav", WavBytes({.samples = kSome}));
    auto& source = FromData<AudioSource>("Beeper", {{"_clip", {{"clip", "Sounds/Beep"}}}});
    // Pointer equality shows that the field got the library's shared clip and not one of its own.
    EXPECT_EQ(source.Clip(), Clips().Load("Sounds/Beep"));
    auto& none = FromData<AudioSource>("Mute", {{"_clip", nullptr}});
    EXPECT_EQ(none.Clip(), nullptr);
    EXPECT_THAT(log.Take(), IsEmpty());

    // The inner double braces make a JSON object: nlohmann reads a list of pairs that start with a
    // string as an object, while a lone {"clip", 7} would become an array. Here the shape is right
    // and only the type of the path is wrong.
    auto& wrong = FromData<AudioSource>("Wrong", {{"_clip", {{"clip", 7}}}});
    EXPECT_EQ(wrong.Clip(), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("expected {\"clip\": \"Resource/Path\"}")));
}

TEST_F(ClipLibraryTest, WithoutTheAudioModuleAClipFieldIsAnError) {
    // The component types stay registered without the module, so the source is still created and
    // only its clip field fails.
    module.reset();
    auto& source = FromData<AudioSource>("Beeper", {{"_clip", {{"clip", "Sounds/Beep"}}}});
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("none is running")));
}

// Only a .json is written, so the load has to go to the recipe. The frame count is 8000 * 0.5 =
// 4000.
TEST_F(ClipLibraryTest, ARecipeIsSynthesisedWhenThereIsNoWav) {
    assets.Write("Sounds/Hum", ".json", R"({"type": "SoundRecipe", "fields": {
        "sampleRate": 8000, "length": 0.5, "peak": 0.5,
        "layers": [{"wave": "Saw", "frequency": 100, "lowPass": 1000}, {"wave": "Noise", "volume": 0.3}]}})");
    const auto clip = Clips().Load("Sounds/Hum");
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Frames(), 4000u);
    float peak = 0.0f;
    for (const float sample : clip->Samples())
        peak = std::max(peak, std::abs(sample));
    // The loudest sample has to land on the recipe's peak, whatever the two layers add up to.
    EXPECT_FLOAT_EQ(peak, 0.5f);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(ClipRecipeTest, TheSameRecipeMakesTheSameSamplesAndALoopJoinsItsEnds) {
    engine::audio::SoundRecipe recipe;
    recipe.length = 1.0f;
    recipe.loopCrossfade = 0.25f;
    engine::audio::SoundLayer drone;
    drone.frequency = 61.0f;
    // No attack or release, since ends that fade to zero would meet anyway and the crossfade would
    // go untested.
    drone.attack = drone.release = 0.0f;
    engine::audio::SoundLayer hiss;
    hiss.wave = engine::audio::Waveform::Noise;
    hiss.lowPass = 200.0f;
    recipe.layers = {drone, hiss};

    const AudioClip first = engine::audio::Synthesize("Drone", recipe);
    EXPECT_EQ(first.Samples(), engine::audio::Synthesize("Drone", recipe).Samples());
    // One second gives 22050 frames at the default rate, so the crossfade must not lengthen or
    // shorten the clip.
    ASSERT_EQ(first.Frames(), 22050u);
    // Across the loop point the wave moves no more than between neighbouring samples elsewhere.
    const auto& s = first.Samples();
    float largestStep = 0.0f;
    // Starts at 1 because each sample is compared with the one before it. The step from last to
    // first is left out here and checked against the result below.
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.5f);
}

// Uses its own Resources and ClipLibrary over the real asset folder, because the fixture's point
// at the temporary one. LATCHKEY_ASSET_DIR has to be defined by the build.
TEST_F(ClipLibraryTest, TheProjectsOwnSoundsAllSynthesiseCleanly) {
    const std::filesystem::path projectAssets = LATCHKEY_ASSET_DIR;
    engine::data::Resources project(projectAssets, types);
    engine::audio::ClipLibrary clips(project);
    int count = 0;
    const std::filesystem::path resources = projectAssets / "Resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "Sounds")) {
        if (!entry.is_regular_file())
            continue;
        // Turns a file such as Resources/Sounds/Beep.wav into the resource path "Sounds/Beep";
        // generic_string keeps the slashes forward on every platform.
        const std::string path =
            entry.path().lexically_relative(resources).replace_extension().generic_string();
        const auto clip = clips.Load(path);
        EXPECT_FALSE(clip->IsSilent()) << path;
        EXPECT_GT(clip->Length(), 0.02f) << path;
        EXPECT_LT(clip->Length(), 10.0f) << path;
        ++count;
    }
    // Without a minimum count the test would pass on an empty folder, having checked nothing.
    EXPECT_GE(count, 6);
    EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace audio_test
