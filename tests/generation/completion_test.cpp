// The completion engine on tiny random models: the chat layout, prompt reuse
// that gives exactly the tokens of a fresh context, the context limit, and the
// note's sampler against llama.cpp's chain.
#include "model/model_instance.h"
#include "note/chat_layout.h"
#include "note/completion.h"
#include "note/nucleus_sampler.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "support/program.h"
#include "support/note_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace quillmere {
namespace {

using testing::TempDir;

// Shared by all the completions below, so the prompts given to one instance begin alike and leave
// a prefix to reuse.
const std::string SYSTEM(SYSTEM_PROMPT);

TEST(ChatLayout, TurnMarkerTemplatesAreLaidOutAsTheirTemplateRendersThem) {
    // A "\n" here puts a real line break into the template, while "\\n" leaves the two-character
    // escape for the template's own string literal. The template opens with bos_token, yet the
    // expected text has none; both contents come out trimmed.
    const std::string plain = "{{ bos_token }}{% for m in messages %}<|turn>{{ m.role }}\n{{ m.content | trim }}<turn|>\n{% endfor %}"
                              "{% if add_generation_prompt %}{{ '<|turn>model\\n' }}{% endif %}";
    EXPECT_EQ(lay_out_chat_with_template(plain.c_str(), "  Be brief.\n", "\nNotes here\n"),
              "<|turn>system\nBe brief.<turn|>\n<|turn>user\nNotes here<turn|>\n<|turn>model\n");
    // The added block renders when enable_thinking is not set, so the expected text opens a
    // thought channel after the model turn and closes it at once.
    const std::string closing = plain + "{% if not enable_thinking %}{{ '<|channel>thought\\n<channel|>' }}{% endif %}";
    EXPECT_EQ(lay_out_chat_with_template(closing.c_str(), "S", "U"),
              "<|turn>system\nS<turn|>\n<|turn>user\nU<turn|>\n<|turn>model\n<|channel>thought\n<channel|>");
    EXPECT_EQ(lay_out_chat_with_template(GEMMA4_CHAT_TEMPLATE, " S\n", "U"),
              "<|turn>system\nS<turn|>\n<|turn>user\nU<turn|>\n<|turn>model\n<|channel>thought\n<channel|>");
}

TEST(ChatLayout, OtherTemplatesGoThroughLlamaCpp) {
    const std::string text = lay_out_chat_with_template(GEMMA_CHAT_TEMPLATE, "System rules.", "The notes.");
    // Only the opening user turn, the order of the two texts and the open model turn at the end
    // are checked, not the exact text between them.
    EXPECT_NE(text.find("<start_of_turn>user\n"), std::string::npos) << text;
    EXPECT_LT(text.find("System rules."), text.find("The notes."));
    EXPECT_TRUE(text.ends_with("<start_of_turn>model\n")) << text;
    // A template that neither route can lay out must throw; a guessed layout would give the model
    // a prompt of the wrong shape.
    EXPECT_THROW(lay_out_chat_with_template("{% weird template nobody knows %}", "a", "b"), std::runtime_error);
}

class CompletionTest : public ::testing::TestWithParam<TinyArchitecture> {
protected:
    // Each call builds a separate instance, so loading the same path twice gives one context with
    // history and one without. The library set-up runs on each call too and has to bear
    // repetition.
    std::shared_ptr<ModelInstance> load(const std::filesystem::path& path) {
        init_inference_library();
        return create_model_instance(path.string(), Layers::None);
    }
    std::filesystem::path write_model(const std::string& name) {
        write_note_model(dir.path() / name, GetParam());
        return dir.path() / name;
    }
    // Seed and token limit are fixed, so two runs on the same user text can be compared token for
    // token. It takes completion_lock itself: callers that need the lock first hold it in an inner
    // block and release it before calling.
    static std::vector<llama_token> run(ModelInstance& instance, const std::string& user, int* reused = nullptr) {
        SamplingSettings settings;
        settings.seed = 1234;
        settings.max_new_tokens = 24;
        // Declared before the completion, so it is released after the completion is destroyed.
        std::lock_guard lock(instance.completion_lock);
        Completion completion(instance, SYSTEM, user, settings);
        completion.start();
        while (completion.next_piece()) {
        }
        if (reused) *reused = completion.reused_token_count();
        return completion.generated_tokens();
    }
    TempDir dir;
};

Json record(const std::string& notes, const std::string& client) {
    return Json{{"client_id", client}, {"session_type", "Telehealth (video)"}, {"notes", notes}};
}

// One instance serves all four prompts in turn, and each result is compared with that of an
// instance loaded just for it. State left over from an earlier note would show up as a differing
// token.
TEST_P(CompletionTest, ReusedPrefixesGiveTheTokensOfAFreshContext) {
    const auto path = write_model("model.gguf");
    auto warm = load(path);
    {
        std::lock_guard lock(warm->completion_lock);
        warm_prompt_prefix(*warm, SYSTEM);
    }
    // The second and fourth prompts are identical, with a different client and notes between them,
    // so a prompt also has to come out right after another one has replaced it in the context.
    const std::string users[] = {
        build_user_prompt(record("Client reports work stress; practiced breathing.", "J.D.")),
        build_user_prompt(record("Client reports better sleep.", "J.D.")),
        build_user_prompt(record("Discussed a conflict with a sibling; used role play.", "A.B.")),
        build_user_prompt(record("Client reports better sleep.", "J.D.")),
    };
    for (const std::string& user : users) {
        int reused = 0;
        const auto with_reuse = run(*warm, user, &reused);
        // Without this the comparison below could pass with nothing reused at all. It holds for
        // the first prompt too, because the prefix was warmed beforehand.
        EXPECT_GT(reused, 0);
        auto fresh = load(path);
        EXPECT_EQ(with_reuse, run(*fresh, user)) << "after reusing " << reused << " tokens";
    }
}

TEST_P(CompletionTest, AnInterruptedPromptLeavesTheContextFitForTheNextNote) {
    const auto path = write_model("model.gguf");
    auto instance = load(path);
    const std::string user = build_user_prompt(record("Client reports better sleep.", "J.D."));
    {
        std::lock_guard lock(instance->completion_lock);
        Completion interrupted(*instance, SYSTEM, user, SamplingSettings{});
        int checks = 0;
        // The callback says no twice and yes on its third call. The count checked afterwards shows
        // that start() stopped at that yes and did not ask again.
        interrupted.set_interrupt([&checks] { return ++checks == 3; });  // two micro-batches in
        EXPECT_THROW(interrupted.start(), CompletionInterrupted);
        EXPECT_EQ(checks, 3);
    }
    // The interrupted prompt is the same one that runs here, so a record claiming more cached
    // tokens than were really decoded would change the result against the fresh instance.
    EXPECT_EQ(run(*instance, user), run(*load(path), user));
}

TEST_P(CompletionTest, APromptThatDoesNotFitFailsAndTheNextOneWorks) {
    auto instance = load(write_model("model.gguf"));
    std::lock_guard lock(instance->completion_lock);
    // Construction has to succeed even for this prompt; the refusal is expected from start(),
    // inside the try block.
    Completion too_long(*instance, SYSTEM, build_user_prompt(record(std::string(60000, 'w'), "J.D.")), SamplingSettings{});
    try {
        too_long.start();
        FAIL() << "a prompt longer than the context started";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("too long"), std::string::npos) << failure.what();
    }
    SamplingSettings short_run;
    short_run.max_new_tokens = 4;
    // Runs on the same instance while the failed completion still exists, under the one lock held
    // for the whole test.
    Completion next(*instance, SYSTEM, build_user_prompt(record("Short notes.", "J.D.")), short_run);
    next.start();
    int pieces = 0;
    while (next.next_piece()) ++pieces;
    EXPECT_GT(pieces, 0);
    // An upper bound only, since the model may end its reply before the limit.
    EXPECT_LE(next.generated_tokens().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Architectures, CompletionTest,
                         ::testing::Values(TinyArchitecture::Llama, TinyArchitecture::Gemma3, TinyArchitecture::Gemma4),
                         [](const auto& info) {
                             // The returned text becomes part of the test's name, so it must be
                             // unique for each architecture and hold only letters, digits or
                             // underscores.
                             switch (info.param) {
                                 case TinyArchitecture::Llama: return "Llama";
                                 case TinyArchitecture::Gemma3: return "SlidingWindow";
                                 case TinyArchitecture::Gemma4: return "Gemma4";
                             }
                             return "Unknown";
                         });

}  // namespace
}  // namespace quillmere

