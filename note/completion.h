// One streamed chat completion on a model instance, keeping the prompt warm.
//
// The context keeps the tokens of the last prompt (and what was generated after
// it). A new prompt reuses the longest common token prefix and decodes only the
// rest. Memories that cannot be cut back (sliding-window attention drops old
// positions) are instead restored from a saved state taken at a token boundary
// that every prompt shares; where neither applies the whole prompt is read
// again. The context never continues from a state that does not match its tokens.
//
// A completion can be told to give up: it asks its interrupt check before each
// decode (every micro-batch of the prompt, every generated token) and throws
// CompletionInterrupted when the answer is yes.
//
// REQUIRES: the caller holds the instance's completion_lock for the whole life
// of a Completion (and of warm_prompt_prefix).
#pragma once

#include "model/model_instance.h"
#include "model/prompt_state.h"
#include "note/nucleus_sampler.h"
#include "note/text_pieces.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere {

// How a token is drawn: by the nucleus sampler, or by llama.cpp's sampler chain
// (the same tokens, more slowly; benchmarks set it to compare the two).
enum class Sampler { Nucleus, LlamaChain };

struct SamplingSettings {
    float temperature = 0.3f;
    float top_p = 0.9f;
    int max_new_tokens = 2048;
    std::uint32_t seed = LLAMA_DEFAULT_SEED;  // random
    std::vector<llama_logit_bias> logit_bias;  // none, except in tests that steer a random model
    Sampler sampler = Sampler::Nucleus;
};

// The interrupt check said yes: nobody waits for this completion any longer.
struct CompletionInterrupted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A prompt as the model reads it: the tokens of its templated text, and how many
// of them every prompt with the same system message shares.
struct PromptTokens {
    std::vector<llama_token> tokens;
    std::size_t shared_prefix = 0;
};

// Lays out and tokenizes the prompt for one system and one user message. The
// template's markers are read as their tokens and everything else as text only,
// so nothing in the messages becomes a control token. It only reads the model's
// vocabulary, so it needs no completion lock.
PromptTokens tokenize_chat(const llama_model* model, const std::string& system, const std::string& user);

class Completion {
public:
    Completion(ModelInstance& instance, const std::string& system, const std::string& user, SamplingSettings settings);
    Completion(ModelInstance& instance, PromptTokens prompt, SamplingSettings settings);
    ~Completion();
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    // Tokenizes and decodes the prompt. Throws std::runtime_error when it does
    // not fit the context or cannot be decoded.
    void start();
    // The text of the next generated token: whole UTF-8 characters only (an
    // incomplete one is held back), empty for tokens that carry no text (control
    // tokens, a thought channel). Nothing once the completion has ended.
    std::optional<std::string> next_piece();
    // Decodes only the part of the prompt that every prompt with this system
    // message shares, leaving it in the cache with a saved copy of the memory
    // right after it (the instance's checkpoint); generates nothing.
    void warm();
    // Puts the memory that a warm-up left after the shared part back in place of
    // decoding it: false, with the cache empty, when `saved` is not the state of
    // this prompt's shared part or llama.cpp does not take it.
    bool restore_shared_part(PromptState saved);
    // Asked before each decode; yes ends the completion.
    void set_interrupt(std::function<bool()> interrupted) { interrupted_ = std::move(interrupted); }
    // Whether the completion is inside a thought channel: its pieces are hidden.
    bool in_thought() const { return pieces_.in_thought(); }

    int prompt_token_count() const { return static_cast<int>(prompt_.size()); }
    int reused_token_count() const { return reused_; }
    const std::vector<llama_token>& generated_tokens() const { return generated_; }
    // The time spent in llama_decode on generated tokens (what a plain decode loop
    // spends too); the rest of next_piece()'s time is sampling and text.
    std::chrono::nanoseconds generation_decode_time() const { return generation_decode_time_; }

private:
    void load_prompt();
    void decode(const llama_token* tokens, std::size_t count);
    void forget_cache();
    bool save_checkpoint(std::size_t boundary);
    bool restore_checkpoint();
    bool is_thought_marker(llama_token token) const;

    ModelInstance& instance_;
    const llama_vocab* vocab_;
    SamplingSettings settings_;
    std::vector<llama_token> prompt_;
    std::vector<llama_token> generated_;
    std::size_t shared_prefix_ = 0;  // tokens every prompt shares (the system part)
    int reused_ = 0;
    int max_new_ = 0;
    llama_sampler_ptr sampler_;                // for settings the nucleus sampler does not take
    std::unique_ptr<NucleusSampler> nucleus_;  // the note's own sampling: top-p, temperature, draw
    std::chrono::nanoseconds generation_decode_time_{0};
    std::optional<llama_token> undecoded_;  // sampled, handed out, not yet decoded
    TextPieces pieces_;
    std::vector<llama_token> thought_markers_;  // the vocabulary's <|channel> and <channel|>
    std::function<bool()> interrupted_;
    bool ended_ = false;
    bool keep_shared_state_ = false;  // save the memory after the shared part, whatever the model
};

// Makes the part of the templated prompt that every note shares ready in the
// context, so that the first note after a load starts warm: restored from the
// system-prompt state file (PROMPT_STATE_PATH) when it holds that part's state for
// this model, otherwise decoded, and then the file is written anew. Does nothing
// for an instance without a model.
void warm_prompt_prefix(ModelInstance& instance, const std::string& system);

// The tokens of `text` with every special token's text read as that token (for
// measuring tokens; a note's prompt is tokenized by tokenize_chat).
std::vector<llama_token> tokenize_prompt(const llama_vocab* vocab, const std::string& text);

}  // namespace quillmere
