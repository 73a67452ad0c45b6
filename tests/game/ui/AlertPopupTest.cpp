/*
 * Builds an alert popup with two buttons from scene data and checks that it starts hidden, and
 * that a click without a pending question and its later destruction log no problem.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

class AlertPopupTest : public HelperFixture {};

TEST_F(AlertPopupTest, HidesItsCanvasAtCreationAndItsButtonsAnswerNothingWhenNothingAsks) {
    // The popup's fields refer to the buttons by "id", and the buttons are its own children,
    // described after it.
    engine::GameObject& alert = Build(json::parse(R"({
      "name": "Alert",
      "components": [
        {"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "AlertPopup", "fields": {"_okButton": {"ref": "ok"}, "_cancelButton": {"ref": "cancel"}}}
      ],
      "children": [
        {"name": "Ok", "id": "ok", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
        {"name": "Cancel", "id": "cancel", "components": [{"type": "RectTransform"}, {"type": "Button"}]}
      ]
    })"));
    EXPECT_FALSE(alert.GetComponent<engine::ui::Canvas>()->Enabled());
    // Raises the click event itself, so the button is pressed even though its canvas is off.
    alert.GetTransform().Find("Ok")->GetGameObject().GetComponent<engine::ui::Button>()->onClick.Raise();
    engine.GetWorld().Destroy(alert);
    // Steps the engine once more after the destruction, so that a problem logged then is caught as
    // well.
    Frames(1, 0.02f);
    EXPECT_TRUE(log.Problems().empty());
}

}  // namespace
}  // namespace helper_test
