// Writes the tiny random-weight GGUF model of tiny_gguf.h with ggml's own gguf writer:
// the metadata first, then each tensor's data generated (and quantised) in slices of
// rows, so that even the production shape never needs its weights in memory at once.
//
// Threading: no shared state; each call owns its contexts and its output file.
#include "support/tiny_gguf.h"

#include "support/tiny_gguf_vocab.h"

#include <ggml-cpp.h>
#include <ggml.h>
#include <gguf.h>
#include <llama.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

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

// As the family's own template writes it: Jinja string literals with "\n" escapes.
const char* const GEMMA4_CHAT_TEMPLATE =
    "{{- bos_token -}}"
    "{%- set loop_messages = messages -%}"
    "{%- if (enable_thinking is defined and enable_thinking) or messages[0]['role'] in ['system', 'developer'] -%}"
    "{{- '<|turn>system\\n' -}}"
    "{%- if enable_thinking is defined and enable_thinking -%}{{- '<|think|>\\n' -}}{%- endif -%}"
    "{%- if messages[0]['role'] in ['system', 'developer'] -%}"
    "{{- messages[0]['content'] | trim -}}"
    "{%- set loop_messages = messages[1:] -%}"
    "{%- endif -%}"
    "{{- '<turn|>\\n' -}}"
    "{%- endif -%}"
    "{%- for message in loop_messages -%}"
    "{%- set role = 'model' if message['role'] == 'assistant' else message['role'] -%}"
    "{{- '<|turn>' + role + '\\n' + (message['content'] | trim) + '<turn|>\\n' -}}"
    "{%- endfor -%}"
    "{%- if add_generation_prompt -%}"
    "{{- '<|turn>model\\n' -}}"
    "{%- if not enable_thinking | default(false) -%}{{- '<|channel>thought\\n<channel|>' -}}{%- endif -%}"
    "{%- endif -%}";

