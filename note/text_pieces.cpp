// Text pieces of token events; see text_pieces.h.
#include "note/text_pieces.h"

#include <utility>

namespace quillmere {
namespace {

// How many bytes at the end of `text` begin a UTF-8 character that is not complete yet.
std::size_t incomplete_tail(const std::string& text) {
    const std::size_t n = text.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto byte = static_cast<unsigned char>(text[n - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        std::size_t length = 1;
        if ((byte & 0xE0) == 0xC0) length = 2;
        else if ((byte & 0xF0) == 0xE0) length = 3;
        else if ((byte & 0xF8) == 0xF0) length = 4;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

std::string TextPieces::control(std::string_view marker) {
    if (marker == THOUGHT_OPEN) in_thought_ = true;
    if (marker == THOUGHT_CLOSE) in_thought_ = false;
    return {};
}

std::string TextPieces::text(std::string_view piece) {
    if (in_thought_) return {};
    std::string text = held_ + std::string(piece);
    const std::size_t tail = incomplete_tail(text);
    held_ = text.substr(text.size() - tail);
    text.resize(text.size() - tail);
    return text;
}

std::string TextPieces::finish() { return std::exchange(held_, std::string()); }

}  // namespace quillmere