namespace quillmere {
namespace {

TEST(TurnMarkerModel, LaysOutItsTurnsAndNeverShowsControlTokens) {
    TempDir dir;
    TinyGgufOptions options = note_model_options(dir.path() / "turns.gguf");
    options.control_tokens = TURN_CONTROL_TOKENS;
    options.end_of_turn_token = "<turn|>";
    options.chat_template = TURN_CHAT_TEMPLATE;
    write_tiny_gguf(options);
    init_inference_library();
    auto instance = create_model_instance(options.path.string(), Layers::None);

    const std::string text = lay_out_chat(instance->model.get(), SYSTEM, "Notes.");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("<|turn>system\n", 0), 0u);
    EXPECT_NE(text.find("<turn|>\n<|turn>user\nNotes.<turn|>\n<|turn>model\n"), std::string::npos);
    const llama_vocab* vocab = llama_model_get_vocab(instance->model.get());
    // A marker has to become a control token here; one split into ordinary text pieces would be
    // missing from the count below.
    const auto tokens = tokenize_prompt(vocab, text);
    EXPECT_EQ(std::count_if(tokens.begin(), tokens.end(), [&](llama_token t) { return llama_vocab_is_control(vocab, t); }),
              6);  // <|turn> and <turn|> around each of the three turns

