// The tiny models' vocabularies; see tiny_gguf_vocab.h.
#include "support/tiny_gguf_vocab.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace quillmere {

const std::vector<SpecialToken> GEMMA4_SPECIAL_TOKENS = {
    {"<pad>", true},          {"<eos>", true},           {"<bos>", true},
    {"<unk>", true},          {"<mask>", true},          {"[multimodal]", true},
    {"<|tool>", true},        {"<tool|>", true},         {"<|tool_call>", false},
    {"<tool_call|>", false},  {"<|tool_response>", false}, {"<tool_response|>", false},
    {"<|\"|>", false},        {"<|think|>", true},       {"<|channel>", false},
    {"<channel|>", false},    {"<|turn>", true},         {"<turn|>", true},
    {"<|image>", true},       {"<image|>", true},        {"<|image|>", true},
    {"<|audio>", true},       {"<audio|>", true},        {"<|audio|>", true},
};

namespace tiny_gguf {
namespace {

const std::string SPACE = "\xE2\x96\x81";  // U+2581, SentencePiece's mark for a space

// Words whose pieces the vocabulary holds, so that ordinary text tokenises into
// multi-character tokens and not only into single characters.
const char* const WORDS[] = {
    "the",     "and",     "of",      "to",      "in",      "is",      "was",     "for",
    "with",    "that",    "client",  "session", "note",    "reported", "mood",   "sleep",
    "plan",    "goals",   "therapy", "anxiety", "progress", "week",   "follow",  "up",
    "subjective", "objective", "assessment", "Hello", "world", "model", "user", "system"};

void add_bytes(Vocabulary& vocab) {
  static const char HEX[] = "0123456789ABCDEF";
  for (int byte = 0; byte < 256; ++byte) {
    vocab.add(std::string("<0x") + HEX[byte >> 4] + HEX[byte & 15] + ">", 0.0f, BYTE);
  }
}

// Single characters first, then every prefix of each word (with and without the
// leading space mark): a long piece is reachable only through its prefixes, for
// SentencePiece's merging and for BPE's merges alike. Longer pieces score higher.
void add_pieces(const TinyGgufOptions& options, Vocabulary& vocab) {
  vocab.add(SPACE, -10.0f, NORMAL);
  for (char c = 'a'; c <= 'z'; ++c) vocab.add(std::string(1, c), -10.0f, NORMAL);
  for (char c = 'A'; c <= 'Z'; ++c) vocab.add(std::string(1, c), -10.0f, NORMAL);
  for (char c = '0'; c <= '9'; ++c) vocab.add(std::string(1, c), -10.0f, NORMAL);
  for (char c : std::string(".,:;!?'\"-()/")) vocab.add(std::string(1, c), -10.0f, NORMAL);
  std::vector<std::string> words(std::begin(WORDS), std::end(WORDS));
  words.insert(words.end(), options.words.begin(), options.words.end());
  for (const std::string& word : words) {
    for (const std::string& spelled : {SPACE + word, word}) {
      for (std::size_t length = 2; length <= spelled.size(); ++length) {
        const std::string piece = spelled.substr(0, length);
        if (piece == SPACE) continue;
        vocab.add(piece, -10.0f + static_cast<float>(length), NORMAL);
      }
    }
  }
}

// The byte length of the last UTF-8 character of `text`.
std::size_t last_character_length(const std::string& text) {
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80) ++length;
  return length;
}

// A merge for every multi-character piece: its prefix and its last character, both in
// the vocabulary. Pieces that start with a space mark merge first and shorter pieces
// before longer ones, so a spaced word grows from its space mark to its whole length
// before any merge inside the word could cut it off.
std::vector<std::string> merges_for(const Vocabulary& vocab) {
  struct Merge {
    bool spaced;
    std::size_t length;
    std::size_t order;
    std::string text;
  };
  std::vector<Merge> merges;
  for (std::size_t i = 0; i < vocab.texts.size(); ++i) {
    const std::string& piece = vocab.texts[i];
    if (vocab.types[i] != NORMAL) continue;
    const std::size_t last = last_character_length(piece);
    if (last >= piece.size()) continue;  // a single character
    const std::string left = piece.substr(0, piece.size() - last);
    const std::string right = piece.substr(piece.size() - last);
    if (!vocab.seen.count(left) || !vocab.seen.count(right)) continue;
    merges.push_back({piece.starts_with(SPACE), piece.size(), i, left + " " + right});
  }
  std::stable_sort(merges.begin(), merges.end(), [](const Merge& a, const Merge& b) {
    if (a.spaced != b.spaced) return a.spaced;
    return a.length < b.length;
  });
  std::vector<std::string> texts;
  texts.reserve(merges.size());
  for (Merge& merge : merges) texts.push_back(std::move(merge.text));
  return texts;
}

}  // namespace

void Vocabulary::add(const std::string& text, float score, std::int32_t type) {
  if (!seen.insert(text).second) {
    if (type == CONTROL || type == USER_DEFINED) {
      throw std::runtime_error("tiny GGUF: special token listed twice or clashing with a piece: " + text);
    }
    return;
  }
  texts.push_back(text);
  scores.push_back(score);
  types.push_back(type);
}

std::uint32_t Vocabulary::id(const std::string& text) const {
  const auto at = std::find(texts.begin(), texts.end(), text);
  if (at == texts.end()) throw std::runtime_error("tiny GGUF: the vocabulary lacks " + text);
  return static_cast<std::uint32_t>(at - texts.begin());
}

Vocabulary sentencepiece_vocabulary(const TinyGgufOptions& options) {
  Vocabulary vocab;
  vocab.add("<unk>", 0.0f, UNKNOWN);
  vocab.add("<s>", 0.0f, CONTROL);
  vocab.add("</s>", 0.0f, CONTROL);
  for (const std::string& token : options.control_tokens) {
    if (token.empty()) {
      throw std::runtime_error("tiny GGUF: empty control token");
    }
    vocab.add(token, 0.0f, CONTROL);
  }
  add_bytes(vocab);
  add_pieces(options, vocab);
  return vocab;
}

Vocabulary gemma4_vocabulary(const TinyGgufOptions& options) {
  Vocabulary vocab;
  for (const SpecialToken& special : GEMMA4_SPECIAL_TOKENS) {
    vocab.add(special.text, 0.0f, special.control ? CONTROL : USER_DEFINED);
  }
  add_bytes(vocab);
  vocab.add("\n", -10.0f, NORMAL);
  vocab.add("\n\n", -9.0f, NORMAL);
  add_pieces(options, vocab);
  vocab.merges = merges_for(vocab);
  // Filler that no merge reaches: a real vocabulary's width without its pieces.
  for (std::uint32_t n = 0; vocab.texts.size() < options.vocabulary_size; ++n) {
    vocab.add(SPACE + "filler" + std::to_string(n), -100.0f, NORMAL);
  }
  return vocab;
}

}  // namespace tiny_gguf
}  // namespace quillmere
