// Writes the tiny random-weight GGUF model of tiny_gguf.h with ggml's own gguf writer.
//
// Threading: no shared state; each call owns its contexts and its output file.
#include "support/tiny_gguf.h"

#include <ggml-cpp.h>
#include <ggml.h>
#include <gguf.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <system_error>

namespace quillmere {

const char* const GEMMA_CHAT_TEMPLATE =
    "{{ bos_token }}"
    "{% if messages[0]['role'] == 'system' %}"
    "{% set first_user_prefix = messages[0]['content'] + '\n\n' %}"
    "{% set loop_messages = messages[1:] %}"
    "{% else %}"
    "{% set first_user_prefix = '' %}"
    "{% set loop_messages = messages %}"
    "{% endif %}"
    "{% for message in loop_messages %}"
    "{% if message['role'] == 'assistant' %}{% set role = 'model' %}"
    "{% else %}{% set role = message['role'] %}{% endif %}"
    "<start_of_turn>{{ role }}\n"
    "{{ (first_user_prefix if loop.first else '') + message['content'] | trim }}"
    "<end_of_turn>\n"
    "{% endfor %}"
    "{% if add_generation_prompt %}<start_of_turn>model\n{% endif %}";

const std::vector<std::string> GEMMA_CONTROL_TOKENS = {"<start_of_turn>", "<end_of_turn>"};

const char* const TURN_CHAT_TEMPLATE =
    "{{ bos_token }}"
    "{% for message in messages %}"
    "<|turn>{{ message['role'] }}\n"
    "{{ message['content'] | trim }}<turn|>\n"
    "{% endfor %}"
    "{% if add_generation_prompt %}<|turn>model\n{% endif %}";

const std::vector<std::string> TURN_CONTROL_TOKENS = {"<|turn>", "<turn|>", "<|channel>", "<channel|>"};

namespace {

// SentencePiece token types as llama.cpp reads them (tokenizer.ggml.token_type).
enum TokenType : std::int32_t {
  NORMAL = 1,
  UNKNOWN = 2,
  CONTROL = 3,
  BYTE = 6,
};

const std::string SPACE = "\xE2\x96\x81";  // U+2581, SentencePiece's mark for a space

// Words whose pieces the vocabulary holds, so that ordinary text tokenises into
// multi-character tokens and not only into single characters.
const char* const WORDS[] = {
    "the",     "and",     "of",      "to",      "in",      "is",      "was",     "for",
    "with",    "that",    "client",  "session", "note",    "reported", "mood",   "sleep",
    "plan",    "goals",   "therapy", "anxiety", "progress", "week",   "follow",  "up",
    "subjective", "objective", "assessment", "Hello", "world", "model", "user", "system"};

struct Vocabulary {
  std::vector<std::string> texts;
  std::vector<float> scores;
  std::vector<std::int32_t> types;
  std::set<std::string> seen;

  void add(const std::string& text, float score, std::int32_t type) {
    if (!seen.insert(text).second) {
      if (type == CONTROL) {
        throw std::runtime_error("tiny GGUF: control token listed twice or clashing with a piece: " + text);
      }
      return;
    }
    texts.push_back(text);
    scores.push_back(score);
    types.push_back(type);
  }
};

Vocabulary make_vocabulary(const TinyGgufOptions& options) {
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
  static const char HEX[] = "0123456789ABCDEF";
  for (int byte = 0; byte < 256; ++byte) {
    vocab.add(std::string("<0x") + HEX[byte >> 4] + HEX[byte & 15] + ">", 0.0f, BYTE);
  }
  // Single characters first, then every prefix of each word (with and without the
  // leading space mark): SentencePiece merges adjacent pieces only into pieces the
  // vocabulary holds, so a long piece is reachable only through its prefixes.
  // Longer pieces score higher, so they win the merge.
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
  return vocab;
}

// splitmix64: the same weights for the same seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  float uniform(float scale) {  // in [-scale, scale)
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const double unit = static_cast<double>(z >> 11) * 0x1.0p-53;
    return static_cast<float>((unit * 2.0 - 1.0) * scale);
  }

 private:
  std::uint64_t state_;
};

struct TensorSpec {
  std::string name;
  std::int64_t ne0;
  std::int64_t ne1;  // 0: one-dimensional
  bool norm;         // norm weights are ones; the rest random
};

