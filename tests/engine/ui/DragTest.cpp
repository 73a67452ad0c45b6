#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

// Hears every pointer event a draggable element can, and writes each down with what it was told.
class Draggable final : public engine::Component,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler,
                        public ui::IPointerClickHandler,
                        public ui::IBeginDragHandler,
                        public ui::IDragHandler,
                        public ui::IEndDragHandler {
public:
    struct Heard {
        std::string what;
        glm::vec2 position, delta, pressPosition;
        bool dragging;
    };
    std::vector<Heard>* log = nullptr;

    void OnPointerDown(ui::PointerEventData& data) override { Write("down", data); }
    void OnPointerUp(ui::PointerEventData& data) override { Write("up", data); }
    void OnPointerClick(ui::PointerEventData& data) override { Write("click", data); }
    void OnBeginDrag(ui::PointerEventData& data) override { Write("begin", data); }
    void OnDrag(ui::PointerEventData& data) override { Write("drag", data); }
    void OnEndDrag(ui::PointerEventData& data) override { Write("end", data); }

private:
    void Write(const char* what, const ui::PointerEventData& data) {
        log->push_back({GetGameObject().Name() + " " + what, data.position, data.delta, data.pressPosition,
                        data.dragging});
    }
};

// Hears moves only.
class MoveListener final : public engine::Component, public ui::IPointerMoveHandler {
public:
    std::vector<glm::vec2> deltas;
    void OnPointerMove(ui::PointerEventData& data) override { deltas.push_back(data.delta); }
};

// A draggable panel at (0,0)-(400,400) with a button on it at (0,0)-(100,100).
class DragTest : public UiFixture {
protected:
    ui::Image& panelImage = ImageAt("Panel", canvas, {0, 0}, {400, 400});
    Draggable& panel = panelImage.GetGameObject().AddComponent<Draggable>();
    ui::Button& button = ImageAt("Button", panelImage).GetGameObject().AddComponent<ui::Button>();
    std::vector<Draggable::Heard> log;
    int clicks = 0;

    DragTest() {
        panel.log = &log;
        button.onClick.Subscribe([this] { ++clicks; });
    }

    std::vector<std::string> What() const {
        std::vector<std::string> names;
        for (const Draggable::Heard& heard : log)
            names.push_back(heard.what);
        return names;
    }
};

TEST_F(DragTest, APressThatMovesPastTheThresholdBeginsDragsAndEndsAfterTheClick) {
    eventSystem.PointerDown({200, 200});
    eventSystem.PointerMove({205, 200});  // 5 px: still a press
    eventSystem.PointerMove({210, 200});  // 10 px: a drag, begun and dragged at once
    eventSystem.PointerMove({600, 700});  // off the panel: still its drag
    eventSystem.PointerMove({250, 202});
    eventSystem.PointerUp({250, 202});  // back over it: clicked, since the panel took its own drag
    EXPECT_EQ(What(), (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag", "Panel drag",
                                                "Panel drag", "Panel up", "Panel click", "Panel end"}));
    EXPECT_EQ(log[2].delta, glm::vec2(5, 0));
    EXPECT_EQ(log[4].delta, glm::vec2(-350, -498));
    EXPECT_EQ(log[3].position, glm::vec2(600, 700));
    for (const Draggable::Heard& heard : log) {
        SCOPED_TRACE(heard.what);
        EXPECT_EQ(heard.pressPosition, glm::vec2(200, 200));
        EXPECT_EQ(heard.dragging, heard.what != "Panel down");
    }
}

TEST_F(DragTest, TheThresholdIsAnEventSystemSetting) {
    struct Case {
        float threshold, moved;
        bool drags;
    };
    const std::vector<Case> cases{
        {10, 9.9f, false}, {10, 10, true}, {3, 4, true}, {0, 0.5f, true}, {-5, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " moved " << c.moved);
        log.clear();
        eventSystem.dragThreshold = c.threshold;
        eventSystem.PointerDown({200, 200});
        eventSystem.PointerMove({200, 200 + c.moved});
        eventSystem.PointerUp({200, 200 + c.moved});
        EXPECT_EQ(What().back() == "Panel end", c.drags);
    }
}

TEST_F(DragTest, DraggingThePanelFromAButtonOnItCancelsTheButtonsClick) {
    eventSystem.PointerDown({50, 50});
    eventSystem.PointerMove({80, 50});
    eventSystem.PointerUp({80, 50});  // released over the button it went down on
    EXPECT_EQ(clicks, 0);
    // Down and up are the panel's: the button has neither, they go on up to its parent.
    EXPECT_EQ(What(),
              (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag", "Panel up", "Panel end"}));

    eventSystem.PointerDown({50, 50});
    eventSystem.PointerMove({55, 50});  // under the threshold: still a press of the button
    eventSystem.PointerUp({55, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DragTest, ADragReleasedAwayFromItsObjectDoesNotClickIt) {
    eventSystem.PointerDown({200, 200});
    eventSystem.PointerMove({700, 700});
    eventSystem.PointerUp({700, 700});
    EXPECT_EQ(What(),
              (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag", "Panel up", "Panel end"}));
}

TEST_F(DragTest, ADragWhoseObjectIsDestroyedJustStops) {
    eventSystem.PointerDown({200, 200});
    eventSystem.PointerMove({230, 200});
    engine.GetWorld().DestroyImmediate(panel.GetGameObject());
    eventSystem.PointerMove({260, 200});
    eventSystem.PointerUp({260, 200});
    EXPECT_EQ(What(), (std::vector<std::string>{"Panel down", "Panel begin", "Panel drag"}));
}

TEST_F(DragTest, MovesReachTheMoveHandlerUnderThePointerWithTheirDelta) {
    auto& moves = button.GetGameObject().AddComponent<MoveListener>();
    eventSystem.PointerMove({10, 10});  // the first event has no movement before it
    eventSystem.PointerMove({20, 15});
    eventSystem.PointerMove({300, 300});  // over the panel alone
    eventSystem.PointerDown({30, 30});    // a press moves the pointer without a move event
    eventSystem.PointerMove({32, 30});
    EXPECT_EQ(moves.deltas, (std::vector<glm::vec2>{{0, 0}, {10, 5}, {2, 0}}));
}

}  // namespace
