/*
 * Turns bytes into Base64 text and back through OpenSSL's block functions. Encoding sizes its
 * buffer for OpenSSL's output and then trims it. Decoding first passes the text through a strict
 * check, and only then lets OpenSSL convert it and cuts off the bytes that stand for padding.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace engine::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// OpenSSL decodes the characters; what it leaves unchecked (padding in the middle, non-zero unused
// bits, whitespace it skips) is checked here first.
bool IsCanonical(std::string_view text) {
    if (text.size() % 4 != 0)
        return false;
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const std::string_view data = text.substr(0, text.size() - padding);
    if (!std::all_of(data.begin(), data.end(),
                     [](char c) { return kAlphabet.find(c) != std::string_view::npos; }))
        return false;
    if (padding == 0)
        return true;
    // Reached only with padding, so at least four characters exist and data is not empty. "QQ=="
    // passes, as Q is 16 and its low four bits are zero; "QR==" fails, as R is 17.
    const auto last = kAlphabet.find(data.back());
    return (last & (padding == 2 ? 0x0f : 0x03)) == 0;
}

}  // namespace

std::string Base64Encode(const Bytes& bytes) {
    // The extra byte holds the NUL that OpenSSL writes after the text; the resize below drops it.
    // Five bytes need 8 + 1.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (!IsCanonical(text))
        return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0)
        return std::nullopt;
    // OpenSSL writes the padding as zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace engine::crypto