std::vector<TensorSpec> tensor_specs(const TinyGgufOptions& o, std::int64_t vocabulary_size) {
  const std::int64_t embd = o.embedding_length;
  const std::int64_t head = embd / o.head_count;
  const std::int64_t q = head * o.head_count;
  const std::int64_t kv = head * o.head_count_kv;
  const std::int64_t ff = o.feed_forward_length;
  const bool gemma = o.architecture == TinyArchitecture::Gemma3;

  // No output.weight: the output projection shares the token embedding, as Gemma's does.
  std::vector<TensorSpec> specs = {
      {"token_embd.weight", embd, vocabulary_size, false},
      {"output_norm.weight", embd, 0, true},
  };
  for (std::uint32_t layer = 0; layer < o.block_count; ++layer) {
    const std::string blk = "blk." + std::to_string(layer) + ".";
    specs.push_back({blk + "attn_norm.weight", embd, 0, true});
    specs.push_back({blk + "attn_q.weight", embd, q, false});
    specs.push_back({blk + "attn_k.weight", embd, kv, false});
    specs.push_back({blk + "attn_v.weight", embd, kv, false});
    specs.push_back({blk + "attn_output.weight", q, embd, false});
    specs.push_back({blk + "ffn_norm.weight", embd, 0, true});
    specs.push_back({blk + "ffn_gate.weight", embd, ff, false});
    specs.push_back({blk + "ffn_up.weight", embd, ff, false});
    specs.push_back({blk + "ffn_down.weight", ff, embd, false});
    if (gemma) {
      specs.push_back({blk + "attn_q_norm.weight", head, 0, true});
      specs.push_back({blk + "attn_k_norm.weight", head, 0, true});
      specs.push_back({blk + "post_attention_norm.weight", embd, 0, true});
      specs.push_back({blk + "post_ffw_norm.weight", embd, 0, true});
    }
  }
  return specs;
}

void check_options(const TinyGgufOptions& o) {
  if (o.path.empty()) throw std::runtime_error("tiny GGUF: no output path");
  if (o.embedding_length == 0 || o.block_count == 0 || o.head_count == 0 || o.head_count_kv == 0 ||
      o.feed_forward_length == 0 || o.context_length == 0) {
    throw std::runtime_error("tiny GGUF: every size must be positive");
  }
  if (o.embedding_length % o.head_count != 0 || o.head_count % o.head_count_kv != 0) {
    throw std::runtime_error("tiny GGUF: heads must divide the embedding and the key/value heads the heads");
  }
  if ((o.embedding_length / o.head_count) % 2 != 0) {
    throw std::runtime_error("tiny GGUF: the head size must be even for rotary embeddings");
  }
  if (o.architecture == TinyArchitecture::Gemma3 && o.sliding_window == 0) {
    throw std::runtime_error("tiny GGUF: a Gemma3 model needs a sliding window");
  }
  if (!o.end_of_turn_token.empty() &&
      std::find(o.control_tokens.begin(), o.control_tokens.end(), o.end_of_turn_token) == o.control_tokens.end()) {
    throw std::runtime_error("tiny GGUF: the end-of-turn token is not among the control tokens");
  }
}

}  // namespace

