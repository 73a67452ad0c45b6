/*
 * Builds a small tree of rectangles whose probes write down their names when asked for a layout,
 * and compares the recorded order. It covers the immediate rebuild, the deferred one that waits
 * for the layout pass, and a rectangle destroyed while it waits.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using ui::LayoutRebuilder;

// Notes each layout it is asked for.
class LayoutProbe final : public engine::Component, public ui::ILayoutController {
public:
    // Keeps a reference to the caller's vector, so all probes of a test share one list and their
    // relative order can be seen.
    explicit LayoutProbe(std::vector<std::string>& calls) : _calls(calls) {}
    void SetLayout() override { _calls.push_back(GetGameObject().Name()); }

private:
    std::vector<std::string>& _calls;
};

class LayoutRebuilderTest : public UiFixture {
protected:
    ui::RectTransform& Probed(const std::string& name, engine::Component& parent) {
        ui::RectTransform& rect = Element(name, parent);
        rect.GetGameObject().AddComponent<LayoutProbe>(calls);
        return rect;
    }
    std::vector<std::string> calls;
};

TEST_F(LayoutRebuilderTest, ARebuildAsksTheControllersBelowParentsFirstAtOnceOrAtTheLayoutPass) {
    // The tree is Panel > List > Row, with the inactive Hidden also under Panel and Beside next to
    // it. Hidden is skipped for being inactive and Beside for lying outside the rebuilt branch.
    ui::RectTransform& panel = Probed("Panel", canvas);
    Probed("Row", Probed("List", panel));
    Probed("Hidden", panel).GetGameObject().SetActive(false);
    Probed("Beside", canvas);

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_EQ(calls, (std::vector<std::string>{"Panel", "List", "Row"}));

    calls.clear();
    // Marking only queues the rectangle; the work happens in RunPending, which also empties the
    // queue.
    LayoutRebuilder::MarkLayoutForRebuild(panel);
    LayoutRebuilder::MarkLayoutForRebuild(panel);
    EXPECT_TRUE(calls.empty());
    LayoutRebuilder::RunPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"Panel", "List", "Row"})) << "marked twice, rebuilt once";
    EXPECT_FALSE(LayoutRebuilder::HasPending());

    calls.clear();
    LayoutRebuilder::MarkLayoutForRebuild(panel);
    // The rectangle is destroyed while still queued, so the pass must notice that rather than
    // follow a dead reference.
    engine.GetWorld().DestroyImmediate(panel.GetGameObject());
    LayoutRebuilder::RunPending();
    EXPECT_TRUE(calls.empty()) << "a rectangle gone by the pass is left out";
}

}  // namespace
}  // namespace ui_test
