/*
 * Asks which graphic lies on top at a screen point and compares its name, with an empty name
 * meaning that nothing was hit. The tests cover drawing order within and between canvases, the
 * switches that take a graphic out of the search, and canvases that are inactive or destroyed.
 */
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;

class GraphicRaycasterTest : public UiFixture {};

TEST_F(GraphicRaycasterTest, TheTopMostGraphicComesFirst) {
    // Panel covers 0 to 400 on both axes, Back 0 to 200 and Front 100 to 300. So (150,150) lies in
    // all three, (50,50) in Back and Panel, and (350,50) in Panel alone.
    ui::RectTransform& panel = Element("Panel", canvas, {0, 0}, {400, 400});
    panel.GetGameObject().AddComponent<ui::Image>();
    ImageAt("Back", panel, {0, 0}, {200, 200});
    ImageAt("Front", panel, {100, 100}, {200, 200});

    EXPECT_EQ(TopAt({150, 150}), "Front");  // later siblings are drawn over earlier ones
    EXPECT_EQ(TopAt({50, 50}), "Back");
    EXPECT_EQ(TopAt({350, 50}), "Panel");
    EXPECT_EQ(TopAt({500, 500}), "");

    // A canvas with a higher sort order is on top though it was made later and lies deeper.
    ui::Canvas& overlay = MakeCanvas("Overlay", 5);
    ImageAt("Popup", Element("Frame", overlay), {140, 140}, {20, 20});
    EXPECT_EQ(TopAt({150, 150}), "Popup");
    // Changing the order on a live canvas is enough; the next query already ranks it below the
    // base canvas.
    overlay.sortingOrder = -1;
    EXPECT_EQ(TopAt({150, 150}), "Front");
}

TEST_F(GraphicRaycasterTest, SkipsWhatCannotCatchThePointer) {
    ImageAt("Below", canvas);
    ui::Image& above = ImageAt("Above", canvas);
    ASSERT_EQ(TopAt({50, 50}), "Above");

    // Each switch is turned back on before the next one is tried, so every check shows the effect
    // of one switch alone.
    above.SetRaycastTarget(false);
    EXPECT_EQ(TopAt({50, 50}), "Below");
    above.SetRaycastTarget(true);

    above.GetGameObject().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt({50, 50}), "Below");
    above.GetGameObject().GetComponent<ui::CanvasGroup>()->SetBlocksRaycasts(true);

    above.SetEnabled(false);
    EXPECT_EQ(TopAt({50, 50}), "Below");
    above.SetEnabled(true);

    above.GetGameObject().SetActive(false);
    EXPECT_EQ(TopAt({50, 50}), "Below");

    // Above is still inactive, so Below was the last catcher left; a group on the canvas takes
    // that one out as well.
    canvas.GetGameObject().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);  // over everything
    EXPECT_EQ(TopAt({50, 50}), "");
}

TEST_F(GraphicRaycasterTest, AFullyTransparentTargetStillCatchesThePointer) {
    ImageAt("Below", canvas);
    ui::Image& veil = ImageAt("Veil", canvas);
    // Both the colour's alpha and the group's alpha are zero, so neither kind of invisibility lets
    // the pointer through.
    veil.SetColor({0, 0, 0, 0});
    veil.GetGameObject().AddComponent<ui::CanvasGroup>().SetAlpha(0.0f);
    EXPECT_EQ(TopAt({50, 50}), "Veil");
}

TEST_F(GraphicRaycasterTest, AGoneCanvasAnswersNoMore) {
    ImageAt("Image", canvas);
    canvas.GetGameObject().SetActive(false);
    EXPECT_EQ(TopAt({50, 50}), "");
    canvas.GetGameObject().SetActive(true);
    EXPECT_EQ(TopAt({50, 50}), "Image");
    // Reactivating brought the canvas back, but this is final: the canvas reference must not be
    // used after it.
    engine.GetWorld().DestroyImmediate(canvas.GetGameObject());
    EXPECT_EQ(TopAt({50, 50}), "");
}

}  // namespace
