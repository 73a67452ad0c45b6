/*
 * Checks how a hiding place takes the player in and lets them out. Interact does both: on a free
 * place it hides the player, and on the place they occupy it releases them. After a touch the
 * place ignores further ones for a second, so the tests step time past that before expecting a
 * change. Being caught ends the hiding from the player's side and also clears that wait.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/anim/Animation.h"
#include "game/level/hiding/HidePlace.h"
#include "tests/game/level/ItemsFixture.h"

namespace items_test {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// Hiding places with an enter point 1 m in, an exit point 1 m out, both sounds and a clip player;
// the level's player stands at the origin.
class HidePlaceTest : public ItemsFixture {
protected:
    // With the place at its default z = -3, its child points at local z = -1 and 1 end up at -4
    // and -2 in the world.
    static constexpr glm::vec3 kEnter{0, 0, -4};
    static constexpr glm::vec3 kOut{0, 0, -2};

    HidePlaceTest() : player(LevelWithPlayer()) {}

    // Each place gets a new name, which is also its id. References such as "Wardrobe1/Enter" go
    // through that id, so two places in one test must not share it.
    HidePlace& MakePlace(const std::string& posture, const glm::vec3& at = {0, 0, -3}) {
        const std::string name = "Wardrobe" + std::to_string(++_count);
        GameObject& object = Build(
            {{"name", name},
             {"id", name},
             {"components",
              {{{"type", "Animation"},
                {"fields",
                 {{"clips",
                   {{{"name", "Open"}, {"length", 1.0}, {"tracks", nlohmann::json::array()}},
                    {{"name", "Close"}, {"length", 1.0}, {"tracks", nlohmann::json::array()}}}}}}},
               {{"type", "HidePlace"},
                {"fields",
                 {{"_bodyPostureType", posture},
                  {"enterPlace", {{"ref", name + "/Enter"}}},
                  {"outPlace", {{"ref", name + "/Out"}}},
                  {"enemyPoint", {{"ref", name + "/Out"}}},
                  {"hideSound", {{"clip", "Sounds/DoorCreak"}}},
                  {"unhideSound", {{"clip", "Sounds/Footstep"}}},
                  {"hidePlaceAnimation", {{"ref", name}}},
                  {"hidePlaceHideAnimationName", "Open"},
                  {"hidePlaceUnhideAnimationName", "Close"}}}}}},
             {"children",
              {{{"name", "Enter"}, {"position", {0, 0, -1}}}, {{"name", "Out"}, {"position", {0, 0, 1}}}}}},
            at);
        Frames(1);
        return *object.GetComponent<HidePlace>();
    }
    static engine::anim::Animation& ClipsOf(const HidePlace& place) {
        return *place.GetGameObject().GetComponent<engine::anim::Animation>();
    }
    // Calling back() on an empty list is undefined, so an empty string stands for "nothing played
    // yet".
    std::string LastSound() const { return Sounds() ? Backend().Plays().back().clip : std::string(); }

    Player& player;

private:
    int _count = 0;
};

TEST_F(HidePlaceTest, TakesThePlayerInAndOutInEachPostureIgnoringTouchesForASecond) {
    for (const char* posture : {"Standing", "Sitting", "Lying"}) {
        SCOPED_TRACE(posture);
        HidePlace& place = MakePlace(posture);
        const bool sitting = std::string(posture) == "Sitting";

        place.Interact();
        EXPECT_EQ(player.GetHidePlace(), &place);
        // Only the sitting posture makes the player crouch; standing and lying leave the flag off.
        EXPECT_EQ(player.IsCrouch, sitting);
        EXPECT_TRUE(ClipsOf(place).IsPlaying("Open"));
        EXPECT_EQ(LastSound(), "Sounds/DoorCreak");
        EXPECT_EQ(place.ReportState(), (nlohmann::ordered_json{{"inUse", true}}));
        Seconds(0.9f);
        place.Interact();
        EXPECT_EQ(player.GetHidePlace(), &place) << "a second touch within 1 s does nothing";
        EXPECT_TRUE(Near(player.GetTransform().Position(), kEnter));

        // 0.9 + 0.2 s puts this touch 1.1 s after the first, just beyond the ignored second; the
        // refused touch at 0.9 s must not have started the wait again.
        Seconds(0.2f);
        place.Interact();
        EXPECT_EQ(player.GetHidePlace(), nullptr);
        EXPECT_FALSE(player.IsCrouch);
        EXPECT_TRUE(Near(player.GetTransform().Position(), kOut));
        EXPECT_TRUE(ClipsOf(place).IsPlaying("Close"));
        EXPECT_EQ(LastSound(), "Sounds/Footstep");
        EXPECT_EQ(place.ReportState(), (nlohmann::ordered_json{{"inUse", false}}));
        // Lets the exit finish before the next posture is tried with the same player.
        Seconds(1.1f);
    }
}

TEST_F(HidePlaceTest, AHiddenPlayerIsNotTakenIntoASecondPlace) {
    HidePlace& first = MakePlace("Standing");
    HidePlace& second = MakePlace("Sitting", {3, 0, -3});
    first.Interact();
    Seconds(1.1f);
    second.Interact();
    EXPECT_EQ(player.GetHidePlace(), &first);
    EXPECT_TRUE(second.CanUse());
    EXPECT_FALSE(second.InProcess());
    // The second place is a sitting one, so a crouching player would show that it had acted on
    // them in spite of the refusal.
    EXPECT_FALSE(player.IsCrouch);

    first.Interact();
    EXPECT_EQ(player.GetHidePlace(), nullptr);
    EXPECT_TRUE(first.CanUse());
}

TEST_F(HidePlaceTest, ACatchFreesThePlaceAtOnce) {
    HidePlace& place = MakePlace("Lying");
    place.Interact();
    Seconds(0.6f);
    // At 0.6 s the place would still be ignoring touches, so being usable straight after this
    // shows that the catch cancels the wait as well as the occupancy.
    player.CatchPlayer(1);
    EXPECT_TRUE(place.CanUse());
    EXPECT_FALSE(place.InProcess());
    player.Respawn();
    place.Interact();
    EXPECT_EQ(player.GetHidePlace(), &place) << "usable again without waiting";
}

}  // namespace
}  // namespace items_test
