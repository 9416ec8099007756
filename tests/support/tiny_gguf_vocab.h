// The vocabularies of the tiny GGUF models (tiny_gguf.h): a byte-fallback SentencePiece
// vocabulary for the llama and gemma3 models, and the gemma4 family's BPE vocabulary
// with its merges and special tokens. Pure functions; any thread.
#pragma once

#include "support/tiny_gguf.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace quillmere::tiny_gguf {

// Token types as llama.cpp reads them (tokenizer.ggml.token_type).
enum TokenType : std::int32_t {
  NORMAL = 1,
  UNKNOWN = 2,
  CONTROL = 3,
  USER_DEFINED = 4,
  BYTE = 6,
};

struct Vocabulary {
  std::vector<std::string> texts;
  std::vector<float> scores;
  std::vector<std::int32_t> types;
  std::vector<std::string> merges;  // BPE only: "left right", in order of rank
  std::set<std::string> seen;

  void add(const std::string& text, float score, std::int32_t type);
  std::uint32_t id(const std::string& text) const;  // throws when the vocabulary lacks it
};

// Llama and Gemma3: <unk>, <s>, </s>, the options' control tokens, bytes, pieces.
Vocabulary sentencepiece_vocabulary(const TinyGgufOptions& options);
// Gemma4: <pad>, <eos>, <bos>, <unk>, the family's other special tokens, bytes, pieces,
// the merges that build every piece, and filler up to options.vocabulary_size.
Vocabulary gemma4_vocabulary(const TinyGgufOptions& options);

}  // namespace quillmere::tiny_gguf
