// The bound that lets the handler refuse a prompt without tokenizing it: no token
// stands for more than max_token_bytes bytes of text, so a text of n bytes takes
// at least n / max_token_bytes tokens. Checked against the real tokenizer on texts
// chosen to pack as many bytes into a token as the vocabulary allows.
#include "model/model_instance.h"
#include "note/completion.h"
#include "support/note_model.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <random>

namespace quillmere {
namespace {

std::string repeat(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

const std::string BLANK_MARK = "\xe2\x96\x81";  // "▁", how the vocabulary writes a blank

TEST(TokenBound, NoTextTakesFewerTokensThanItsBytesOverTheLongestToken) {
    testing::TempDir dir;
    // The note model, and one whose longest tokens are runs of blank marks: typed
    // as text, a mark is three bytes where its token's piece reads one blank.
    TinyGgufOptions marks = note_model_options(dir.path() / "marks.gguf");
    marks.words.push_back(repeat(BLANK_MARK, 12));
    const TinyGguf models[] = {write_note_model(dir.path() / "note.gguf"), write_tiny_gguf(marks)};
    init_inference_library();
    for (const TinyGguf& written : models) {
        SCOPED_TRACE(written.path.filename().string());
        const auto instance = create_model_instance(written.path.string(), Layers::None);
        const llama_vocab* vocab = llama_model_get_vocab(instance->model.get());
        const std::size_t longest = instance->max_token_bytes;
        ASSERT_EQ(longest, max_token_bytes(vocab));

        // The longest token's own text.
        std::string longest_text;
        for (llama_token token = 0; token < llama_vocab_n_tokens(vocab); ++token) {
            const std::string text = llama_vocab_get_text(vocab, token);
            if (text.size() > longest_text.size()) longest_text = text;
        }
        ASSERT_EQ(longest_text.size(), longest);

        std::mt19937 random(7);
        std::string mixed;
        const std::string alphabet[] = {"a", " ", "\n", "[", "\xc3\xa9", "\xe2\x80\x94", "\xf0\x9f\x98\x80", BLANK_MARK,
                                        "<start_of_turn>", "clinician", " assessment"};
        for (int i = 0; i < 20000; ++i) mixed += alphabet[random() % std::size(alphabet)];
        const struct {
            const char* name;
            std::string text;
        } cases[] = {
            {"the longest token, over and over", repeat(longest_text, 500)},
            {"control tokens", repeat("<start_of_turn>", 500)},
            {"a run of brackets", std::string(20000, '[')},
            {"a run of blanks", std::string(20000, ' ')},
            {"the blank mark typed as text", repeat(BLANK_MARK, 5000)},
            {"characters the vocabulary does not know", repeat("\xf0\x9f\x98\x80\xe4\xb8\xad", 3000)},
            {"words of the prompt", repeat(" clinician assessment PLAN:", 2000)},
            {"a random mixture", mixed},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::size_t tokens = tokenize_prompt(vocab, c.text).size();
            EXPECT_GE(tokens * longest, c.text.size()) << tokens << " tokens for " << c.text.size() << " bytes";
        }
    }
}

}  // namespace
}  // namespace quillmere
