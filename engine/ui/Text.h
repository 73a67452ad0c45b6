#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Where a text's lines sit in its rectangle: across (left, centre, right) and up and down (upper,
// middle, lower). Scene data names them "UpperLeft" ... "LowerRight".
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of the free room: x 0 left to 1 right, y 0 bottom to 1 top.
glm::vec2 AnchorFractions(TextAnchor anchor);

// A line or block of text drawn in the rectangle, in the graphic's colour, wrapped at words to its
// width and placed by its alignment.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    static void Describe(data::Fields<Text>& fields) {
        DescribeGraphic(fields);
        fields.Add("text", &Text::_text)
            .Add("fontSize", &Text::_fontSize)
            .Add("alignment", &Text::_alignment);
    }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine::ui
