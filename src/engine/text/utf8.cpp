/*
 * Converts between UTF-8 bytes and code points, one character at a time. Malformed input raises no
 * error when decoding: a byte that starts no complete sequence becomes U+FFFD.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::u32string codes;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte and 2 to 4
        // for a lead byte.
        const size_t length = std::countl_one(lead);
        const bool sound = length >= 2 && length <= 4 && length <= text.size() &&
                           std::ranges::all_of(text.substr(1, length - 1), continues);
        if (!sound) {
            codes += length == 0 ? lead : kReplacement;
            // Only one byte is dropped, so decoding resumes at the very next one.
            text.remove_prefix(1);
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        for (char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
        codes += code;
        text.remove_prefix(length);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // For two trailing bytes 0xFF80 >> 2 is 0x3FE0, and the cast keeps its low byte 0xE0.
        // U+20AC becomes E2 82 AC.
        const int leadBits = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(leadBits | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace engine
