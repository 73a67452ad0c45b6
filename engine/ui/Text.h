#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A line or block of text drawn in the rectangle, in the graphic's colour.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }

    static void Describe(data::Fields<Text>& fields) {
        DescribeGraphic(fields);
        fields.Add("text", &Text::_text).Add("fontSize", &Text::_fontSize);
    }

private:
    std::string _text;
    int _fontSize = 14;
};

}  // namespace engine::ui
