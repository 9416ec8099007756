// A tiny random-weight GGUF model written at test time, so that tests can load a real
// model through llama.cpp without downloading one and without a model file in the
// repository. The model is a few hundred kilobytes: a llama (or Gemma 3 style, with
// sliding-window attention) network of two small layers, a byte-fallback SentencePiece
// vocabulary of a few hundred tokens, control tokens for the chat turns, and a chat
// template. Its output is random text, but every path of loading, templating,
// tokenising, decoding and sampling runs for real.
//
// Threading: write_tiny_gguf touches only its own ggml and gguf contexts and the file
// it is given; calls for different paths may run at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmere {

enum class TinyArchitecture {
  Llama,   // "llama": rotary attention over the whole context
  Gemma3,  // "gemma3": sliding-window attention (window `sliding_window`) on five of
           // every six layers, so with two layers every layer slides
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
  std::uint32_t sliding_window = 16;    // Gemma3 only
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

// Writes the model described by `options` to `options.path` (through a temporary file
// beside it, renamed into place) and describes what was written. Throws
// std::runtime_error when the options are inconsistent or the file cannot be written.
TinyGguf write_tiny_gguf(const TinyGgufOptions& options);

}  // namespace quillmere
