// A tiny random-weight GGUF model written at test time, so that tests can load a real
// model through llama.cpp without downloading one and without a model file in the
// repository. The model is a few hundred kilobytes: a llama (or Gemma 3 style, with
// sliding-window attention) network of two small layers, a byte-fallback SentencePiece
// vocabulary of a few hundred tokens, control tokens for the chat turns, and a chat
// template; or a network of the production model's own family (`gemma4`) with every
// feature its file switches on, at small sizes. Its output is random text, but every
// path of loading, templating, tokenising, decoding and sampling runs for real.
//
// The same writer makes the production model's full shape for the real-size benchmark:
// the tensors are generated, quantised and written one after another, so a file of
// several gigabytes never sits in memory.
//
// Threading: write_tiny_gguf touches only its own ggml and gguf contexts and the file
// it is given; calls for different paths may run at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillmere {

enum class TinyArchitecture {
  Llama,   // "llama": rotary attention over the whole context
  Gemma3,  // "gemma3": sliding-window attention (window `sliding_window`) on five of
           // every six layers, so with two layers every layer slides
  // "gemma4", the production model's family as its E-series files set it up:
  // sliding-window layers with a global layer every `global_layer_interval`-th (wider
  // heads, proportional rotary embedding), per-layer input embeddings, the last
  // `shared_kv_layers` layers reading the keys and values of the last layers that have
  // their own, a tied output, a final logit soft cap, and the family's "gemma4" BPE
  // vocabulary with its real special tokens and token types (GEMMA4_SPECIAL_TOKENS).
  // `control_tokens` and `end_of_turn_token` do not apply: the vocabulary is the family's.
  Gemma4,
};

// How the weights are stored.
enum class TinyWeights {
  F32,     // every tensor in 32-bit floats
  Q4_K_M,  // llama.cpp's Q4_K_M mix: Q4_K, with Q6_K for the tied embedding and for
           // half of the value and feed-forward down projections; norms stay F32.
           // The per-layer embedding is Q6_K too (see assign_q4_k_m).
};

// Gemma-style chat template: llama.cpp recognises its built-in "gemma" format from the
// `<start_of_turn>` marker and lays out a system message inside the first user turn.
extern const char* const GEMMA_CHAT_TEMPLATE;
extern const std::vector<std::string> GEMMA_CONTROL_TOKENS;  // <start_of_turn>, <end_of_turn>

// A vocabulary and template in the newer turn format (`<|turn>` … `<turn|>`, with
// `<|channel>` and `<channel|>` markers). llama.cpp's built-in formats may not know
// this template, so tests using it lay out prompts by other means.
extern const char* const TURN_CHAT_TEMPLATE;
extern const std::vector<std::string> TURN_CONTROL_TOKENS;  // <|turn>, <turn|>, <|channel>, <channel|>

// The gemma4 family's special tokens as its converted files mark them: most are
// control tokens, which text never shows, but the thought-channel and tool markers are
// user-defined tokens, which llama.cpp always renders as text, so that a chat parser
// can read them.
struct SpecialToken {
  const char* text;
  bool control;  // false: user-defined
};
extern const std::vector<SpecialToken> GEMMA4_SPECIAL_TOKENS;
// The gemma4 family's chat template, reduced to its text-only path: a system turn, the
// message turns, and a model turn that closes an empty thought channel unless
// `enable_thinking` is set.
extern const char* const GEMMA4_CHAT_TEMPLATE;

struct TinyGgufOptions {
  std::filesystem::path path;  // where the file goes; required
  TinyArchitecture architecture = TinyArchitecture::Llama;
  std::uint64_t seed = 1;  // same seed, same weights
  std::uint32_t embedding_length = 64;
  std::uint32_t block_count = 2;
  std::uint32_t head_count = 4;
  std::uint32_t head_count_kv = 2;
  std::uint32_t feed_forward_length = 128;
  std::uint32_t context_length = 8192;  // the context the model claims to be trained for
  std::uint32_t sliding_window = 16;    // Gemma3 and Gemma4
  std::uint32_t head_length = 0;        // 0: embedding_length / head_count (Gemma4: of the sliding layers)
  // Gemma4 only (tiny_gguf_options(TinyArchitecture::Gemma4) gives a consistent set).
  std::uint32_t global_head_length = 32;
  std::uint32_t global_layer_interval = 6;  // layers interval-1, 2*interval-1, ... are global
  std::uint32_t shared_kv_layers = 6;
  std::uint32_t per_layer_embedding_length = 8;
  float final_logit_softcap = 30.0f;
  // Gemma4: at least this many tokens, padded with pieces no merge reaches (a real
  // vocabulary's size sets the cost of the output layer and of sampling).
  std::uint32_t vocabulary_size = 0;
  TinyWeights weights = TinyWeights::F32;
  // Gemma4: the standard deviation of the logits (0: like every other weight, which
  // leaves them nearly flat). A trained model's output is peaked, and the cost of
  // sampling over a large vocabulary depends on it.
  float logit_spread = 0.0f;
  // Called after each tensor with the bytes of tensor data written so far and in all
  // (a model of the production size takes minutes to write).
  std::function<void(std::uint64_t written, std::uint64_t total)> progress;
  // Control tokens, placed right after <unk>, <s> and </s> in this order; the
  // tokenizer reads each as one token when special tokens are parsed.
  std::vector<std::string> control_tokens = GEMMA_CONTROL_TOKENS;
  // The control token that ends a turn (tokenizer.ggml.eot_token_id; llama.cpp stops
  // generating there). Empty: none is named. Must be one of control_tokens.
  std::string end_of_turn_token = "<end_of_turn>";
  std::string chat_template = GEMMA_CHAT_TEMPLATE;  // empty: the file carries no template
  // More words the vocabulary holds whole (with every prefix), so that a long text
  // such as a real system prompt tokenises into about one token per word.
  std::vector<std::string> words;
};

struct TinyGguf {
  std::filesystem::path path;
  std::int32_t vocabulary_size = 0;
  std::vector<std::string> tokens;  // token texts by id (SentencePiece spelling, "▁" for space)
};

// The defaults for one architecture: those of TinyGgufOptions for Llama and Gemma3; for
// Gemma4 twelve layers, every sixth global, the last six sharing keys and values.
TinyGgufOptions tiny_gguf_options(TinyArchitecture architecture);

// Writes the model described by `options` to `options.path` (through a temporary file
// beside it, renamed into place) and describes what was written. Throws
// std::runtime_error when the options are inconsistent or the file cannot be written.
TinyGguf write_tiny_gguf(const TinyGgufOptions& options);

}  // namespace quillmere
