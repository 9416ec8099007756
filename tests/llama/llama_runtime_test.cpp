// The llama.cpp runtime end to end, on a tiny model written at test time: the CPU
// backend loads from the runtime's backend folder, the model's chat template lays out a
// system and a user message, the prompt tokenises with its control tokens intact, and
// decoding and sampling bring out tokens, the same ones for the same seed.
//
// Threading: the tests run one at a time; llama.cpp's backends are loaded once for the
// suite and every test owns its model, context and sampler.
#include "support/tiny_gguf.h"

#include <ggml-backend.h>
#include <llama-cpp.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere {
namespace {

// The suite set-up silences llama.cpp through this empty callback and loads the backends before
// any model is opened. A test then fills in TinyGgufOptions, and load() writes the file and
// returns an owning pointer; the vocabulary taken from it points into the model and is valid only
// while the model lives. Text becomes ids in tokenize(), and ids go on to generate() or back to
// text through detokenize(), while token_id() finds the ids the checks look for. Many expected
// values are the options and constants the file was written from, so a mismatch shows that
// llama.cpp reads the file differently.
void discard_log(ggml_log_level, const char*, void*) {}

class LlamaRuntimeTest : public ::testing::Test {
 protected:
  // The order counts: the callback comes first so that messages from loading are dropped too, and
  // the backends must be registered before a test loads a model.
  static void SetUpTestSuite() {
    llama_log_set(discard_log, nullptr);
    if (std::string(QUILLMERE_GGML_BACKEND_DIR).empty()) {
      ggml_backend_load_all();
    } else {
      ggml_backend_load_all_from_path(QUILLMERE_GGML_BACKEND_DIR);
    }
    llama_backend_init();
  }
  static void TearDownTestSuite() { llama_backend_free(); }

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests have slashes in their names, which would turn into nested directories.
    // The process id keeps test processes running at the same time apart.
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() / ("quillmere-llama-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::create_directories(dir_);
  }
  // A test's local model is destroyed when its body ends, before this runs, so the file is no
  // longer in use when it is removed.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Works on a copy of the options, so the caller's path is ignored. Each call in a test writes
  // the same tiny.gguf; a loop must therefore release its model before loading the next, as
  // llama.cpp maps the file into memory by default. The result is null when loading fails, so
  // callers assert on it first.
  llama_model_ptr load(const TinyGgufOptions& options) {
    TinyGgufOptions placed = options;
    placed.path = dir_ / "tiny.gguf";
    write_tiny_gguf(placed);
    llama_model_params params = llama_model_default_params();
    params.n_gpu_layers = 0;
    return llama_model_ptr(llama_model_load_from_file(placed.path.c_str(), params));
  }

