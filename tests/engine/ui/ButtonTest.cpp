/*
 * Checks how presses turn into clicks on a button and which object hears a pointer event. The
 * tests feed screen points to the event system, which finds the object under the pointer, and then
 * read either the click counter subscribed to onClick or the lines written by PointerLog
 * components. The label lies over the button without a handler of its own, so these tests also
 * cover events that pass from the topmost element up to its parent.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// Writes down every pointer event it hears, by name.
class PointerLog final : public engine::Component,
                         public ui::IPointerDownHandler,
                         public ui::IPointerUpHandler,
                         public ui::IPointerEnterHandler,
                         public ui::IPointerExitHandler {
public:
    // Belongs to the test and must be set before the first event, since Write uses it directly.
    // Two components can share one vector, which then shows the order across objects.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(ui::PointerEventData&) override { Write("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Write("up"); }
    void OnPointerEnter(ui::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Write("exit"); }

private:
    void Write(const std::string& what) { log->push_back(GetGameObject().Name() + " " + what); }
};

// A button at (0,0)-(100,100) with a label over it, and an empty image beside it.
class ButtonTest : public UiFixture {
protected:
    // The order of these members matters: the button and the label are built from the image
    // declared before them.
    ui::Image& buttonImage = ImageAt("Button", canvas);
    ui::Button& button = buttonImage.GetGameObject().AddComponent<ui::Button>();
    ui::Text& label = Element("Label", buttonImage).GetGameObject().AddComponent<ui::Text>();
    ui::Image& beside = ImageAt("Beside", canvas, {200, 0});
    int clicks = 0;

    ButtonTest() {
        button.onClick.Subscribe([this] { ++clicks; });
    }

    // Sends the down and the up with no move between them, so the up alone has to bring the
    // pointer to its new place.
    void Click(glm::vec2 down, glm::vec2 up, ui::PointerButton which = ui::PointerButton::Left) {
        eventSystem.PointerDown(down, which);
        eventSystem.PointerUp(up, which);
    }
};

TEST_F(ButtonTest, ClicksOnlyWithTheLeftButtonWhileInteractableInItselfAndItsGroups) {
    struct Case {
        const char* name;
        ui::PointerButton which;
        bool interactable;
        bool groupInteractable;
        bool enabled;
        int clicks;
    };
    // The first row is the one that clicks; each row after it changes a single condition, so a
    // failure points to that condition.
    const std::vector<Case> cases{
        {"left, interactable", ui::PointerButton::Left, true, true, true, 1},
        {"right button", ui::PointerButton::Right, true, true, true, 0},
        {"middle button", ui::PointerButton::Middle, true, true, true, 0},
        {"not interactable", ui::PointerButton::Left, false, true, true, 0},
        {"group not interactable", ui::PointerButton::Left, true, false, true, 0},
        {"button disabled", ui::PointerButton::Left, true, true, false, 0},
    };
    auto& group = canvas.GetGameObject().AddComponent<ui::CanvasGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // Each pass sets the three switches again, so nothing carries over from the row before.
        button.SetInteractable(c.interactable);
        group.SetInteractable(c.groupInteractable);
        button.SetEnabled(c.enabled);
        // The two points differ but lie on the same button: a click asks for the same object, not
        // the same point.
        Click({50, 50}, {60, 60}, c.which);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, AClickNeedsTheDownAndTheUpOnTheSameButton) {
    Click({50, 50}, {250, 50});   // released elsewhere
    Click({250, 50}, {50, 50});   // pressed elsewhere
    Click({50, 50}, {500, 500});  // released over nothing
    EXPECT_EQ(clicks, 0);
    // A normal click after three failed ones shows that they leave no pressed state behind.
    Click({50, 50}, {50, 50});
    EXPECT_EQ(clicks, 1);
    // The label over the button has no handler: the press reaches the button through it.
    ASSERT_EQ(TopAt({50, 50}), "Label");
    // The label is a raycast target and is hit first, so the clicks above did not reach the button
    // by missing the label.
    EXPECT_TRUE(label.RaycastTarget());
}

TEST_F(ButtonTest, AButtonDestroyedBetweenDownAndUpIsNotClicked) {
    eventSystem.PointerDown({50, 50});
    // The object is gone at once, not at the end of a frame, so the up arrives when the pressed
    // button no longer exists. The reference `button` must not be used after this.
    engine.GetWorld().DestroyImmediate(button.GetGameObject());
    eventSystem.PointerUp({50, 50});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PointerHandlersHearEnterExitDownAndUpOnTheNearestObjectWithOne) {
    std::vector<std::string> log;
    buttonImage.GetGameObject().AddComponent<PointerLog>().log = &log;
    beside.GetGameObject().AddComponent<PointerLog>().log = &log;

    eventSystem.PointerMove({50, 50});  // over the label, heard by the button
    eventSystem.PointerMove({60, 60});  // still there: nothing new
    eventSystem.PointerDown({60, 60});
    // The up also moves the pointer, so the exit and the enter are logged before it. Beside is
    // under the pointer by then, yet the up is written by Button.
    eventSystem.PointerUp({250, 50});  // the up goes where the down went
    eventSystem.PointerMove({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button exit", "Beside enter",
                                             "Button up", "Beside exit"}));
    EXPECT_EQ(eventSystem.Hovered(), nullptr);
}

}  // namespace
