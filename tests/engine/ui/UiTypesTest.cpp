/*
 * Checks that the engine's registry knows the interface components by name and fills their fields
 * from JSON. Each test goes through Load, which looks the type up, adds it to a new element on the
 * canvas and reads the fields, expecting no read errors. The test then casts the result to its
 * concrete type and compares what the getters return.
 */
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using ui_test::UiFixture;
namespace ui = engine::ui;
namespace data = engine::data;

class UiTypesTest : public UiFixture {
protected:
    data::TypeRegistry types;
    UiTypesTest() { engine::RegisterEngineTypes(types); }

    // Adds the named type to a new object and reads `fields` into it, as a scene file would.
    engine::Component& Load(const std::string& type, const nlohmann::json& fields) {
        // The lookup goes by the same text that names the element, so a failed expectation can
        // print which type it was.
        const data::ComponentType* registered = types.FindComponent(type);
        EXPECT_NE(registered, nullptr) << type;
        engine::Component& component = registered->add(Element(type, canvas).GetGameObject());
        data::ReadContext context("test.json", nullptr, types);
        // The component is held here only as its base type; self supplies the object that the
        // field list reads into.
        registered->fields.ReadAll(registered->self(component), fields, context);
        EXPECT_EQ(context.Errors(), 0) << type;
        return component;
    }
};

TEST_F(UiTypesTest, SceneFilesNameTheInterfaceTypesAndTheirFields) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object; {0,
    // 60} stays an array. The cast to a reference throws on a wrong type, which fails the test.
    auto& rect = dynamic_cast<ui::RectTransform&>(
        Load("RectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"sizeDelta", {0, 60}}}));
    EXPECT_EQ(rect.anchorMax, glm::vec2(1, 0));
    auto& text = dynamic_cast<ui::Text&>(Load(
        "Text", {{"text", "Hello"}, {"fontSize", 32}, {"color", {1, 0, 0, 1}}, {"raycastTarget", false}}));
    EXPECT_EQ(text.GetText(), "Hello");
    EXPECT_EQ(text.FontSize(), 32);
    EXPECT_EQ(text.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(text.RaycastTarget());
    auto& group =
        dynamic_cast<ui::CanvasGroup&>(Load("CanvasGroup", {{"alpha", 0.5}, {"interactable", false}}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(dynamic_cast<ui::Button&>(Load("Button", {{"interactable", false}})).Interactable());
    auto& image = dynamic_cast<ui::Image&>(Load("Image", {{"sprite", "UI/Panel"}, {"fillAmount", 0.25}}));
    EXPECT_EQ(image.Sprite(), "UI/Panel");
    // For these three names only the registration is checked; nothing is loaded.
    for (const char* other : {"Canvas", "GraphicRaycaster", "EventSystem"})
        EXPECT_NE(types.FindComponent(other), nullptr) << other;
}

TEST_F(UiTypesTest, TheControlsReadTheirSettingsAndKeepThemInRange) {
    // Members are read in any order: a value past a range read later is still kept inside it.
    auto& slider = dynamic_cast<ui::Slider&>(
        Load("Slider", {{"value", 7}, {"minValue", 0}, {"maxValue", 4}, {"wholeNumbers", true}}));
    // The value 7 lies past the range 0 to 4, so it ends at 4.
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    EXPECT_TRUE(slider.WholeNumbers());
    EXPECT_TRUE(dynamic_cast<ui::Toggle&>(Load("Toggle", {{"isOn", true}})).IsOn());
    auto& dropdown =
        dynamic_cast<ui::Dropdown&>(Load("Dropdown", {{"options", {"Low", "High"}}, {"value", 3}}));
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"Low", "High"}));
    // Two options leave 0 and 1 as indexes, so the 3 asked for ends at the last one, 1.
    EXPECT_EQ(dropdown.Value(), 1);
    auto& raw = dynamic_cast<ui::RawImage&>(
        Load("RawImage", {{"texture", "UI/Stripes"}, {"uvRect", {0.5, 0, 2, 1}}}));
    EXPECT_EQ(raw.Texture(), "UI/Stripes");
    // The four numbers are read in order: 0.5 and 0 make the first pair, 2 and 1 the second.
    EXPECT_EQ(raw.UvRect(), (ui::Rect{{0.5f, 0}, {2, 1}}));
    EXPECT_FLOAT_EQ(dynamic_cast<ui::EventSystem&>(Load("EventSystem", {{"dragThreshold", 4}})).dragThreshold,
                    4);
    EXPECT_NE(types.FindComponent("SafeArea"), nullptr);
}

}  // namespace
