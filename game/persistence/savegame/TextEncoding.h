#pragma once

#include <string>
#include <string_view>

namespace Utils::SaveGame {

// How the save-game store turns text into bytes: UTF-8, with or without its byte-order mark first.
// Reading skips a leading mark whichever way the text was written.
class TextEncoding {
public:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    static TextEncoding Utf8(bool byteOrderMark) { return TextEncoding(byteOrderMark); }

    bool WritesByteOrderMark() const { return _byteOrderMark; }

    std::string Encode(std::string_view text) const {
        std::string bytes(_byteOrderMark ? ByteOrderMark : std::string_view{});
        bytes += text;
        return bytes;
    }

    static std::string_view Decode(std::string_view bytes) {
        return bytes.starts_with(ByteOrderMark) ? bytes.substr(ByteOrderMark.size()) : bytes;
    }

private:
    explicit TextEncoding(bool byteOrderMark) : _byteOrderMark(byteOrderMark) {}

    bool _byteOrderMark;
};

}  // namespace Utils::SaveGame
