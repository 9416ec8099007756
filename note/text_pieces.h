// Turning generated tokens into the text pieces of token events: whole UTF-8
// characters only (the start of an incomplete character is held back until it
// completes), no text for control tokens, and nothing from inside a thought
// channel (`<|channel>` … `<channel|>`). Not thread-safe: one per completion.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

class TextPieces {
public:
    // A control token, given by its marker text (such as "<|channel>").
    std::string control(std::string_view marker);
    // An ordinary token's text.
    std::string text(std::string_view piece);
    // What is still held back when the completion ends, as it is.
    std::string finish();

private:
    std::string held_;
    bool in_thought_ = false;
};

}  // namespace quillmere