TinyGguf write_tiny_gguf(const TinyGgufOptions& options) {
  check_options(options);
  const Vocabulary vocab = make_vocabulary(options);
  const auto vocabulary_size = static_cast<std::int64_t>(vocab.texts.size());
  const bool gemma = options.architecture == TinyArchitecture::Gemma3;
  const std::string arch = gemma ? "gemma3" : "llama";
  const std::uint32_t head = options.embedding_length / options.head_count;

  gguf_context_ptr meta(gguf_init_empty());
  if (!meta) throw std::runtime_error("tiny GGUF: gguf_init_empty failed");
  gguf_context* g = meta.get();
  const auto key = [&](const char* name) { return arch + "." + name; };

  gguf_set_val_str(g, "general.architecture", arch.c_str());
  gguf_set_val_str(g, "general.name", "tiny test model");
  gguf_set_val_u32(g, key("context_length").c_str(), options.context_length);
  gguf_set_val_u32(g, key("embedding_length").c_str(), options.embedding_length);
  gguf_set_val_u32(g, key("block_count").c_str(), options.block_count);
  gguf_set_val_u32(g, key("feed_forward_length").c_str(), options.feed_forward_length);
  gguf_set_val_u32(g, key("attention.head_count").c_str(), options.head_count);
  gguf_set_val_u32(g, key("attention.head_count_kv").c_str(), options.head_count_kv);
  gguf_set_val_u32(g, key("attention.key_length").c_str(), head);
  gguf_set_val_u32(g, key("attention.value_length").c_str(), head);
  gguf_set_val_f32(g, key("attention.layer_norm_rms_epsilon").c_str(), 1e-6f);
  gguf_set_val_u32(g, key("rope.dimension_count").c_str(), head);
  gguf_set_val_f32(g, key("rope.freq_base").c_str(), 10000.0f);
  gguf_set_val_u32(g, key("vocab_size").c_str(), static_cast<std::uint32_t>(vocabulary_size));
  if (gemma) {
    gguf_set_val_u32(g, key("attention.sliding_window").c_str(), options.sliding_window);
  }

  std::vector<const char*> texts;
  texts.reserve(vocab.texts.size());
  for (const std::string& text : vocab.texts) texts.push_back(text.c_str());
  gguf_set_val_str(g, "tokenizer.ggml.model", "llama");
  gguf_set_arr_str(g, "tokenizer.ggml.tokens", texts.data(), texts.size());
  gguf_set_arr_data(g, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, vocab.scores.data(), vocab.scores.size());
  gguf_set_arr_data(g, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, vocab.types.data(), vocab.types.size());
  gguf_set_val_u32(g, "tokenizer.ggml.unknown_token_id", 0);
  gguf_set_val_u32(g, "tokenizer.ggml.bos_token_id", 1);
  gguf_set_val_u32(g, "tokenizer.ggml.eos_token_id", 2);
  gguf_set_val_bool(g, "tokenizer.ggml.add_bos_token", true);
  gguf_set_val_bool(g, "tokenizer.ggml.add_eos_token", false);
  // As in Gemma's vocabulary: no space mark is put before the text, nor after each
  // control token, so text comes back from the tokens exactly as it went in.
  gguf_set_val_bool(g, "tokenizer.ggml.add_space_prefix", false);
  if (!options.end_of_turn_token.empty()) {
    const auto at = std::find(vocab.texts.begin(), vocab.texts.end(), options.end_of_turn_token);
    gguf_set_val_u32(g, "tokenizer.ggml.eot_token_id", static_cast<std::uint32_t>(at - vocab.texts.begin()));
  }
  if (!options.chat_template.empty()) {
    gguf_set_val_str(g, "tokenizer.chat_template", options.chat_template.c_str());
  }

  const std::vector<TensorSpec> specs = tensor_specs(options, vocabulary_size);
  std::size_t bytes = 0;
  for (const TensorSpec& tensor : specs) {
    bytes += static_cast<std::size_t>(tensor.ne0 * std::max<std::int64_t>(tensor.ne1, 1)) * sizeof(float);
  }
  const ggml_init_params params = {
      /*.mem_size =*/bytes + specs.size() * (ggml_tensor_overhead() + GGML_MEM_ALIGN),
      /*.mem_buffer =*/nullptr,
      /*.no_alloc =*/false,
  };
  ggml_context_ptr tensors(ggml_init(params));
  if (!tensors) throw std::runtime_error("tiny GGUF: ggml_init failed");

  Random random(options.seed);
  for (const TensorSpec& tensor : specs) {
    ggml_tensor* t = tensor.ne1 == 0 ? ggml_new_tensor_1d(tensors.get(), GGML_TYPE_F32, tensor.ne0)
                                   : ggml_new_tensor_2d(tensors.get(), GGML_TYPE_F32, tensor.ne0, tensor.ne1);
    ggml_set_name(t, tensor.name.c_str());
    float* data = static_cast<float*>(t->data);
    const std::int64_t count = ggml_nelements(t);
    // Weights of a size that keeps activations of order one through the layers.
    const float scale = 1.0f / static_cast<float>(tensor.ne0 > 0 ? std::max<std::int64_t>(tensor.ne0 / 16, 1) : 1);
    for (std::int64_t i = 0; i < count; ++i) data[i] = tensor.norm ? 1.0f : random.uniform(scale);
    gguf_add_tensor(g, t);
  }

  std::filesystem::path partial = options.path;
  partial += ".partial";
  if (!gguf_write_to_file(g, partial.c_str(), /*only_meta=*/false)) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("tiny GGUF: cannot write " + partial.string());
  }
  std::filesystem::rename(partial, options.path);
  return TinyGguf{options.path, static_cast<std::int32_t>(vocabulary_size), vocab.texts};
}

}  // namespace quillmere
