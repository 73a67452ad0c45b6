/*
 * Bakes a font's glyphs into one square coverage image at a fixed pixel size, then measures and
 * places text with them. Load reads the file, packs fixed ranges of characters and stores their
 * metrics in Baked. LineWidth and Layout look each decoded character up there and scale the baked
 * metrics by the wanted size over the baked size, so one atlas serves every size. Neither changes
 * the atlas.
 */
#include "engine/render/FontAtlas.h"

#include <array>
#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/core/Utf8.h"

namespace engine::render {
namespace {

struct Range {
    char32_t first;
    int count;
};
// First code and count, so the ranges cover 0x20-0x7E, 0xA0-0xFF, 0x400-0x4FF and 0x2010-0x2027.
// '?' must stay covered, as it stands in for characters outside them.
constexpr std::array<Range, 4> kRanges{{{0x20, 95}, {0xA0, 96}, {0x400, 256}, {0x2010, 24}}};

}  // namespace

// Glyph i of range r is the character kRanges[r].first + i, so 'A' (0x41) is chars[0][33]. Load
// must size the vectors before Find is used, since Find indexes them unchecked.
struct FontAtlas::Baked {
    std::array<std::vector<stbtt_packedchar>, kRanges.size()> chars;
    float ascent = 0.0f;  // at the baked size, pixels
    float lineHeight = 0.0f;

    const stbtt_packedchar* Find(char32_t code) const {
        for (std::size_t range = 0; range < kRanges.size(); ++range) {
            const char32_t offset = code - kRanges[range].first;
            if (code >= kRanges[range].first && offset < static_cast<char32_t>(kRanges[range].count))
                return &chars[range][offset];
        }
        // A character outside the ranges is drawn as '?'. The test for '?' itself stops the
        // recursion should no range hold it.
        return code == U'?' ? nullptr : Find(U'?');
    }
};

FontAtlas::FontAtlas()
    : _coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize), _baked(std::make_unique<Baked>()) {}
