/*
 * Raises button clicks on the game's link components and compares the addresses that reach a
 * recording opener, which stands in for the platform service. Both tests share one click sequence
 * around deactivation, so that a listener left behind or added twice shows up as a wrong number of
 * addresses.
 */
#include "engine/ui/Button.h"
#include "support/RecordingAddressOpener.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

using Strings = std::vector<std::string>;

class LinksTest : public HelperFixture {
protected:
    // The body runs after the members are constructed, so the engine receives the address of a
    // finished opener.
    LinksTest() { engine.SetService<engine::platform::AddressOpener>(&opener); }

    static void Click(engine::GameObject& object) {
        // Raises the event directly, without a pointer or a check of the button's state, so
        // whoever is still subscribed hears it even while the object is inactive.
        object.GetComponent<engine::ui::Button>()->onClick.Raise();
    }
    // Deactivating and activating the object around the clicks; each click should open one address.
    void ClickAroundAReenable(engine::GameObject& object, engine::GameObject& button) {
        Click(button);
        object.SetActive(false);
        // This click falls while the object is inactive and should open nothing, which is why the
        // tests expect two addresses from three clicks.
        Click(button);
        object.SetActive(true);
        // A second off-and-on cycle: a component that subscribed again without unsubscribing would
        // answer the last click more than once.
        object.SetActive(false);
        object.SetActive(true);
        Click(button);
    }

    test_support::RecordingAddressOpener opener;
};

TEST_F(LinksTest, MoreGamesOpensTheStorePageOfItsAppAndListensOnceAfterAReenable) {
    engine::GameObject& link = WithComponent("MoreGamesLink", {{"_appID", "org.example.other"}}, {"Button"});
    ClickAroundAReenable(link, link);
    EXPECT_EQ(opener.addresses, Strings(2, "market://details?id=org.example.other"));

    opener.addresses.clear();
    Click(WithComponent("MoreGamesLink", {{"_appID", ""}}, {"Button"}));
    EXPECT_EQ(opener.addresses, Strings{"market://details?id="});
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(LinksTest, JoinUsOpensTheChannelOfTheSettingsAndListensOnceAfterAReenable) {
    engine::GameObject& link = Build(json::parse(R"({
      "name": "JoinUs",
      "components": [{"type": "JoinUsLink", "fields": {"_telegramButton": {"ref": "button"}}}],
      "children": [{"name": "Button", "id": "button", "components": [{"type": "Button"}]}]
    })"));
    // The component sits on the parent and the button on its child, so it is the listener's object
    // that is switched off, not the button's own flag.
    ClickAroundAReenable(link, link.GetTransform().Find("Button")->GetGameObject());
    EXPECT_EQ(opener.addresses, Strings(2, "https://chat.example.com/latchkey"));
    EXPECT_TRUE(log.Problems().empty());
}

}  // namespace
}  // namespace helper_test
