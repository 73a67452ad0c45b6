#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/IKControl.h"
#include "game/enemies/sound/EnemyVoice.h"
#include "game/enemies/sound/FootStepSystem.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

using engine::audio::AudioSource;
using engine::audio::NullAudioBackend;

constexpr int kWall = 0;    // Default: walls, furniture
constexpr int kDoor = 8;    // Interact: doors, hiding places
constexpr int kFloor = 22;  // Floor
constexpr int kItem = 10;   // neither

// A voice record of two patrol lines and one detected line, from the game's sounds.
const json kPhrases = {
    {"type", "EnemyPhrasesStaticData"},
    {"fields",
     {{"PatrolClips", {{{"clip", "Sounds/Voices/RuvMurmur"}}, {{"clip", "Sounds/Voices/RuvGroan"}}}},
      {"PlayerDetectedClips", {{{"clip", "Sounds/Voices/RuvFoundYou"}}}}}}};

json VoiceComponent(float interval = 10.0f) {
    return {{"type", "EnemyVoice"},
            {"fields",
             {{"_phrases", {{"resource", "Phrases/Test"}}},
              {"_audioSource", {{"ref", "pursuer/Head"}}},
              {"_wallLayers", {kWall, kDoor}},
              {"_floorLayers", {kFloor}},
              {"PatrolVoiceInterval", interval}}}};
}

class VoiceTest : public EnemiesFixture {
protected:
    VoiceTest() { scratch.Resource("Phrases/Test", kPhrases.dump()); }

    const NullAudioBackend& Backend() const { return static_cast<const NullAudioBackend&>(audio->Backend()); }
    // The plays of a clip of the voice record since `from`.
    std::vector<NullAudioBackend::PlayRecord> VoicePlays(std::size_t from = 0) const {
        std::vector<NullAudioBackend::PlayRecord> plays;
        for (std::size_t i = from; i < Backend().Plays().size(); ++i) {
            if (Backend().Plays()[i].clip.find("Sounds/Voices/") != std::string::npos)
                plays.push_back(Backend().Plays()[i]);
        }
        return plays;
    }
    // A head with its audio source and the voice beside it, `headY` up, and the player's ears.
    EnemyVoice& Voice(float headY, const glm::vec3& ears) {
        const json description = {
            {"name", "Pursuer"},
            {"id", "pursuer"},
            {"components", {VoiceComponent()}},
            {"children",
             {{{"name", "Head"},
               {"position", {0, headY, 0}},
               {"components", {{{"type", "AudioSource"}, {"fields", {{"_spatialBlend", 1}}}}}}}}}};
        EnemyVoice& voice = *Build(description).GetComponent<EnemyVoice>();
        GameObject& listener = world.CreateObject("Ears");
        listener.GetTransform().SetPosition(ears);
        listener.AddComponent<engine::audio::AudioListener>();
        voice.Construct(*voice.GetTransform().Find("Head"), listener.GetTransform());
        return voice;
    }
    void Box(int layer, const glm::vec3& centre, const glm::vec3& size) {
        GameObject& box = world.CreateObject("Box");
        box.SetLayer(layer);
        box.GetTransform().SetPosition(centre);
        box.AddComponent<engine::physics::BoxCollider>().SetSize(size);
    }
};

struct VolumeCase {
    std::string label;
    int wallLayer;  // of a wall between head and ears; -1: none
    bool floor;     // a floor slab between an upper storey and this one
    float volume;
};

class VoiceVolumeTest : public VoiceTest, public ::testing::WithParamInterface<VolumeCase> {};

// The line's volume is fixed when it starts: 1 in clear line, 0.3 through a wall or a shut door, 0.15
// through a floor, also with a wall in the way too; other layers do not muffle it.
TEST_P(VoiceVolumeTest, IsSetByWhatStandsBetweenTheHeadAndTheEars) {
    const VolumeCase& c = GetParam();
    const float headY = c.floor ? 4.8f : 1.8f;
    if (c.wallLayer >= 0)
        Box(c.wallLayer, {3, 1.5f, 0}, {0.2f, 3, 4});
    if (c.floor)
        Box(kFloor, {0, 2.95f, 0}, {20, 0.1f, 20});
    EnemyVoice& voice = Voice(headY, {6, 1.6f, 0});
    Steps(1);

    EXPECT_FLOAT_EQ(voice.GetSoundVolume(), c.volume);
    voice.PlayPatrolClip();
    const auto plays = VoicePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].state.volume, c.volume);
}

INSTANTIATE_TEST_SUITE_P(EnemyVoice, VoiceVolumeTest,
                         ::testing::Values(VolumeCase{"clear", -1, false, 1.0f},
                                           VolumeCase{"wall", kWall, false, 0.3f},
                                           VolumeCase{"shut_door", kDoor, false, 0.3f},
                                           VolumeCase{"floor", -1, true, 0.15f},
                                           VolumeCase{"wall_and_floor", kWall, true, 0.15f},
                                           VolumeCase{"an_item", kItem, false, 1.0f}),
                         [](const auto& info) { return info.param.label; });

