// Text pieces of token events: whole characters, control tokens, thought channels.
#include "note/text_pieces.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {
namespace {

// One step of a completion: a control marker, or a text piece.
struct Step {
    // Chooses the call the text goes to: control() when true, text() when false. A marker spelled
    // out in an ordinary text step would therefore take the text() path.
    bool control;
    std::string text;
};

TEST(TextPieces, HandsOverWholeCharactersAndHidesThoughts) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> pieces;  // one per step, then what finish() returns
    };
    // Both constants are cut by bytes, not characters: dash.substr(0, 1) is the lone byte E2,
    // which is not valid text until 80 and 94 follow.
    const std::string dash = "\u2014";  // E2 80 94
    const std::string emoji = "\U0001F600";  // F0 9F 98 80
    const Case cases[] = {
        {"plain text", {{false, "SUBJECTIVE:"}, {false, "\n"}}, {"SUBJECTIVE:", "\n", ""}},
        {"a character split over three tokens", {{false, "a" + dash.substr(0, 1)}, {false, dash.substr(1, 1)}, {false, dash.substr(2) + "b"}},
         {"a", "", dash + "b", ""}},
        {"a four-byte character split in two", {{false, emoji.substr(0, 2)}, {false, emoji.substr(2)}}, {"", emoji, ""}},
        {"an incomplete character at the end is handed over as it is", {{false, "x" + dash.substr(0, 2)}}, {"x", dash.substr(0, 2)}},
        {"control tokens carry no text", {{true, "<start_of_turn>"}, {false, "ok"}}, {"", "ok", ""}},
        {"a thought channel is never shown", {{false, "A"}, {true, "<|channel>"}, {false, "thinking"}, {true, "<channel|>"}, {false, "B"}},
         {"A", "", "", "", "B", ""}},
        {"an unclosed thought channel hides the rest", {{true, "<|channel>"}, {false, "thought"}}, {"", "", ""}},
        {"spaces and line breaks are pieces like any other", {{false, "  "}, {false, "\n\n"}}, {"  ", "\n\n", ""}},
    };
    for (const Case& c : cases) {
        // A new object for each case, because held-back bytes and an open thought channel carry
        // over from call to call.
        TextPieces pieces;
        std::vector<std::string> got;
        // Empty returns are kept too, so a case pins the step at which text comes out: "a" + E2,
        // then 80, then 94 + "b" must give "a", "" and the dash with "b".
        for (const Step& step : c.steps) got.push_back(step.control ? pieces.control(step.text) : pieces.text(step.text));
        got.push_back(pieces.finish());
        EXPECT_EQ(got, c.pieces) << c.name;
    }
}

}  // namespace
}  // namespace quillmere