    SamplingSettings settings;
    settings.seed = 99;
    settings.max_new_tokens = 300;
    std::lock_guard lock(instance->completion_lock);
    Completion completion(*instance, SYSTEM, "Notes.", settings);
    completion.start();
    std::string joined;
    while (auto piece = completion.next_piece()) joined += *piece;
    // The search runs on the joined text, so a marker spread over two pieces is found as well.
    EXPECT_EQ(joined.find("<|"), std::string::npos);
    EXPECT_EQ(joined.find("|>"), std::string::npos);
    // With no tokens generated, the two searches above would pass without testing anything.
    EXPECT_FALSE(completion.generated_tokens().empty());
}

}  // namespace
}  // namespace quillmere

namespace quillmere {
namespace {

// The note's sampler as it was before the nucleus sampler took over, kept as the
// reference: llama.cpp's chain of logit bias, top-p 0.9, temperature 0.3 and draw.
class ChainSampler {
public:
    // Stages apply in the order they are added. The bias comes first so that a banned token takes
    // no share of the nucleus, top-p measures the distribution before the temperature sharpens it,
    // and the draw comes last. The draw's random state moves on with each sample, so one object
    // must serve a whole sequence.
    ChainSampler(std::uint32_t seed, const std::vector<llama_logit_bias>& bias, int vocabulary_size)
        : chain_(llama_sampler_chain_init(llama_sampler_chain_default_params())) {
        if (!bias.empty()) {
            llama_sampler_chain_add(chain_.get(), llama_sampler_init_logit_bias(vocabulary_size, static_cast<int32_t>(bias.size()),
                                                                                bias.data()));
        }
        // The second argument keeps at least one candidate, however small the nucleus.
        llama_sampler_chain_add(chain_.get(), llama_sampler_init_top_p(0.9f, 1));
        llama_sampler_chain_add(chain_.get(), llama_sampler_init_temp(0.3f));
        llama_sampler_chain_add(chain_.get(), llama_sampler_init_dist(seed));
    }
    // What llama_sampler_sample does with a context's logits.
    llama_token sample(const std::vector<float>& logits) {
        std::vector<llama_token_data> candidates(logits.size());
        for (std::size_t i = 0; i < logits.size(); ++i) candidates[i] = {static_cast<llama_token>(i), logits[i], 0.0f};
        llama_token_data_array array{candidates.data(), candidates.size(), -1, false};
        llama_sampler_apply(chain_.get(), &array);
        // The selected field is an index into the candidate array, not a token id. Top-p may
        // reorder and shorten that array, so the id has to be read from the entry.
        const llama_token token = array.data[array.selected].id;
        llama_sampler_accept(chain_.get(), token);
        return token;
    }

private:
    llama_sampler_ptr chain_;
};

// Logits of the production model's vocabulary size, in shapes that take each of
// the chain's paths: a small nucleus, one of nearly every token (a random-weight
// model), one just past the 256 tokens top-p sorts first, logits beyond the range
// of its buckets, ties (a coarse grid), and a single sure token (which still takes a draw
// from the engine), in turn, so that the engines must stay in step.
TEST(NucleusSampler, GivesTheChainsTokensForTheSameSeed) {
    constexpr int VOCABULARY = 262144;
    init_inference_library();
    std::mt19937 random(5);
    std::normal_distribution<float> normal(0.0f, 1.0f);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    // In the shape just past 256, the indexes 3, 803, 1603 and so on give 328 tokens near logit 6,
    // with the rest between -5 and -3. The 328 hold about 96% of the probability, so reaching 0.9
    // takes roughly 300 of them.
    const struct {
        const char* name;
        std::function<float(int)> logit;
    } shapes[] = {
        {"a few likely tokens", [&](int i) { return i % 9973 == 17 ? 9.0f + normal(random) : normal(random); }},
        {"nearly flat", [&](int) { return uniform(random); }},
        {"a nucleus just past 256", [&](int i) { return i % 800 == 3 ? 6.0f + 0.1f * uniform(random) : -4.0f + uniform(random); }},
        {"above the buckets", [&](int) { return 20.0f + 3.0f * normal(random); }},
        {"ties on a coarse grid", [&](int) { return std::round(normal(random) * 2.0f) / 2.0f; }},
        {"one sure token", [&](int i) { return i == 4242 ? 40.0f : normal(random); }},
    };
    // The second list bans token 4242, the sure token of the last shape, and token 17, one of the
    // likely ones in the first, so those shapes take another course under it.
    const std::vector<llama_logit_bias> biases[] = {{}, {{17, -1000.0f}, {4242, -1000.0f}, {1003, 3.0f}}};
    for (const std::uint32_t seed : {1u, 20240305u}) {
        for (const auto& bias : biases) {
            // Both samplers live through all 18 draws of a seed and bias (3 rounds of 6 shapes).
            // Building them inside the loops would restart their engines and hide a draw that one
            // of them skipped.
            ChainSampler chain(seed, bias, VOCABULARY);
            NucleusSampler nucleus(0.9f, 0.3f, seed, bias);
            for (int round = 0; round < 3; ++round) {
                for (const auto& shape : shapes) {
                    SCOPED_TRACE(std::string(shape.name) + ", seed " + std::to_string(seed) + ", round " + std::to_string(round) +
                                 (bias.empty() ? "" : ", with a bias"));
                    std::vector<float> logits(VOCABULARY);
                    for (int i = 0; i < VOCABULARY; ++i) logits[static_cast<std::size_t>(i)] = shape.logit(i);
                    // Stops at the first mismatch, since the engines may be out of step from there
                    // on.
                    ASSERT_EQ(nucleus.sample(logits.data(), VOCABULARY), chain.sample(logits));
                }
            }
        }
    }
}

// Over many draws from one distribution, each token comes as often as its
// probability after top-p and the temperature says (a sampler that matched the
// chain only by luck would not).
TEST(NucleusSampler, DrawsEachTokenAsOftenAsItsProbability) {
    const std::vector<float> logits = {2.0f, 1.9f, 1.5f, 1.0f, 0.0f, -1.0f, -3.0f};
    NucleusSampler nucleus(0.9f, 0.3f, 11);
    std::vector<int> counts(logits.size());
    constexpr int DRAWS = 20000;
    // A single sampler makes all the draws; a new one each time would repeat the first draw of
    // seed 11.
    for (int i = 0; i < DRAWS; ++i) ++counts[static_cast<std::size_t>(nucleus.sample(logits.data(), static_cast<int>(logits.size())))];
    // Top-p 0.9 over the softmax keeps the first four (0.326 + 0.295 + 0.198 + 0.120 >= 0.9).
    std::vector<double> kept;
    double total = 0;
    // Subtracting the largest logit leaves the ratios unchanged. The weights are 1, 0.717, 0.189
    // and 0.036, which gives probabilities of about 0.515, 0.369, 0.097 and 0.018.
    for (int i = 0; i < 4; ++i) total += std::exp((logits[static_cast<std::size_t>(i)] - logits[0]) / 0.3);
    for (int i = 0; i < 4; ++i) kept.push_back(std::exp((logits[static_cast<std::size_t>(i)] - logits[0]) / 0.3) / total);
    for (std::size_t i = 0; i < logits.size(); ++i) {
        const double expected = i < 4 ? kept[i] : 0.0;
        // The tolerance allows 240 draws of 20000. The standard error is at most about 0.0035,
        // near probability one half, so this is over three standard errors.
        EXPECT_NEAR(counts[i] / static_cast<double>(DRAWS), expected, 0.012) << "token " << i;
    }
}

}  // namespace
}  // namespace quillmere