// Defined here, where Baked is complete, because unique_ptr needs the full type to delete it.
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // `info` points into `bytes`, so the bytes must live until the metrics are read below. The
    // atlas keeps none of the font data.
    stbtt_fontinfo info;
    if (bytes.empty() || stbtt_GetFontOffsetForIndex(bytes.data(), 0) < 0 ||
        !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        error = "cannot read the font '" + file.string() + "'";
        return nullptr;
    }
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows. The one pixel of padding keeps neighbouring glyphs from
    // bleeding into each other when the texture is filtered.
    if (!stbtt_PackBegin(&pack, atlas->_coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        error = "cannot start packing the font";
        return nullptr;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::array<stbtt_pack_range, kRanges.size()> ranges{};
    for (std::size_t range = 0; range < kRanges.size(); ++range) {
        // Sized before its address is taken: the packer writes the glyph data through that
        // pointer, so the vector must not grow afterwards.
        atlas->_baked->chars[range].resize(static_cast<std::size_t>(kRanges[range].count));
        ranges[range].font_size = static_cast<float>(kBakedPixels);
        ranges[range].first_unicode_codepoint_in_range = static_cast<int>(kRanges[range].first);
        ranges[range].num_chars = kRanges[range].count;
        ranges[range].chardata_for_range = atlas->_baked->chars[range].data();
    }
    const int packed =
        stbtt_PackFontRanges(&pack, bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    // Ends the packing before the result is tested, so its working memory is released on failure
    // too.
    stbtt_PackEnd(&pack);
    if (!packed) {
        error = "the font does not fit its atlas";
        return nullptr;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(kBakedPixels));
    atlas->_baked->ascent = static_cast<float>(ascent) * scale;
    // Descent is normally negative in font units, so subtracting it adds to the height. With
    // ascent 1500, descent -500, gap 100 and a baked size of 40, the scale is 0.02, the ascent 30
    // and the line height 42.
    atlas->_baked->lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;
    return atlas;
}

float FontAtlas::LineWidth(std::string_view utf8, float pixels) const {
    float width = 0.0f;
    // Adds up advances at the baked size and scales once at the end. The text is measured as a
    // single line, without wrapping.
    for (const char32_t code : DecodeUtf8(utf8)) {
        if (const stbtt_packedchar* glyph = _baked->Find(code))
            width += glyph->xadvance;
    }
    return width * pixels / static_cast<float>(kBakedPixels);
}

std::vector<GlyphQuad> FontAtlas::Layout(std::string_view utf8, float pixels, glm::vec2 boxMin,
                                         glm::vec2 boxSize, glm::vec2 align) const {
    const float scale = pixels / static_cast<float>(kBakedPixels);
    // Lines by explicit breaks, then by words that pass the box's width.
    std::vector<std::vector<char32_t>> lines(1);
    std::vector<char32_t> word;
    float lineWidth = 0.0f;
    float wordWidth = 0.0f;
    const auto advance = [&](char32_t code) {
        const stbtt_packedchar* glyph = _baked->Find(code);
        return glyph ? glyph->xadvance * scale : 0.0f;
    };
    const auto flushWord = [&] {
        // With a box of 100, a line of 70 and a word of 40 start a new line, since 110 is too
        // wide. The test for an empty line lets a word wider than the box stand alone and
        // overflow, as words are not split.
        if (!lines.back().empty() && lineWidth + wordWidth > boxSize.x) {
            // Spaces left at a wrap are dropped so that they do not shift a centred or
            // right-aligned line.
            while (!lines.back().empty() && lines.back().back() == U' ')
                lines.back().pop_back();
            lines.emplace_back();
            lineWidth = 0.0f;
        }
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        lineWidth += wordWidth;
        word.clear();
        wordWidth = 0.0f;
    };
    for (const char32_t code : DecodeUtf8(utf8)) {
        if (code == U'\n') {
            flushWord();
            lines.emplace_back();
            lineWidth = 0.0f;
            continue;
        }
        // A space joins the word before it and then ends that word, so it stays on the same line
        // as the word.
        word.push_back(code);
        wordWidth += advance(code);
        if (code == U' ')
            flushWord();
    }
    // The last word has no space or break after it to flush it.
    flushWord();

    const float lineHeight = _baked->lineHeight * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Baseline of the first line, in y-up pixels: the block's top less the ascent.
    const float blockBottom = boxMin.y + (boxSize.y - blockHeight) * align.y;
    // Two lines of 20 in a box of 100 from y = 0 with align.y 0.5 take up 30 to 70. An ascent of
    // 15 puts the first baseline at 55 and the next at 35.
    float baseline = blockBottom + blockHeight - _baked->ascent * scale;
    std::vector<GlyphQuad> quads;
    const float atlas = static_cast<float>(kAtlasSize);
    for (const std::vector<char32_t>& line : lines) {
        // Measured again from the final characters, since a wrap may have removed spaces. Align 0
        // puts the line at the left edge, 0.5 in the middle and 1 at the right.
        float width = 0.0f;
        for (const char32_t code : line)
            width += advance(code);
        float x = boxMin.x + (boxSize.x - width) * align.x;
        for (const char32_t code : line) {
            // The quad's corners run from bottom left to top right, but the texture rows run
            // downwards, so y0 belongs to the quad's upper edge and y1 to its lower one.
            const stbtt_packedchar* glyph = _baked->Find(code);
            if (!glyph)
                continue;
            // Packed offsets are y down from the baseline.
            quads.push_back(
                GlyphQuad{{x + glyph->xoff * scale, baseline - glyph->yoff2 * scale},
                          {x + glyph->xoff2 * scale, baseline - glyph->yoff * scale},
                          {static_cast<float>(glyph->x0) / atlas, static_cast<float>(glyph->y0) / atlas},
                          {static_cast<float>(glyph->x1) / atlas, static_cast<float>(glyph->y1) / atlas}});
            x += glyph->xadvance * scale;
        }
        baseline -= lineHeight;
    }
    return quads;
}

}  // namespace engine::render