// Lines share the one source: the second cuts the first off. Footsteps are one-shots over each other.
TEST_F(VoiceTest, TwoLinesReplaceEachOtherAndFootstepsOverlap) {
    EnemyVoice& voice = Voice(1.8f, {6, 1.6f, 0});
    voice.PlayPatrolClip();
    Steps(2);
    voice.PlayDetectedClip();
    const auto lines = VoicePlays();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].clip, "Sounds/Voices/RuvFoundYou");
    EXPECT_FALSE(Backend().IsPlaying(lines[0].voice)) << "cut off";
    EXPECT_TRUE(Backend().IsPlaying(lines[1].voice));

    GameObject& model = Build(
        {{"name", "Model"},
         {"components",
          {{{"type", "AudioSource"}, {"fields", {{"_spatialBlend", 1}}}},
           {{"type", "FootStepSystem"},
            {"fields",
             {{"_footSteps", {{{"clip", "Sounds/PursuerStep1"}}, {{"clip", "Sounds/PursuerStep2"}}}}}}}}}});
    engine::anim::AnimationEvent step;
    step.name = "OnAnimationFootStepPlay";
    const std::size_t before = Backend().Plays().size();
    model.GetComponent<FootStepSystem>()->OnAnimationEvent(step);
    Steps(5);
    model.GetComponent<FootStepSystem>()->OnAnimationEvent(step);
    ASSERT_EQ(Backend().Plays().size(), before + 2);
    for (std::size_t i = before; i < before + 2; ++i) {
        EXPECT_TRUE(Backend().Plays()[i].oneShot);
        EXPECT_TRUE(Backend().IsPlaying(Backend().Plays()[i].voice)) << "both steps sound at once";
        EXPECT_NE(Backend().Plays()[i].clip.find("Sounds/PursuerStep"), std::string::npos);
    }
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

// With no clips a footstep plays nothing and says so once, however many steps come.
TEST_F(VoiceTest, AFootstepWithoutClipsPlaysNothingAndWarnsOnce) {
    GameObject& model =
        Build({{"name", "Model"}, {"components", {{{"type", "AudioSource"}}, {{"type", "FootStepSystem"}}}}});
    const std::size_t before = Backend().Plays().size();
    for (int i = 0; i < 5; ++i)
        model.GetComponent<FootStepSystem>()->OnAnimationFootStepPlay();
    EXPECT_EQ(Backend().Plays().size(), before);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("no footstep clips"), std::string::npos) << log.Warnings()[0];
}

// Patrol speaks a line every PatrolVoiceInterval seconds, the first a whole interval after it is entered.
TEST_F(VoiceTest, PatrolSpeaksALineEveryVoiceInterval) {
    constexpr float kInterval = 2.0f;
    Points("Here", json::array({{0, 0, 0}}));
    json description = Pursuer(
        "Zelvra", {{"_patrolPoints", {{"resource", "Patrol/Here"}}}, {"Voice", {{"ref", "pursuer"}}}});
    description["children"][0]["components"].push_back(VoiceComponent(kInterval));
    description["children"][0]["children"][0]["components"] = {{{"type", "AudioSource"}}};
    difficulty->GhostMode = true;  // nothing to chase: it only patrols
    StartPursuer(description, MakePlayer({30, 0, 30}));

    Seconds(kInterval - 0.1f);
    EXPECT_TRUE(VoicePlays().empty()) << "not before a whole interval";
    Seconds(0.2f);
    EXPECT_EQ(VoicePlays().size(), 1u);
    Seconds(kInterval - 0.2f);
    EXPECT_EQ(VoicePlays().size(), 1u);
    Seconds(0.2f);
    EXPECT_EQ(VoicePlays().size(), 2u);
    Seconds(3 * kInterval - 0.5f);
    EXPECT_EQ(VoicePlays().size(), 4u);
    for (const auto& play : VoicePlays())
        EXPECT_TRUE(play.clip == "Sounds/Voices/RuvMurmur" || play.clip == "Sounds/Voices/RuvGroan")
            << play.clip;
}

// The look-at follows `ikActive`: off (as every enable leaves it) the head keeps its pose; on, it turns to
// the player's camera target, taken when it is first needed, after the level gave the pursuer its player.
TEST_F(VoiceTest, IKControlTurnsTheHeadToAPlayerGivenAfterItStarted) {
    json description = Pursuer("Zelvra");
    const json controller = {{"name", "Model"},
                             {"states", {{{"name", "Still"}, {"clip", {{"name", "Still"}, {"length", 1}}}}}},
                             {"lookAtHead", "Head"}};
    description["children"][0]["children"].push_back(
        {{"name", "Model"},
         {"components",
          {{{"type", "Animator"}, {"fields", {{"controller", controller}}}},
           {{"type", "IKControl"},
            {"fields", {{"_animator", {{"ref", "pursuer/Model"}}}, {"_enemy", {{"ref", "pursuer"}}}}}}}},
         {"children", {{{"name", "Head"}, {"position", {0, 1.6, 0}}}}}});
    GameObject& start = Build(description);
    auto& ik = *start.GetComponentInChildren<IKControl>();
    engine::Transform& head = *ik.GetTransform().Find("Head");
    Steps(2);  // started, with no player yet
    ik.ikActive = true;
    Steps(2);
    EXPECT_EQ(ik.LookObject(), nullptr);
    EXPECT_NEAR(glm::dot(head.Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f) << "nothing to look at";

    difficulty->GhostMode = true;  // it does not chase the player it looks at
    Enemy& enemy = *start.GetComponentInChildren<Enemy>();
    Player& player = MakePlayer({3, 0, -3});
    enemy.Construct(player, *difficulty, staticData);
    enemy.Respawn();
    EXPECT_FALSE(ik.ikActive) << "every enable lowers it";
    Steps(2);
    EXPECT_NEAR(glm::dot(head.Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f) << "off: no look-at";

    ik.ikActive = true;
    Steps(1);
    ASSERT_EQ(ik.LookObject(), player.CameraTarget());
    const glm::vec3 toEyes = glm::normalize(player.CameraTarget()->Position() - head.Position());
    EXPECT_GT(glm::dot(head.Forward(), toEyes), 0.999f);
    ik.ikActive = false;
    Steps(1);
    EXPECT_NEAR(glm::dot(head.Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f) << "back to its pose";
}

}  // namespace
}  // namespace enemies_test
