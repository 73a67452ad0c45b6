#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::render {

// One glyph to draw: a screen rectangle (pixels, y up) and its place in the atlas (0 to 1, v down).
struct GlyphQuad {
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
};

// A font baked once into a one-channel coverage atlas: Latin, Latin-1, Cyrillic and common
// punctuation. Characters outside those ranges are drawn as '?'.
class FontAtlas {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kBakedPixels = 48;
    static constexpr int kAtlasSize = 1024;

    // Null, with the reason, when the file cannot be read or is no font.
    static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& file, std::string& error);
    ~FontAtlas();

    const std::vector<std::uint8_t>& Coverage() const { return _coverage; }

    // The text laid out in the box: words wrapped to its width (a word longer than a line stays
    // whole), explicit line breaks kept. `align` places each line across (0 left, 0.5 centred, 1
    // right) and the block up and down (0 at the bottom, 1 at the top).
    std::vector<GlyphQuad> Layout(std::string_view utf8, float pixels, glm::vec2 boxMin, glm::vec2 boxSize,
                                  glm::vec2 align = glm::vec2(0.5f)) const;
    // The width of one line of text at the size, in pixels.
    float LineWidth(std::string_view utf8, float pixels) const;

private:
    struct Baked;
    FontAtlas();

    std::vector<std::uint8_t> _coverage;
    std::unique_ptr<Baked> _baked;
};

}  // namespace engine::render