  std::filesystem::path dir_;
};

std::vector<llama_token> tokenize(const llama_vocab* vocab, const std::string& text, bool add_special) {
  // Room for one token per byte plus a few added ones. If that is too little, llama_tokenize
  // returns the needed count negated: for a 3-byte text the buffer holds 11, and -15 would mean a
  // second call with room for 15.
  std::vector<llama_token> tokens(text.size() + 8);
  int n = llama_tokenize(vocab, text.data(), static_cast<int32_t>(text.size()), tokens.data(),
                         static_cast<int32_t>(tokens.size()), add_special, /*parse_special=*/true);
  if (n < 0) {
    tokens.resize(static_cast<std::size_t>(-n));
    n = llama_tokenize(vocab, text.data(), static_cast<int32_t>(text.size()), tokens.data(),
                       static_cast<int32_t>(tokens.size()), add_special, true);
  }
  // Cuts the buffer to the tokens written; a call that still fails gives an empty vector, which
  // the callers' checks catch.
  tokens.resize(static_cast<std::size_t>(std::max(n, 0)));
  return tokens;
}

std::string detokenize(const llama_vocab* vocab, const std::vector<llama_token>& tokens) {
  // 16 bytes per token plus 16, so 4 tokens get 80 bytes. There is no second attempt: a negative
  // count gives empty text, and the comparison with the original then fails.
  std::string text(tokens.size() * 16 + 16, '\0');
  const int n = llama_detokenize(vocab, tokens.data(), static_cast<int32_t>(tokens.size()), text.data(),
                                 static_cast<int32_t>(text.size()), /*remove_special=*/false,
                                 /*unparse_special=*/true);
  text.resize(static_cast<std::size_t>(std::max(n, 0)));
  return text;
}

// Scans the whole vocabulary for the stored spelling, not the displayed one: a word with a space
// before it has to be given with U+2581 in place of the space.
llama_token token_id(const llama_vocab* vocab, const std::string& text) {
  for (llama_token id = 0; id < llama_vocab_n_tokens(vocab); ++id) {
    if (text == llama_vocab_get_text(vocab, id)) return id;
  }
  return LLAMA_TOKEN_NULL;
}

// Decodes the prompt in a fresh context and samples up to `count` tokens with the
// note writer's sampling settings; stops early at an end-of-generation token.
std::vector<llama_token> generate(llama_model* model, std::vector<llama_token> prompt, std::uint32_t seed,
                                  int count) {
  llama_context_params params = llama_context_default_params();
  params.n_ctx = 512;
  // The prompt is decoded as one batch, so it may have at most 512 tokens, and the prompt and the
  // sampled tokens together must fit n_ctx.
  params.n_batch = 512;
  params.n_threads = 2;
  params.n_threads_batch = 2;
  // A new context and sampler for each call leave no cached tokens or random state behind, which
  // the same-seed comparisons depend on.
  llama_context_ptr context(llama_init_from_model(model, params));
  if (!context) {
    // ASSERT macros return void and cannot be used in a function with a result, so the failure is
    // recorded and an empty result returned.
    ADD_FAILURE() << "llama_init_from_model failed";
    return {};
  }
  llama_sampler_ptr sampler(llama_sampler_chain_init(llama_sampler_chain_default_params()));
  // The order is part of the settings: top-p narrows the candidates (keeping at least 1),
  // temperature rescales those left, and the seeded draw must come last because it picks the
  // token. The chain owns the samplers added to it.
  llama_sampler_chain_add(sampler.get(), llama_sampler_init_top_p(0.9f, 1));
  llama_sampler_chain_add(sampler.get(), llama_sampler_init_temp(0.3f));
  llama_sampler_chain_add(sampler.get(), llama_sampler_init_dist(seed));

  const llama_vocab* vocab = llama_model_get_vocab(model);
  std::vector<llama_token> produced;
  // The batch only points at the tokens. `prompt` is this function's own copy and `next` is
  // declared outside the loop, so both outlive the decode that reads them.
  llama_batch batch = llama_batch_get_one(prompt.data(), static_cast<int32_t>(prompt.size()));
  llama_token next = 0;
  for (int i = 0; i < count; ++i) {
    if (llama_decode(context.get(), batch) != 0) {
      ADD_FAILURE() << "llama_decode failed after " << produced.size() << " tokens";
      break;
    }
    // Index -1 takes the logits of the batch's last token, the only ones that predict what
    // follows.
    next = llama_sampler_sample(sampler.get(), context.get(), -1);
    // Stored before the end check, so the result is non-empty once the first decode succeeds, and
    // its last token may be the end-of-generation one.
    produced.push_back(next);
    if (llama_vocab_is_eog(vocab, next)) break;
    // Only the new token is sent; the context remembers the earlier ones and continues their
    // positions.
    batch = llama_batch_get_one(&next, 1);
  }
  return produced;
}

TEST_F(LlamaRuntimeTest, CpuBackendComesFromTheRuntimeFolder) {
  // A backend that is absent shows up here by name, rather than as a model that fails to load in
  // the other tests.
  ASSERT_NE(ggml_backend_dev_by_type(GGML_BACKEND_DEVICE_TYPE_CPU), nullptr)
      << "no CPU backend loaded from " << QUILLMERE_GGML_BACKEND_DIR;
}

struct ModelCase {
  const char* name;
  TinyArchitecture architecture;
};

TEST_F(LlamaRuntimeTest, TemplatesTokenisesAndGeneratesOnEachArchitecture) {
  const ModelCase cases[] = {
      {"llama", TinyArchitecture::Llama},
      {"gemma3 with a sliding window", TinyArchitecture::Gemma3},
  };
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(c.name);
    TinyGgufOptions options;
    options.architecture = c.architecture;
    options.sliding_window = 8;
    llama_model_ptr model = load(options);
    ASSERT_TRUE(model) << "llama.cpp did not load the tiny model";
    const llama_vocab* vocab = llama_model_get_vocab(model.get());

    const char* stored = llama_model_chat_template(model.get(), nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::string(stored), GEMMA_CHAT_TEMPLATE);

    const llama_chat_message messages[] = {
        {"system", "Write the note."},
        {"user", "The client reported better sleep."},
    };
    std::string prompt(1024, '\0');
    // llama.cpp matches the template against its built-in layouts instead of running it. A
    // negative result means no match; one above 1024 is the size needed, with the text cut short,
    // so both are ruled out before the resize.
    const int length = llama_chat_apply_template(stored, messages, 2, /*add_ass=*/true, prompt.data(),
                                                 static_cast<int32_t>(prompt.size()));
    ASSERT_GT(length, 0) << "llama.cpp did not recognise the Gemma-style template";
    ASSERT_LE(length, static_cast<int>(prompt.size()));
    prompt.resize(static_cast<std::size_t>(length));
    // The built-in Gemma layout folds the system message into the first user turn.
    EXPECT_EQ(prompt,
              "<start_of_turn>user\nWrite the note.\n\nThe client reported better sleep.<end_of_turn>\n"
              "<start_of_turn>model\n");

    // The template's text has no BOS, so it has to come from add_special.
    const std::vector<llama_token> tokens = tokenize(vocab, prompt, /*add_special=*/true);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.front(), llama_vocab_bos(vocab));
    const llama_token start = token_id(vocab, "<start_of_turn>");
    const llama_token end = token_id(vocab, "<end_of_turn>");
    // Two openings, the user's turn and the model's, but one end, as the model's turn is left open
    // for the reply. Markers split into ordinary pieces would give a count of 0.
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), start), 2) << "<start_of_turn> is not one control token";
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), end), 1);
    EXPECT_EQ(llama_vocab_eot(vocab), end);
    EXPECT_TRUE(llama_vocab_is_eog(vocab, end));

    const std::vector<llama_token> first = generate(model.get(), tokens, 7, 12);
    ASSERT_FALSE(first.empty());
    for (llama_token token : first) {
      EXPECT_GE(token, 0);
      EXPECT_LT(token, llama_vocab_n_tokens(vocab));
    }
    // Holds because only the model is shared between the two calls.
    EXPECT_EQ(generate(model.get(), tokens, 7, 12), first) << "the same seed sampled different tokens";
  }
}

