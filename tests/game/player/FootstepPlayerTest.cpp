/*
 * Checks which sound a footstep plays, how loud it is and how soon the next one may follow. The
 * first fixture writes clips and footsteps records into a temporary folder, builds a body from
 * them and raises the controller's OnFootstepped event by hand; the null backend's list of plays
 * is the evidence. Record has to come before Build, because the body refers to the records by
 * path. A second fixture walks the real player over a floor tagged as wood, so there the
 * controller raises the steps itself.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/player/FPSController.h"
#include "game/player/FootstepPlayer.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/TempAssets.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

using engine::audio::NullAudioBackend;
using nlohmann::json;

// A short noise described in data, so the tests need no sound files.
constexpr const char* kClipRecipe =
    R"({"type": "SoundRecipe", "fields": {"length": 0.1, "layers": [{"wave": "Noise"}]}})";

// A body with a controller, an audio source and a footstep player whose floor sounds come from
// records written into a throwaway assets folder. Audio runs on the null backend.
class FootstepPlayerTest : public ::testing::Test {
protected:
    // The types are registered and the clips written before a test builds its body, since reading
    // the records and components depends on both.
    FootstepPlayerTest() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        audio = engine::audio::AudioModule::Create(engine, resources, false);
        for (const char* clip : {"Sounds/StepA", "Sounds/StepB", "Sounds/StepC"})
            assets.Resource(clip, kClipRecipe);
        // A fixed seed makes the random clips, volumes and pitches the same on each run, so the
        // checks on their spread do not fail now and then.
        engine::Random::SetSeed(7);
    }
    // Shutting down here, in the destructor's body, happens while the audio, the resources and the
    // log all still exist.
    ~FootstepPlayerTest() override { engine.Shutdown(); }

    // A footsteps record at "Footsteps/NAME".
    void Record(const std::string& name, const std::string& type, const std::vector<std::string>& clips,
                json extra = json::object()) {
        // The extra fields go in first, so the type and clips set below win over entries of the
        // same name.
        json fields = std::move(extra);
        fields["Type"] = type;
        fields["_footstepClips"] = json::array();
        for (const std::string& clip : clips)
            fields["_footstepClips"].push_back({{"clip", clip}});
        assets.Resource("Footsteps/" + name,
                        json{{"type", "FootstepsStaticData"}, {"fields", fields}}.dump());
    }

    // The body, started, listing the records by name; an empty name is a null entry.
    void Build(const std::vector<std::string>& records, json player = json::object()) {
        json list = json::array();
        for (const std::string& name : records)
            list.push_back(name.empty() ? json(nullptr) : json{{"resource", "Footsteps/" + name}});
        player["_footstepsStaticDatas"] = list;
        // Looks for the key and not for a value, so a test can pass an explicit null to build a
        // player without an audio source.
        if (!player.contains("_audioSource"))
            player["_audioSource"] = {{"ref", "body"}};
        player["_fpsController"] = {{"ref", "body"}};
        const json description = {{"name", "Body"},
                                  {"id", "body"},
                                  {"components",
                                   {{{"type", "FPSController"}},
                                    {{"type", "AudioSource"}},
                                    {{"type", "FootstepPlayer"}, {"fields", player}}}}};
        body = test_support::BuildObject(world, resources, description);
        // A fatal assertion returns from this helper alone; the calling test goes on after it.
        ASSERT_NE(body, nullptr);
        engine.Frame(kFrame);
    }

    // Plays the controller's part. The listener runs inside the call, so a sound shows in Plays()
    // straight afterwards.
    void Step(const std::string& tag) {
        body->GetComponent<Quorvane::Gameplay::FPSController>()->OnFootstepped.Raise(tag);
    }
    const std::vector<NullAudioBackend::PlayRecord>& Plays() const {
        // The cast is valid only while the module runs on the null backend.
        return static_cast<const NullAudioBackend&>(audio->Backend()).Plays();
    }
    // Steps on `tag` every frame for `seconds`; the game times at which a sound started.
    std::vector<double> WalkOn(const std::string& tag, float seconds) {
        std::vector<double> heard;
        // Adding a half before the cut rounds to the nearest frame count; 2.0f / 0.02f may come
        // out just under 100 and would otherwise lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5f); ++frame) {
            const std::size_t before = Plays().size();
            Step(tag);
            // The time is read before the frame moves the clock, so it is the moment of the step
            // itself.
            if (Plays().size() > before)
                heard.push_back(engine.Time().Time());
            engine.Frame(kFrame);
        }
        return heard;
    }

    test_support::LogCapture log;  // first: the engine's last callbacks may still log
    test_support::TempAssets assets;
    engine::Engine engine;
    engine::data::TypeRegistry types;
    // Takes the folder and the type registry, so both are declared above it and exist first.
    engine::data::Resources resources{assets.Root(), types};
    // Declared after the engine and the resources it was created with, so it is destroyed before
    // them.
    std::unique_ptr<engine::audio::AudioModule> audio;
    engine::World& world = engine.GetWorld();
    engine::GameObject* body = nullptr;
};

TEST_F(FootstepPlayerTest, StepsEveryFrameAreHeardAtMostOncePerHalfSecondOfGameTime) {
    Record("Wood", "Wood", {"Sounds/StepA"});
    Build({"Wood"});
    const std::vector<double> heard = WalkOn("Wood", 2.0f);
    // Two seconds of steps with half a second between sounds leave room for about four, so three
    // is a careful lower limit that still gives two gaps to measure.
    ASSERT_GE(heard.size(), 3u);
    for (std::size_t i = 1; i < heard.size(); ++i) {
        const double gap = heard[i] - heard[i - 1];
        EXPECT_GE(gap, 0.5 - 1e-4);
        EXPECT_LE(gap, 0.5 + kFrame + 1e-4) << "the next step that comes after the spacing is heard";
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FootstepPlayerTest, NoStepIsHeardWhileGameTimeStandsStill) {
    Record("Wood", "Wood", {"Sounds/StepA"});
    Build({"Wood"});
    Step("Wood");
    ASSERT_EQ(Plays().size(), 1u);

    // At scale 0 the frames still run but game time does not move, so the 100 steps below all fall
    // on the moment of the first one.
    engine.Time().SetTimeScale(0.0f);
    EXPECT_TRUE(WalkOn("Wood", 2.0f).empty()) << "two seconds of real time while paused";

    engine.Time().SetTimeScale(1.0f);
    // The steps lie 0 to 0.98 s after the first sound. One is heard near 0.5 s, and the next would
    // be due at about 1 s, after the last step.
    EXPECT_EQ(WalkOn("Wood", 1.0f).size(), 1u) << "the spacing goes on from where it stopped";
}

TEST_F(FootstepPlayerTest, AFloorWithoutSoundsIsSilentButStillStartsTheSpacing) {
    Record("Wood", "Wood", {"Sounds/StepA"});
    Build({"Wood"});
    // No record has this kind, so nothing plays, yet the step counts for the spacing.
    Step("Untagged");
    EXPECT_TRUE(Plays().empty());
    for (int frame = 0; frame < 20; ++frame)  // 0.4 s
        engine.Frame(kFrame);
    Step("Wood");
    EXPECT_TRUE(Plays().empty()) << "within half a second of the unheard step";
    // Six more frames make 0.52 s since the unheard step. The refused step at 0.4 s must not have
    // restarted the wait, or the next one would still be silent.
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(kFrame);
    Step("Wood");
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(FootstepPlayerTest, VolumeAndPitchAreDrawnFromTheirRangesAndEveryClipIsUsed) {
    Record("Stone", "Stone", {"Sounds/StepA", "Sounds/StepB"}, {{"_volumeMin", 0.3}, {"_volumeMax", 0.4}});
    Record("Grass", "Grass", {"Sounds/StepC"});  // the record's own range: 0.2 to 1
    Build({"Stone", "Grass"});
    std::set<std::string> clips;
    std::vector<float> volumes, pitches, grassVolumes;
    for (int i = 0; i < 80; ++i) {
        // Every fourth step is on grass, which makes 60 draws for stone and 20 for grass.
        const bool grass = i % 4 == 3;
        Step(grass ? "Grass" : "Stone");
        // One long frame covers the whole spacing, so the next step is due again. The count below
        // makes sure that none was skipped, as the last play would then belong to an earlier step.
        engine.Frame(0.5f);
        ASSERT_EQ(Plays().size(), static_cast<std::size_t>(i + 1));
        const auto& play = Plays().back();
        (grass ? grassVolumes : volumes).push_back(play.state.volume);
        pitches.push_back(play.state.pitch);
        if (!grass)
            clips.insert(play.clip);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"Sounds/StepA", "Sounds/StepB"}));
    const auto [quietest, loudest] = std::ranges::minmax(volumes);
    EXPECT_GE(quietest, 0.3f);
    EXPECT_LE(loudest, 0.4f);
    EXPECT_LT(loudest - quietest, 0.1f + 1e-6f);
    // Sixty draws from a range 0.1 wide should cover more than half of it; a constant volume would
    // give 0.
    EXPECT_GT(loudest - quietest, 0.05f) << "drawn, not fixed";
    const auto [lowest, highest] = std::ranges::minmax(pitches);
    EXPECT_GE(lowest, 0.8f);
    EXPECT_LE(highest, 1.2f);
    // The pitch range is 0.4 wide, so a spread above 0.2 shows that it is drawn as well.
    EXPECT_GT(highest - lowest, 0.2f);
    for (float volume : grassVolumes) {
        EXPECT_GE(volume, 0.2f);
        EXPECT_LE(volume, 1.0f);
    }
}

TEST_F(FootstepPlayerTest, AGroundKindListedTwiceIsReportedAndTheFirstEntryKept) {
    Record("WoodA", "Wood", {"Sounds/StepA"});
    Record("WoodB", "Wood", {"Sounds/StepB"});
    Build({"WoodA", "WoodB"});
    EXPECT_TRUE(log.Contains("FootstepPlayer on 'Body': 'Wood' is listed twice; the first entry is kept"));
    // Several steps are needed to tell keeping the first entry from merging the two. With both
    // clips equally likely, six picks of StepA in a row would happen once in 64 times.
    for (int i = 0; i < 6; ++i) {
        Step("Wood");
        engine.Frame(0.5f);
    }
    ASSERT_EQ(Plays().size(), 6u);
    for (const auto& play : Plays())
        EXPECT_EQ(play.clip, "Sounds/StepA");
}

TEST_F(FootstepPlayerTest, BadEntriesAreReportedAndNothingBreaks) {
    Record("Fabric", "Fabric", {});
    // Three kinds of bad entry at once: a record without clips, a null, and the name of a record
    // that was never written.
    Build({"Fabric", "", "Missing"});
    EXPECT_TRUE(log.Contains("the footsteps for 'Fabric' have no clips"));
    EXPECT_TRUE(log.Contains("an empty footsteps entry is skipped"));
    EXPECT_TRUE(log.Contains("Footsteps/Missing")) << "the reader names the missing record";
    // The kind is known but has no clip to choose from, so the step must end silently instead of
    // picking from an empty list.
    Step("Fabric");
    EXPECT_TRUE(Plays().empty());
}

TEST_F(FootstepPlayerTest, WithoutAnAudioSourceItReportsOnceAndStaysSilent) {
    Record("Wood", "Wood", {"Sounds/StepA"});
    // The explicit null keeps Build from filling in the body's own source.
    Build({"Wood"}, {{"_audioSource", nullptr}});
    EXPECT_TRUE(log.Contains("FootstepPlayer on 'Body' has no audio source"));
    Step("Wood");
    EXPECT_TRUE(Plays().empty());
}

TEST_F(FootstepPlayerTest, AfterThePlayerIsDestroyedTheControllerNoLongerCallsIt) {
    Record("Wood", "Wood", {"Sounds/StepA"});
    Build({"Wood"});
    auto* controller = body->GetComponent<Quorvane::Gameplay::FPSController>();
    // Removes the footstep player alone; the controller and its event stay on the body. The frame
    // that follows lets the removal finish before the event is raised.
    world.Destroy(*body->GetComponent<Quorvane::Gameplay::FootstepPlayer>());
    engine.Frame(kFrame);
    controller->OnFootstepped.Raise("Wood");  // must not reach the freed component
    EXPECT_TRUE(Plays().empty());
    // A silent step could also come from a listener that found nothing to play, so the
    // subscription itself is checked too.
    EXPECT_FALSE(controller->OnFootstepped.HasListeners());
}

// The player's own template, walking on a wooden floor.
class PlayerFootstepsTest : public PlayerFixture {
protected:
    void SetUp() override {
        BuildPlayer();
        // The floor is found by its object's name and given the tag that the wood record is listed
        // under. It is done before a test runs frames, so the first step already lands on wood.
        for (auto* collider : world.FindObjectsOfType<engine::physics::BoxCollider>()) {
            if (collider->GetGameObject().Name() == "Floor")
                collider->GetGameObject().SetTag("Wood");
        }
    }
    const std::vector<NullAudioBackend::PlayRecord>& Plays() const {
        // The module comes from the engine's services here, since this fixture keeps no pointer of
        // its own to it.
        return static_cast<const NullAudioBackend&>(engine.Service<engine::audio::AudioModule>()->Backend())
            .Plays();
    }
};

TEST_F(PlayerFootstepsTest, WalkingOnWoodPlaysWoodenStepsHalfASecondApart) {
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    input.GetKeyboard().SetKey("w", true);
    std::vector<double> heard;
    // 110 frames are 2.2 s, enough for at least four sounds half a second apart.
    for (int frame = 0; frame < 110; ++frame) {
        const std::size_t before = Plays().size();
        Frames(1);
        if (Plays().size() > before) {
            heard.push_back(engine.Time().Time());
            const auto& play = Plays().back();
            EXPECT_TRUE(play.clip == "Sounds/FootstepWood1" || play.clip == "Sounds/FootstepWood2")
                << play.clip;
            // The slight cut below 0.5 allows for rounding in the volume.
            EXPECT_GE(play.state.volume, 0.5f * 0.999f);
        }
    }
    ASSERT_GE(heard.size(), 4u);
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i] - heard[i - 1], 0.5, kFrame + 1e-4);
}

}  // namespace
}  // namespace player_test
