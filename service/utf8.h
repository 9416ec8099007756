// UTF-8 decoding shared by the JSON writer, the diagnostics report, the DOCX
// writer and the attachment's file name.
//
// Threading: pure function; any thread.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace quillmere {

// Decodes the UTF-8 sequence that starts at text[at]: its code point and its
// length in bytes, or a length of 0 when the bytes there are not valid UTF-8
// (a stray or truncated sequence, an overlong form, a surrogate, or a value above
// U+10FFFF). `at` must be less than text.size().
std::pair<char32_t, std::size_t> decode_utf8(std::string_view text, std::size_t at);

}  // namespace quillmere
