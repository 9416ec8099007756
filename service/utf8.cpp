// UTF-8 decoding; see utf8.h. Pure; any thread.
#include "service/utf8.h"

namespace quillmere {

// Takes the length, the first payload bits and the smallest allowed code point from the lead byte,
// then shifts in six bits per continuation byte: E2 80 94 goes 0x2, 0x80, 0x2014.
std::pair<char32_t, std::size_t> decode_utf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return {0, 0};
    }
    // Must come before the loop, which reads text[at + k] unchecked.
    if (length > text.size() - at) {
        return {0, 0};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Some bad forms pass the lead byte test: E0 80 AF yields 0x2F, below 0x800, and F4 90 80 80
    // yields 0x110000.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {code, length};
}

}  // namespace quillmere