// The production family as the runtime reads it. The file has no key or value
// weights for its last layers, so it loads only if they read those of earlier layers;
// its special tokens keep their types (the thought-channel markers are user-defined
// tokens, which always show as text); its end of turn ends generation; and text goes
// through its BPE vocabulary and back unchanged.
TEST_F(LlamaRuntimeTest, Gemma4LoadsWithItsLayoutAndVocabulary) {
  const TinyGgufOptions options = tiny_gguf_options(TinyArchitecture::Gemma4);
  llama_model_ptr model = load(options);
  ASSERT_TRUE(model) << "llama.cpp did not load the gemma4 model";
  char value[64] = "";
  // Metadata values come back as text whatever their stored type, hence the string comparison with
  // "6": half of the 12 layers share keys and values.
  llama_model_meta_val_str(model.get(), "general.architecture", value, sizeof value);
  EXPECT_STREQ(value, "gemma4");
  llama_model_meta_val_str(model.get(), "gemma4.attention.shared_kv_layers", value, sizeof value);
  EXPECT_STREQ(value, "6");
  EXPECT_EQ(llama_model_n_layer(model.get()), 12);
  EXPECT_EQ(llama_model_n_swa(model.get()), static_cast<int>(options.sliding_window));
  EXPECT_STREQ(llama_model_chat_template(model.get(), nullptr), GEMMA4_CHAT_TEMPLATE);

  const llama_vocab* vocab = llama_model_get_vocab(model.get());
  EXPECT_EQ(llama_vocab_type(vocab), LLAMA_VOCAB_TYPE_BPE);
  EXPECT_EQ(llama_vocab_bos(vocab), token_id(vocab, "<bos>"));
  EXPECT_EQ(llama_vocab_eos(vocab), token_id(vocab, "<eos>"));
  for (const SpecialToken& special : GEMMA4_SPECIAL_TOKENS) {
    SCOPED_TRACE(special.text);
    const llama_token id = token_id(vocab, special.text);
    ASSERT_NE(id, LLAMA_TOKEN_NULL);
    const auto attributes = llama_vocab_get_attr(vocab, id);
    // Tested first, because for these tokens the type in the table need not be the one llama.cpp
    // reports.
    if (llama_vocab_is_eog(vocab, id)) {
      // llama.cpp makes every token that ends generation a control token (<|tool_response> too).
      EXPECT_NE(attributes & LLAMA_TOKEN_ATTR_CONTROL, 0);
      continue;
    }
    // Together these two demand exactly one of the types: a token listed as control must not be
    // user-defined, and the other way round.
    EXPECT_EQ((attributes & LLAMA_TOKEN_ATTR_CONTROL) != 0, special.control);
    EXPECT_EQ((attributes & LLAMA_TOKEN_ATTR_USER_DEFINED) != 0, !special.control);
  }
  EXPECT_TRUE(llama_vocab_is_eog(vocab, token_id(vocab, "<turn|>")));
  EXPECT_TRUE(llama_vocab_is_eog(vocab, token_id(vocab, "<eos>")));
  // If this marker ended generation, a reply would stop as soon as its thought channel opened.
  EXPECT_FALSE(llama_vocab_is_eog(vocab, token_id(vocab, "<|channel>")));

  // Mixes markers, line breaks, plain words, a two-byte letter and a three-byte dash, so the round
  // trip covers merged words as well as characters outside ASCII.
  const std::string text = "<|turn>user\nthe client reported better sleep<turn|>\n<|channel>thought\n<channel|>"
                           "caf\xC3\xA9 \xE2\x80\x94 5";
  const std::vector<llama_token> tokens = tokenize(vocab, text, /*add_special=*/false);
  for (const char* marker : {"<|turn>", "<turn|>", "<|channel>", "<channel|>"}) {
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), token_id(vocab, marker)), 1) << marker;
  }
  // The literal is in two parts because a hex escape takes every hex digit after it, and the c of
  // "client" would be read as part of \x81.
  EXPECT_EQ(std::count(tokens.begin(), tokens.end(), token_id(vocab, "\xE2\x96\x81" "client")), 1)
      << "the merges did not build a spaced word";
  // Works only with the tokens made without add_special; a BOS would appear in the text. The
  // prompt below is tokenised again to have one.
  EXPECT_EQ(detokenize(vocab, tokens), text);

  std::vector<llama_token> prompt = tokenize(vocab, text, /*add_special=*/true);
  ASSERT_EQ(prompt.front(), llama_vocab_bos(vocab));
  const std::vector<llama_token> first = generate(model.get(), prompt, 7, 12);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(generate(model.get(), prompt, 7, 12), first) << "the same seed sampled different tokens";
}

