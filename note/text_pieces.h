// Turning generated tokens into the text pieces of token events: whole UTF-8
// characters only (the start of an incomplete character is held back until it
// completes), no text for control tokens, and nothing from inside a thought
// channel (`<|channel>` … `<channel|>`). Not thread-safe: one per completion.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// The markers that open and close a thought channel.
constexpr std::string_view THOUGHT_OPEN = "<|channel>";
constexpr std::string_view THOUGHT_CLOSE = "<channel|>";

class TextPieces {
public:
    // A control token or a thought-channel marker, given by its text (such as
    // "<|channel>"; a family may store its markers as tokens that show as text).
    std::string control(std::string_view marker);
    // An ordinary token's text.
    std::string text(std::string_view piece);
    // What is still held back when the completion ends, as it is.
    std::string finish();
    // Whether a thought channel is open: what comes now is hidden.
    bool in_thought() const { return in_thought_; }

private:
    std::string held_;
    bool in_thought_ = false;
};

}  // namespace quillmere
