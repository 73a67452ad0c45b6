/*
 * Checks that the in-game display follows events raised by the player, the interaction, the
 * inventory and the enemies. The fixture builds a display from scene data, with an icon for each
 * possible action, a prompt and a blood overlay, and steps one frame so that the display sets its
 * starting state. A table of event sequences is then played and the whole visible state is
 * compared at once. Two further tests cover the blood animation and a display that is switched
 * off. The events are static, so they can be raised without a player or an enemy in the world.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/level/hiding/HidePlace.h"
#include "game/player/InteractAbility.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/ui/hud/HUDView.h"
#include "tests/game/ui/ScreenViewFixture.h"

namespace ui_test {
namespace {

using nlohmann::json;
using Quorvane::Gameplay::HidePlace;
using Quorvane::Gameplay::InteractAbility;
using Quorvane::Gameplay::Inventory;
using Quorvane::Gameplay::Player;
using Quorvane::Gameplay::Enemies::Enemy;

// What the display shows: each icon on or off, and the prompt.
struct Shown {
    bool stand, crouch, unhide, interact, drop;
    bool prompt;
    std::string promptText;

    // Compares every field, so a case also fails when an event changes an icon it should leave
    // alone.
    bool operator==(const Shown&) const = default;
};

// Used by GoogleTest to name the icons in a failed comparison; the flags print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "stand " << shown.stand << ", crouch " << shown.crouch << ", unhide " << shown.unhide
               << ", interact " << shown.interact << ", drop " << shown.drop << ", prompt " << shown.prompt
               << " '" << shown.promptText << "'";
}

// A sequence of events and the state it must end in. The events take the hiding place as an
// argument because the table is built before any fixture, and so before the wardrobe, exists.
struct EventCase {
    std::string label;
    std::vector<std::function<void(HidePlace&)>> events;
    Shown expected;
};

void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.label;
}

// A display with every icon on and a prompt left over, so that its first frame has to set them.
class HUDViewTest : public ScreenViewFixture {
protected:
    HUDViewTest() {
        auto image = [](const char* name) {
            return json{{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}};
        };
        // The overlay's alpha rises from 0 to 1 in the first 0.1 s and falls back to 0 at 1 s.
        const json blood = {{"name", "BloodFade"},
                            {"tracks",
                             {{{"property", "alpha"},
                               {"keys",
                                {{{"time", 0}, {"value", 0}},
                                 {{"time", 0.1}, {"value", 1}},
                                 {{"time", 1}, {"value", 0}}}}}}}};
        // The references are paths from the object's id to a child's name, so "hud/Stand" finds
        // the child built by image("Stand"). Renaming a child means changing its reference and the
        // names used by On(), Now() and Blood() too.
        hud = &Build(
            {{"name", "HUD"},
             {"id", "hud"},
             {"components",
              {{{"type", "HUDView"},
                {"fields",
                 {{"_interactText", {{"ref", "hud/Prompt"}}},
                  {"_standImage", {{"ref", "hud/Stand"}}},
                  {"_crouchImage", {{"ref", "hud/Crouch"}}},
                  {"_unhideImage", {{"ref", "hud/Unhide"}}},
                  {"_interactImage", {{"ref", "hud/Interact"}}},
                  {"_dropImage", {{"ref", "hud/Drop"}}},
                  {"bloodScreen", {{"ref", "hud/Blood"}}}}}}}},
             {"children",
              {{{"name", "Prompt"},
                {"components",
                 {{{"type", "RectTransform"}}, {{"type", "Text"}, {"fields", {{"text", "old"}}}}}}},
               image("Stand"),
               image("Crouch"),
               image("Unhide"),
               image("Interact"),
               image("Drop"),
               {{"name", "Blood"},
                {"components",
                 {{{"type", "CanvasGroup"}, {"fields", {{"alpha", 0}}}},
                  {{"type", "Animation"}, {"fields", {{"clip", blood}, {"playAutomatically", false}}}}}}}}}});
        wardrobe = &world.CreateObject("Wardrobe").AddComponent<HidePlace>();
        // Lets the display replace the leftover state before a test raises its first event.
        engine.Frame(kFrame);
    }

    bool On(const char* icon) {
        return hud->GetTransform().Find(icon)->GetGameObject().GetComponent<engine::ui::Image>()->Enabled();
    }
    // An icon counts as shown when its image component is enabled, the prompt when its whole
    // object is active. The text is read even while the prompt is hidden.
    Shown Now() {
        const auto* prompt =
            hud->GetTransform().Find("Prompt")->GetGameObject().GetComponent<engine::ui::Text>();
        return {On("Stand"),      On("Crouch"), On("Unhide"),
                On("Interact"),   On("Drop"),   prompt->GetGameObject().ActiveSelf(),
                prompt->GetText()};
    }
    float Blood() {
        return hud->GetTransform()
            .Find("Blood")
            ->GetGameObject()
            .GetComponent<engine::ui::CanvasGroup>()
            ->Alpha();
    }

    engine::GameObject* hud = nullptr;
    HidePlace* wardrobe = nullptr;
};

class HUDViewEventTest : public HUDViewTest, public ::testing::WithParamInterface<EventCase> {};

// No frame is stepped between the events and the check, so the display has to change inside its
// event handlers.
TEST_P(HUDViewEventTest, FollowsThePlayersEvents) {
    for (const auto& raise : GetParam().events)
        raise(*wardrobe);
    EXPECT_EQ(Now(), GetParam().expected);
}

const auto Crouched = [](HidePlace&) { Player::OnCrouched.Raise(); };
const auto StoodUp = [](HidePlace&) { Player::OnStandUp.Raise(); };
const auto Hid = [](HidePlace& place) { Player::OnEnteredHidePlace.Raise(place); };
const auto LeftHiding = [](HidePlace&) { Player::OnExitedHidePlace.Raise(); };
// Returns an event bound to its label. The label is captured by value because the event runs long
// after this call has returned.
const auto Aimed = [](std::string label) {
    return [label](HidePlace&) { InteractAbility::OnAbilityToInteractChanged.Raise(true, label); };
};
// Raises an empty label, yet the expected text is still the last one aimed at: losing the aim
// hides the prompt without rewriting it.
const auto LostAim = [](HidePlace&) { InteractAbility::OnAbilityToInteractChanged.Raise(false, ""); };
const auto Held = [](bool holding) {
    return [holding](HidePlace&) { Inventory::OnItemPickedUp.Raise(holding); };
};

// The expected flags are in the order of Shown: stand, crouch, unhide, interact, drop, prompt.
// Hiding, for example, gives true, false, true, because the stand icon stays on beside the unhide
// icon. The text "old" is what the scene data put there, and it remains in the cases where nothing
// is aimed at.
INSTANTIATE_TEST_SUITE_P(
    HUDView, HUDViewEventTest,
    ::testing::Values(
        EventCase{"standing_free_with_nothing_aimed_at_or_held",
                  {},
                  {true, false, false, false, false, false, "old"}},
        EventCase{"crouching_twice_is_crouching",
                  {Crouched, Crouched},
                  {false, true, false, false, false, false, "old"}},
        EventCase{"standing_up_again", {Crouched, StoodUp}, {true, false, false, false, false, false, "old"}},
        EventCase{"hidden", {Hid}, {true, false, true, false, false, false, "old"}},
        EventCase{"out_of_hiding", {Hid, LeftHiding}, {true, false, false, false, false, false, "old"}},
        EventCase{"a_second_aim_replaces_the_prompt",
                  {Aimed("Open the door"), Aimed("Pick up the key")},
                  {true, false, false, true, false, true, "Pick up the key"}},
        EventCase{"the_aim_lost_hides_the_prompt",
                  {Aimed("Open the door"), LostAim},
                  {true, false, false, false, false, false, "Open the door"}},
        EventCase{"an_item_held", {Held(true)}, {true, false, false, false, true, false, "old"}},
        EventCase{
            "the_hand_emptied", {Held(true), Held(false)}, {true, false, false, false, false, false, "old"}}),
    [](const auto& info) { return info.param.label; });

TEST_F(HUDViewTest, AHitPlaysTheBloodOverAndAway) {
    Enemy::OnHitPlayer.Raise();
    // Reaches the peak of the clip at 0.1 s. The next second takes it to 1.1 s, past the last key,
    // where the alpha is 0.
    Seconds(0.1f);
    EXPECT_NEAR(Blood(), 1.0f, 0.01f);
    Seconds(1.0f);
    EXPECT_EQ(Blood(), 0.0f);
}

TEST_F(HUDViewTest, HearsNothingWhileDisabled) {
    hud->GetComponent<Quorvane::UI::HUDView>()->SetEnabled(false);
    Player::OnCrouched.Raise();
    Enemy::OnHitPlayer.Raise();
    // Long enough for the blood to reach its peak if the hit had been heard.
    Seconds(0.1f);
    EXPECT_TRUE(On("Stand"));
    EXPECT_EQ(Blood(), 0.0f);
    hud->GetComponent<Quorvane::UI::HUDView>()->SetEnabled(true);
    // Raised a second time, as the display heard nothing of the crouch while it was disabled. The
    // icon changes at once, which shows that it listens again.
    Player::OnCrouched.Raise();
    EXPECT_TRUE(On("Crouch"));
}

}  // namespace
}  // namespace ui_test