struct RoundTripCase {
  const char* name;
  std::vector<std::string> control_tokens;
  std::string text;
  std::vector<std::string> expected_controls;  // each must come out as one token
  std::size_t max_tokens;                      // 0: no bound
};

TEST_F(LlamaRuntimeTest, TokenisingAndDetokenisingGiveTheTextBack) {
  // The first case has four words and a bound of 4, so every word must merge into a single token.
  // The second goes through characters of two, three and four bytes.
  const RoundTripCase cases[] = {
      {"words in the vocabulary", GEMMA_CONTROL_TOKENS, "the client reported progress", {}, 4},
      {"characters only the bytes cover", GEMMA_CONTROL_TOKENS, "caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x99\x82", {}, 0},
      {"line breaks and tabs", GEMMA_CONTROL_TOKENS, "plan:\n\t- sleep\n", {}, 0},
      {"Gemma turn markers", GEMMA_CONTROL_TOKENS, "<start_of_turn>user\nHello<end_of_turn>\n",
       {"<start_of_turn>", "<end_of_turn>"}, 0},
      {"newer turn and channel markers", TURN_CONTROL_TOKENS,
       "<|turn>user\nHello<turn|>\n<|channel>thought<channel|>", {"<|turn>", "<turn|>", "<|channel>", "<channel|>"}, 0},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    TinyGgufOptions options;
    options.control_tokens = c.control_tokens;
    // The closing marker is expected second in each list, so a new list needs at least two entries
    // in that order.
    options.end_of_turn_token = c.control_tokens[1];
    options.chat_template = c.control_tokens == TURN_CONTROL_TOKENS ? TURN_CHAT_TEMPLATE : GEMMA_CHAT_TEMPLATE;
    llama_model_ptr model = load(options);
    ASSERT_TRUE(model);
    const llama_vocab* vocab = llama_model_get_vocab(model.get());

    const std::vector<llama_token> tokens = tokenize(vocab, c.text, /*add_special=*/false);
    ASSERT_FALSE(tokens.empty());
    // Id 0 is the unknown token in these vocabularies; a character that fell to it could not be
    // turned back into its text.
    EXPECT_EQ(std::count(tokens.begin(), tokens.end(), 0), 0) << "a character fell to <unk>";
    if (c.max_tokens > 0) {
      EXPECT_LE(tokens.size(), c.max_tokens) << "the vocabulary's pieces did not merge";
    }
    for (const std::string& control : c.expected_controls) {
      const llama_token id = token_id(vocab, control);
      ASSERT_NE(id, LLAMA_TOKEN_NULL) << control;
      EXPECT_TRUE(llama_vocab_is_control(vocab, id)) << control;
      EXPECT_EQ(std::count(tokens.begin(), tokens.end(), id), 1) << control;
    }
    EXPECT_EQ(detokenize(vocab, tokens), c.text);
  }
}

}  // namespace
}  // namespace quillmere