namespace {

using namespace tiny_gguf;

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

enum class Fill {
  Random,
  Ones,         // norm weights and layer scales
  RopeFactors,  // the global layers' proportional rotary embedding (below)
};

struct TensorSpec {
  std::string name;
  std::int64_t ne0;
  std::int64_t ne1;  // 0: one-dimensional
  Fill fill;
  ggml_type type = GGML_TYPE_F32;
  float scale = 0.0f;  // Fill::Random: values in [-scale, scale); 0: by the row length
};

std::uint32_t head_length(const TinyGgufOptions& o) {
  return o.head_length ? o.head_length : o.embedding_length / o.head_count;
}

bool is_global_layer(const TinyGgufOptions& o, std::uint32_t layer) {
  return (layer + 1) % o.global_layer_interval == 0;
}

// The layers that keep keys and values of their own; the rest read those of the last
// such layer of their kind.
std::uint32_t layers_with_kv(const TinyGgufOptions& o) { return o.block_count - o.shared_kv_layers; }

// Global layers rotate a quarter of their head; the rest of each pair of dimensions is
// held still by a frequency factor so large that its angle stays zero.
std::vector<float> rope_factors(std::int64_t count) {
  std::vector<float> factors(static_cast<std::size_t>(count), 1e30f);
  std::fill_n(factors.begin(), count / 4, 1.0f);
  return factors;
}

std::vector<TensorSpec> sentencepiece_model_tensors(const TinyGgufOptions& o, std::int64_t vocabulary_size) {
  const std::int64_t embd = o.embedding_length;
  const std::int64_t head = head_length(o);
  const std::int64_t q = head * o.head_count;
  const std::int64_t kv = head * o.head_count_kv;
  const std::int64_t ff = o.feed_forward_length;
  const bool gemma = o.architecture == TinyArchitecture::Gemma3;

  // No output.weight: the output projection shares the token embedding, as Gemma's does.
  std::vector<TensorSpec> specs = {
      {"token_embd.weight", embd, vocabulary_size, Fill::Random},
      {"output_norm.weight", embd, 0, Fill::Ones},
  };
  for (std::uint32_t layer = 0; layer < o.block_count; ++layer) {
    const std::string blk = "blk." + std::to_string(layer) + ".";
    specs.push_back({blk + "attn_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "attn_q.weight", embd, q, Fill::Random});
    specs.push_back({blk + "attn_k.weight", embd, kv, Fill::Random});
    specs.push_back({blk + "attn_v.weight", embd, kv, Fill::Random});
    specs.push_back({blk + "attn_output.weight", q, embd, Fill::Random});
    specs.push_back({blk + "ffn_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "ffn_gate.weight", embd, ff, Fill::Random});
    specs.push_back({blk + "ffn_up.weight", embd, ff, Fill::Random});
    specs.push_back({blk + "ffn_down.weight", ff, embd, Fill::Random});
    if (gemma) {
      specs.push_back({blk + "attn_q_norm.weight", head, 0, Fill::Ones});
      specs.push_back({blk + "attn_k_norm.weight", head, 0, Fill::Ones});
      specs.push_back({blk + "post_attention_norm.weight", embd, 0, Fill::Ones});
      specs.push_back({blk + "post_ffw_norm.weight", embd, 0, Fill::Ones});
    }
  }
  return specs;
}

std::vector<TensorSpec> gemma4_tensors(const TinyGgufOptions& o, std::int64_t vocabulary_size) {
  const std::int64_t embd = o.embedding_length;
  const std::int64_t ff = o.feed_forward_length;
  const std::int64_t per_layer = o.per_layer_embedding_length;
  const std::int64_t all_layers = per_layer * o.block_count;

  // The token embedding is also the output projection (no output.weight). The final
  // norm leaves the hidden state with a length of sqrt(embd), so uniform values of
  // this bound give logits of the wanted standard deviation.
  const float embedding_scale = o.logit_spread > 0 ? std::sqrt(3.0f) * o.logit_spread / std::sqrt(static_cast<float>(embd)) : 0.0f;
  std::vector<TensorSpec> specs = {
      {"token_embd.weight", embd, vocabulary_size, Fill::Random, GGML_TYPE_F32, embedding_scale},
      {"per_layer_token_embd.weight", all_layers, vocabulary_size, Fill::Random},
      {"per_layer_model_proj.weight", embd, all_layers, Fill::Random},
      {"per_layer_proj_norm.weight", per_layer, 0, Fill::Ones},
      {"rope_freqs.weight", o.global_head_length / 2, 0, Fill::RopeFactors},
      {"output_norm.weight", embd, 0, Fill::Ones},
  };
  for (std::uint32_t layer = 0; layer < o.block_count; ++layer) {
    const std::string blk = "blk." + std::to_string(layer) + ".";
    const std::int64_t head = is_global_layer(o, layer) ? o.global_head_length : head_length(o);
    const std::int64_t q = head * o.head_count;
    const std::int64_t kv = head * o.head_count_kv;
    specs.push_back({blk + "attn_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "attn_q.weight", embd, q, Fill::Random});
    specs.push_back({blk + "attn_q_norm.weight", head, 0, Fill::Ones});
    if (layer < layers_with_kv(o)) {
      specs.push_back({blk + "attn_k.weight", embd, kv, Fill::Random});
      specs.push_back({blk + "attn_v.weight", embd, kv, Fill::Random});
      specs.push_back({blk + "attn_k_norm.weight", head, 0, Fill::Ones});
    }
    specs.push_back({blk + "attn_output.weight", q, embd, Fill::Random});
    specs.push_back({blk + "post_attention_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "ffn_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "ffn_gate.weight", embd, ff, Fill::Random});
    specs.push_back({blk + "ffn_up.weight", embd, ff, Fill::Random});
    specs.push_back({blk + "ffn_down.weight", ff, embd, Fill::Random});
    specs.push_back({blk + "post_ffw_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "inp_gate.weight", embd, per_layer, Fill::Random});
    specs.push_back({blk + "proj.weight", per_layer, embd, Fill::Random});
    specs.push_back({blk + "post_norm.weight", embd, 0, Fill::Ones});
    specs.push_back({blk + "layer_output_scale.weight", 1, 0, Fill::Ones});
  }
  return specs;
}

// llama.cpp's Q4_K_M mix, in the order its quantiser meets the tensors (by name): the
// tied embedding in Q6_K; the value projections and the feed-forward down projections
// in Q6_K for the first and last eighth of them and every third in between; the rest
// of the matrices in Q4_K; vectors in F32. The per-layer embedding is written in Q6_K
// as well: that gives a file of the real model's size, which the quantiser's own rule
// for it (Q4_K) falls short of by some 0.7 GB; only rows of it are read per token, so
// its type hardly moves the speed.
void assign_q4_k_m(std::vector<TensorSpec>& specs, std::uint32_t block_count) {
  std::sort(specs.begin(), specs.end(), [](const TensorSpec& a, const TensorSpec& b) { return a.name < b.name; });
  const auto more_bits = [](int i, int n) { return i < n / 8 || i >= 7 * n / 8 || (i - n / 8) % 3 == 2; };
  const int values = static_cast<int>(
      std::count_if(specs.begin(), specs.end(), [](const TensorSpec& t) { return t.name.ends_with("attn_v.weight"); }));
  int value_index = 0;
  int down_index = 0;
  for (TensorSpec& t : specs) {
    if (t.ne1 == 0) continue;
    if (t.name == "token_embd.weight" || t.name == "per_layer_token_embd.weight") {
      t.type = GGML_TYPE_Q6_K;
    } else if (t.name.ends_with("attn_v.weight")) {
      t.type = more_bits(value_index++, values) ? GGML_TYPE_Q6_K : GGML_TYPE_Q4_K;
    } else if (t.name.ends_with("ffn_down.weight")) {
      t.type = more_bits(down_index++, static_cast<int>(block_count)) ? GGML_TYPE_Q6_K : GGML_TYPE_Q4_K;
    } else {
      t.type = GGML_TYPE_Q4_K;
    }
    // Rows that do not fill whole super-blocks fall back as the quantiser's do.
    if (t.ne0 % ggml_blck_size(t.type) != 0) {
      t.type = t.ne0 % 32 == 0 ? (t.type == GGML_TYPE_Q6_K ? GGML_TYPE_Q8_0 : GGML_TYPE_Q5_0) : GGML_TYPE_F32;
    }
  }
}

void check_options(const TinyGgufOptions& o) {
  if (o.path.empty()) throw std::runtime_error("tiny GGUF: no output path");
  if (o.embedding_length == 0 || o.block_count == 0 || o.head_count == 0 || o.head_count_kv == 0 ||
      o.feed_forward_length == 0 || o.context_length == 0) {
    throw std::runtime_error("tiny GGUF: every size must be positive");
  }
  if ((!o.head_length && o.embedding_length % o.head_count != 0) || o.head_count % o.head_count_kv != 0) {
    throw std::runtime_error("tiny GGUF: heads must divide the embedding and the key/value heads the heads");
  }
  if (head_length(o) % 2 != 0) {
    throw std::runtime_error("tiny GGUF: the head size must be even for rotary embeddings");
  }
  if (o.architecture != TinyArchitecture::Llama && o.sliding_window == 0) {
    throw std::runtime_error("tiny GGUF: a Gemma model needs a sliding window");
  }
  if (o.architecture == TinyArchitecture::Gemma4) {
    // A shared layer reads the last layer with keys and values of its own kind: the
    // last of those layers must be global and the one before it sliding.
    const std::uint32_t own = o.block_count - std::min(o.shared_kv_layers, o.block_count);
    if (o.global_layer_interval < 2 || own < 2 ||
        (o.shared_kv_layers > 0 && (!is_global_layer(o, own - 1) || is_global_layer(o, own - 2)))) {
      throw std::runtime_error("tiny GGUF: the layers sharing keys and values must follow a global layer");
    }
    if (o.global_head_length % 8 != 0 || o.per_layer_embedding_length == 0) {
      throw std::runtime_error("tiny GGUF: a gemma4 model needs global heads of a multiple of 8 and per-layer embeddings");
    }
  } else if (!o.end_of_turn_token.empty() &&
             std::find(o.control_tokens.begin(), o.control_tokens.end(), o.end_of_turn_token) == o.control_tokens.end()) {
    throw std::runtime_error("tiny GGUF: the end-of-turn token is not among the control tokens");
  }
}

void set_sentencepiece_metadata(gguf_context* g, const TinyGgufOptions& options, const Vocabulary& vocab) {
  gguf_set_val_str(g, "tokenizer.ggml.model", "llama");
  gguf_set_val_u32(g, "tokenizer.ggml.unknown_token_id", 0);
  gguf_set_val_u32(g, "tokenizer.ggml.bos_token_id", 1);
  gguf_set_val_u32(g, "tokenizer.ggml.eos_token_id", 2);
  gguf_set_val_bool(g, "tokenizer.ggml.add_eos_token", false);
  if (!options.end_of_turn_token.empty()) {
    gguf_set_val_u32(g, "tokenizer.ggml.eot_token_id", vocab.id(options.end_of_turn_token));
  }
}

// What the family's converter writes: no end-of-turn id (llama.cpp finds <turn|> by its
// text), and the special ids of the family's vocabulary.
void set_gemma4_metadata(gguf_context* g, const TinyGgufOptions& o, const Vocabulary& vocab) {
  const auto key = [](const char* name) { return std::string("gemma4.") + name; };
  gguf_set_val_u32(g, key("attention.key_length_swa").c_str(), head_length(o));
  gguf_set_val_u32(g, key("attention.value_length_swa").c_str(), head_length(o));
  gguf_set_val_u32(g, key("attention.key_length").c_str(), o.global_head_length);
  gguf_set_val_u32(g, key("attention.value_length").c_str(), o.global_head_length);
  gguf_set_val_u32(g, key("rope.dimension_count").c_str(), o.global_head_length);
  gguf_set_val_u32(g, key("rope.dimension_count_swa").c_str(), head_length(o));
  gguf_set_val_f32(g, key("rope.freq_base").c_str(), 1000000.0f);
  gguf_set_val_f32(g, key("rope.freq_base_swa").c_str(), 10000.0f);
  gguf_set_val_u32(g, key("attention.sliding_window").c_str(), o.sliding_window);
  std::vector<std::int8_t> sliding(o.block_count);
  for (std::uint32_t layer = 0; layer < o.block_count; ++layer) sliding[layer] = !is_global_layer(o, layer);
  gguf_set_arr_data(g, key("attention.sliding_window_pattern").c_str(), GGUF_TYPE_BOOL, sliding.data(), sliding.size());
  gguf_set_val_u32(g, key("attention.shared_kv_layers").c_str(), o.shared_kv_layers);
  gguf_set_val_u32(g, key("embedding_length_per_layer_input").c_str(), o.per_layer_embedding_length);
  gguf_set_val_f32(g, key("final_logit_softcapping").c_str(), o.final_logit_softcap);

  gguf_set_val_str(g, "tokenizer.ggml.model", "gemma4");
  std::vector<const char*> merges;
  merges.reserve(vocab.merges.size());
  for (const std::string& merge : vocab.merges) merges.push_back(merge.c_str());
  gguf_set_arr_str(g, "tokenizer.ggml.merges", merges.data(), merges.size());
  gguf_set_val_u32(g, "tokenizer.ggml.bos_token_id", vocab.id("<bos>"));
  gguf_set_val_u32(g, "tokenizer.ggml.eos_token_id", vocab.id("<eos>"));
  gguf_set_val_u32(g, "tokenizer.ggml.unknown_token_id", vocab.id("<unk>"));
  gguf_set_val_u32(g, "tokenizer.ggml.padding_token_id", vocab.id("<pad>"));
}

void set_metadata(gguf_context* g, const TinyGgufOptions& o, const Vocabulary& vocab) {
  const std::string arch = o.architecture == TinyArchitecture::Gemma4   ? "gemma4"
                           : o.architecture == TinyArchitecture::Gemma3 ? "gemma3"
                                                                        : "llama";
  const auto key = [&](const char* name) { return arch + "." + name; };
  gguf_set_val_str(g, "general.architecture", arch.c_str());
  gguf_set_val_str(g, "general.name", "tiny test model");
  if (o.weights == TinyWeights::Q4_K_M) {
    gguf_set_val_u32(g, "general.file_type", LLAMA_FTYPE_MOSTLY_Q4_K_M);
    gguf_set_val_u32(g, "general.quantization_version", GGML_QNT_VERSION);
  }
  gguf_set_val_u32(g, key("context_length").c_str(), o.context_length);
  gguf_set_val_u32(g, key("embedding_length").c_str(), o.embedding_length);
  gguf_set_val_u32(g, key("block_count").c_str(), o.block_count);
  gguf_set_val_u32(g, key("feed_forward_length").c_str(), o.feed_forward_length);
  gguf_set_val_u32(g, key("attention.head_count").c_str(), o.head_count);
  gguf_set_val_u32(g, key("attention.head_count_kv").c_str(), o.head_count_kv);
  gguf_set_val_f32(g, key("attention.layer_norm_rms_epsilon").c_str(), 1e-6f);
  if (o.architecture == TinyArchitecture::Gemma4) {
    set_gemma4_metadata(g, o, vocab);
  } else {
    gguf_set_val_u32(g, key("attention.key_length").c_str(), head_length(o));
    gguf_set_val_u32(g, key("attention.value_length").c_str(), head_length(o));
    gguf_set_val_u32(g, key("rope.dimension_count").c_str(), head_length(o));
    gguf_set_val_f32(g, key("rope.freq_base").c_str(), 10000.0f);
    gguf_set_val_u32(g, key("vocab_size").c_str(), static_cast<std::uint32_t>(vocab.texts.size()));
    if (o.architecture == TinyArchitecture::Gemma3) {
      gguf_set_val_u32(g, key("attention.sliding_window").c_str(), o.sliding_window);
    }
    set_sentencepiece_metadata(g, o, vocab);
  }

  std::vector<const char*> texts;
  texts.reserve(vocab.texts.size());
  for (const std::string& text : vocab.texts) texts.push_back(text.c_str());
  gguf_set_arr_str(g, "tokenizer.ggml.tokens", texts.data(), texts.size());
  gguf_set_arr_data(g, "tokenizer.ggml.scores", GGUF_TYPE_FLOAT32, vocab.scores.data(), vocab.scores.size());
  gguf_set_arr_data(g, "tokenizer.ggml.token_type", GGUF_TYPE_INT32, vocab.types.data(), vocab.types.size());
  gguf_set_val_bool(g, "tokenizer.ggml.add_bos_token", true);
  // As in Gemma's vocabularies: no space mark is put before the text, nor after each
  // control token, so text comes back from the tokens exactly as it went in.
  gguf_set_val_bool(g, "tokenizer.ggml.add_space_prefix", false);
  if (!o.chat_template.empty()) {
    gguf_set_val_str(g, "tokenizer.chat_template", o.chat_template.c_str());
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void write_bytes(std::FILE* file, const void* data, std::size_t size) {
  if (size > 0 && std::fwrite(data, 1, size, file) != size) throw std::runtime_error("tiny GGUF: write failed");
}

// One tensor's data, generated a slice of rows at a time and quantised when its type
// asks for it, then padded to the file's alignment.
void write_tensor(std::FILE* file, const TensorSpec& tensor, Random& random) {
  const std::int64_t rows = std::max<std::int64_t>(tensor.ne1, 1);
  const std::int64_t slice = std::max<std::int64_t>(1, (std::int64_t{1} << 20) / tensor.ne0);
  // Weights of a size that keeps activations of order one through the layers.
  const float scale =
      tensor.scale > 0 ? tensor.scale : 1.0f / static_cast<float>(std::max<std::int64_t>(tensor.ne0 / 16, 1));
  const std::vector<float> factors = tensor.fill == Fill::RopeFactors ? rope_factors(tensor.ne0) : std::vector<float>();
  std::vector<float> values;
  std::vector<std::uint8_t> packed;
  for (std::int64_t row = 0; row < rows; row += slice) {
    const std::int64_t count = std::min(slice, rows - row);
    values.resize(static_cast<std::size_t>(count * tensor.ne0));
    if (tensor.fill == Fill::RopeFactors) {
      values = factors;
    } else {
      for (float& value : values) value = tensor.fill == Fill::Ones ? 1.0f : random.uniform(scale);
    }
    if (tensor.type == GGML_TYPE_F32) {
      write_bytes(file, values.data(), values.size() * sizeof(float));
      continue;
    }
    // Quantised on every processor, each taking a share of the rows.
    const std::size_t row_bytes = ggml_row_size(tensor.type, tensor.ne0);
    packed.resize(row_bytes * static_cast<std::size_t>(count));
    const std::int64_t workers = std::clamp<std::int64_t>(std::thread::hardware_concurrency(), 1, count);
    const std::int64_t share = (count + workers - 1) / workers;
    std::vector<std::thread> threads;
    for (std::int64_t first = 0; first < count; first += share) {
      threads.emplace_back([&, first] {
        const std::int64_t rows_here = std::min(share, count - first);
        // The chunk's place in `packed` follows from its first value's.
        ggml_quantize_chunk(tensor.type, values.data(), packed.data(), first * tensor.ne0, rows_here, tensor.ne0, nullptr);
      });
    }
    for (std::thread& thread : threads) thread.join();
    write_bytes(file, packed.data(), packed.size());
  }
}

void write_file(const TinyGgufOptions& options, const std::filesystem::path& path, gguf_context* g,
                const std::vector<TensorSpec>& specs, Random& random) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("tiny GGUF: cannot open " + path.string());
  if (!gguf_write_to_file_ptr(g, file.get(), /*only_meta=*/true)) throw std::runtime_error("tiny GGUF: write failed");
  const std::size_t alignment = gguf_get_alignment(g);
  const std::size_t data_start = gguf_get_meta_size(g);  // the metadata ends padded to the alignment
  static const std::uint8_t zeros[64] = {};
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const std::size_t at = data_start + gguf_get_tensor_offset(g, static_cast<std::int64_t>(i));
    const long position = std::ftell(file.get());
    if (position < 0 || static_cast<std::size_t>(position) > at) throw std::runtime_error("tiny GGUF: tensor data out of place");
    write_bytes(file.get(), zeros, at - static_cast<std::size_t>(position));
    write_tensor(file.get(), specs[i], random);
    if (options.progress) {
      const std::size_t written = gguf_get_tensor_offset(g, static_cast<std::int64_t>(i)) + gguf_get_tensor_size(g, static_cast<std::int64_t>(i));
      const std::size_t last = specs.size() - 1;
      options.progress(written, gguf_get_tensor_offset(g, static_cast<std::int64_t>(last)) + gguf_get_tensor_size(g, static_cast<std::int64_t>(last)));
    }
  }
  const long end = std::ftell(file.get());
  write_bytes(file.get(), zeros, (alignment - static_cast<std::size_t>(end) % alignment) % alignment);
  if (std::fflush(file.get()) != 0) throw std::runtime_error("tiny GGUF: write failed");
}

}  // namespace

TinyGgufOptions tiny_gguf_options(TinyArchitecture architecture) {
  TinyGgufOptions options;
  options.architecture = architecture;
  if (architecture == TinyArchitecture::Gemma4) {
    options.block_count = 12;
    options.head_length = 16;
    options.chat_template = GEMMA4_CHAT_TEMPLATE;
    options.control_tokens.clear();
    options.end_of_turn_token.clear();
  }
  return options;
}

TinyGguf write_tiny_gguf(const TinyGgufOptions& options) {
  check_options(options);
  const bool gemma4 = options.architecture == TinyArchitecture::Gemma4;
  const Vocabulary vocab = gemma4 ? gemma4_vocabulary(options) : sentencepiece_vocabulary(options);
  const auto vocabulary_size = static_cast<std::int64_t>(vocab.texts.size());

  gguf_context_ptr meta(gguf_init_empty());
  if (!meta) throw std::runtime_error("tiny GGUF: gguf_init_empty failed");
  set_metadata(meta.get(), options, vocab);

  std::vector<TensorSpec> specs =
      gemma4 ? gemma4_tensors(options, vocabulary_size) : sentencepiece_model_tensors(options, vocabulary_size);
  if (options.weights == TinyWeights::Q4_K_M) assign_q4_k_m(specs, options.block_count);
  // The tensors' shapes and types only: their data is written from slices.
  const ggml_init_params params = {
      /*.mem_size =*/specs.size() * ggml_tensor_overhead(),
      /*.mem_buffer =*/nullptr,
      /*.no_alloc =*/true,
  };
  ggml_context_ptr shapes(ggml_init(params));
  if (!shapes) throw std::runtime_error("tiny GGUF: ggml_init failed");
  for (const TensorSpec& tensor : specs) {
    ggml_tensor* t = tensor.ne1 == 0 ? ggml_new_tensor_1d(shapes.get(), tensor.type, tensor.ne0)
                                     : ggml_new_tensor_2d(shapes.get(), tensor.type, tensor.ne0, tensor.ne1);
    ggml_set_name(t, tensor.name.c_str());
    gguf_add_tensor(meta.get(), t);
  }

  std::filesystem::path partial = options.path;
  partial += ".partial";
  try {
    Random random(options.seed);
    write_file(options, partial, meta.get(), specs, random);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  std::filesystem::rename(partial, options.path);
  return TinyGguf{options.path, static_cast<std::int32_t>(vocabulary_size), vocab.texts};
}

}  // namespace quillmere
