// The completion engine: prompt reuse, decoding, sampling and text pieces.
#include "note/completion.h"

#include "model/model_manager.h"
#include "note/chat_layout.h"

#include <algorithm>
#include <stdexcept>

namespace quillmere {
namespace {

std::size_t common_prefix(const std::vector<llama_token>& a, const std::vector<llama_token>& b) {
    const auto [end_a, end_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(end_a - a.begin());
}

// The number of tokens at the start of every prompt with this system message:
// the common prefix of two layouts that differ only in the user message.
std::size_t shared_prefix_length(const llama_model* model, const std::string& system) {
    const llama_vocab* vocab = llama_model_get_vocab(model);
    const auto a = tokenize_parts(vocab, lay_out_chat_parts(model, system, "a"));
    const auto b = tokenize_parts(vocab, lay_out_chat_parts(model, system, "b"));
    return common_prefix(a, b);
}

std::string special_text(const llama_vocab* vocab, llama_token token) {
    char buffer[64];
    const int n = llama_token_to_piece(vocab, token, buffer, sizeof buffer, 0, true);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string token_text(const llama_vocab* vocab, llama_token token) {
    std::string text(32, '\0');
    int n = llama_token_to_piece(vocab, token, text.data(), static_cast<int>(text.size()), 0, false);
    if (n < 0) {
        text.resize(static_cast<std::size_t>(-n));
        n = llama_token_to_piece(vocab, token, text.data(), static_cast<int>(text.size()), 0, false);
    }
    if (n < 0) throw std::runtime_error("A generated token could not be turned into text.");
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The token that stands for `marker` when the vocabulary holds it whole, as a control
// token or as a user-defined one (one that always shows its text).
std::optional<llama_token> marker_token(const llama_vocab* vocab, std::string_view marker) {
    llama_token tokens[2];
    const int n = llama_tokenize(vocab, marker.data(), static_cast<int>(marker.size()), tokens, 2, false, true);
    if (n != 1) return std::nullopt;
    const auto attributes = llama_vocab_get_attr(vocab, tokens[0]);
    if (!(attributes & (LLAMA_TOKEN_ATTR_CONTROL | LLAMA_TOKEN_ATTR_USER_DEFINED))) return std::nullopt;
    return tokens[0];
}

}  // namespace

std::vector<llama_token> tokenize_prompt(const llama_vocab* vocab, const std::string& text) {
    std::vector<llama_token> tokens(text.size() + 8);
    int n = llama_tokenize(vocab, text.data(), static_cast<int>(text.size()), tokens.data(),
                           static_cast<int>(tokens.size()), true, true);
    if (n < 0) {
        tokens.resize(static_cast<std::size_t>(-n));
        n = llama_tokenize(vocab, text.data(), static_cast<int>(text.size()), tokens.data(),
                           static_cast<int>(tokens.size()), true, true);
    }
    if (n < 0) throw std::runtime_error("The prompt could not be tokenized.");
    tokens.resize(static_cast<std::size_t>(n));
    return tokens;
}

PromptTokens tokenize_chat(const llama_model* model, const std::string& system, const std::string& user) {
    PromptTokens prompt;
    prompt.tokens = tokenize_parts(llama_model_get_vocab(model), lay_out_chat_parts(model, system, user));
    prompt.shared_prefix = std::min(shared_prefix_length(model, system), prompt.tokens.size());
    return prompt;
}

Completion::Completion(ModelInstance& instance, const std::string& system, const std::string& user,
                       SamplingSettings settings)
    : Completion(instance, tokenize_chat(instance.model.get(), system, user), settings) {}

Completion::Completion(ModelInstance& instance, PromptTokens prompt, SamplingSettings settings)
    : instance_(instance),
      vocab_(llama_model_get_vocab(instance.model.get())),
      settings_(settings),
      prompt_(std::move(prompt.tokens)),
      shared_prefix_(std::min(prompt.shared_prefix, prompt_.size())) {
    for (const std::string_view marker : {THOUGHT_OPEN, THOUGHT_CLOSE}) {
        if (const auto token = marker_token(vocab_, marker)) thought_markers_.push_back(*token);
    }
}

Completion::~Completion() {
    // A token handed out but never decoded is simply not in the cache.
}

void Completion::forget_cache() {
    llama_memory_clear(llama_get_memory(instance_.context.get()), true);
    instance_.cached_tokens.clear();
}

void Completion::decode(const llama_token* tokens, std::size_t count) {
    llama_context* ctx = instance_.context.get();
    // Batches of one micro-batch, counted from where the decode starts: a prompt is
    // then split the same way whether or not its shared part was reused.
    const std::size_t batch = std::max<std::size_t>(1, llama_n_ubatch(ctx));
    for (std::size_t done = 0; done < count;) {
        if (interrupted_ && interrupted_()) throw CompletionInterrupted("The completion was interrupted.");
        const std::size_t n = std::min(batch, count - done);
        const int status = llama_decode(ctx, llama_batch_get_one(const_cast<llama_token*>(tokens + done), static_cast<int>(n)));
        if (status != 0) {
            // The memory may hold part of the batch: start from nothing next time.
            forget_cache();
            throw std::runtime_error("The model could not process the text (llama.cpp decode status " +
                                     std::to_string(status) + ").");
        }
        instance_.cached_tokens.insert(instance_.cached_tokens.end(), tokens + done, tokens + done + n);
        done += n;
    }
}

void Completion::start() {
    const std::size_t context_length = llama_n_ctx(instance_.context.get());
    if (prompt_.size() >= context_length) {
        throw std::runtime_error("The session record is too long for the model: the prompt takes " +
                                 std::to_string(prompt_.size()) + " tokens of the " +
                                 std::to_string(context_length) + " the model can hold.");
    }
    max_new_ = static_cast<int>(std::min<std::size_t>(settings_.max_new_tokens, context_length - prompt_.size()));
    load_prompt();
    if (settings_.sampler == Sampler::Nucleus && settings_.top_p > 0.0f && settings_.top_p < 1.0f &&
        settings_.temperature > 0.0f) {
        nucleus_ = std::make_unique<NucleusSampler>(settings_.top_p, settings_.temperature, settings_.seed, settings_.logit_bias);
        return;
    }
    llama_sampler_chain_params params = llama_sampler_chain_default_params();
    sampler_.reset(llama_sampler_chain_init(params));
    if (!settings_.logit_bias.empty()) {
        llama_sampler_chain_add(sampler_.get(),
                                llama_sampler_init_logit_bias(llama_vocab_n_tokens(vocab_), static_cast<int32_t>(settings_.logit_bias.size()),
                                                              settings_.logit_bias.data()));
    }
    llama_sampler_chain_add(sampler_.get(), llama_sampler_init_top_p(settings_.top_p, 1));
    llama_sampler_chain_add(sampler_.get(), llama_sampler_init_temp(settings_.temperature));
    llama_sampler_chain_add(sampler_.get(), llama_sampler_init_dist(settings_.seed));
}

void Completion::warm() {
    ended_ = true;
    if (shared_prefix_ == 0 || prompt_.size() >= llama_n_ctx(instance_.context.get())) return;
    // The shared part and one token more (load_prompt always decodes one token
    // past the boundary); the next note cuts back to the boundary.
    prompt_.resize(shared_prefix_ + 1);
    keep_shared_state_ = true;
    load_prompt();
}

bool Completion::restore_shared_part(PromptState saved) {
    ended_ = true;
    if (shared_prefix_ == 0 || saved.tokens.size() != shared_prefix_ ||
        !std::equal(saved.tokens.begin(), saved.tokens.end(), prompt_.begin())) {
        return false;
    }
    instance_.checkpoint_tokens = std::move(saved.tokens);
    instance_.checkpoint_state = std::move(saved.state);
    if (restore_checkpoint()) return true;
    instance_.checkpoint_tokens.clear();
    instance_.checkpoint_state.clear();
    return false;
}

// Every prompt is decoded in two parts: the shared system part [0, boundary),
// then the note's own part. A context that already holds the shared part (and
// perhaps more) is cut back to the boundary, so a warm note decodes exactly the
// batches a fresh context would and produces the very same logits; the few
// tokens the notes may share beyond it are read again.
//
// A sliding-window memory cannot be cut back: it continues from a copy of its
// state saved at the boundary. A restored memory holds its cells in other places
// than the decode left them, and the arithmetic over them rounds differently, so
// a cold note restores the copy it has just saved as well: warm and cold notes
// then continue from the same memory and give the same tokens.
void Completion::load_prompt() {
    llama_context* ctx = instance_.context.get();
    const bool sliding_window = llama_model_n_swa(instance_.model.get()) > 0;
    auto& cached = instance_.cached_tokens;
    const auto& saved = instance_.checkpoint_tokens;
    // At least the last prompt token is decoded, so that its logits are fresh.
    const std::size_t boundary = std::min(shared_prefix_, prompt_.size() - 1);
    const auto holds_boundary = [&](const std::vector<llama_token>& tokens) {
        return boundary > 0 && tokens.size() >= boundary && std::equal(prompt_.begin(), prompt_.begin() + static_cast<long>(boundary), tokens.begin());
    };

    std::size_t start = 0;
    if (holds_boundary(cached) && cached.size() == boundary) {
        start = boundary;  // nothing to cut
    } else if (holds_boundary(cached) && !sliding_window &&
               llama_memory_seq_rm(llama_get_memory(ctx), 0, static_cast<llama_pos>(boundary), -1)) {
        cached.resize(boundary);
        start = boundary;
    } else if (sliding_window && holds_boundary(saved) && saved.size() == boundary && restore_checkpoint()) {
        start = boundary;
    } else {
        forget_cache();
    }
    reused_ = static_cast<int>(start);

    if (start < boundary) {
        decode(prompt_.data(), boundary);
        if (sliding_window && save_checkpoint(boundary) && !restore_checkpoint()) {
            decode(prompt_.data(), boundary);  // the memory was cleared for a restore that failed
        } else if (!sliding_window && keep_shared_state_) {
            save_checkpoint(boundary);
        }
    }
    decode(prompt_.data() + boundary, prompt_.size() - boundary);
}

// REQUIRES: the context holds exactly the prompt's first `boundary` tokens.
bool Completion::save_checkpoint(std::size_t boundary) {
    llama_context* ctx = instance_.context.get();
    auto& state = instance_.checkpoint_state;
    const std::size_t size = llama_state_seq_get_size(ctx, 0);
    state.resize(size);
    if (llama_state_seq_get_data(ctx, state.data(), size, 0) != size) {
        instance_.checkpoint_tokens.clear();
        state.clear();
        return false;
    }
    instance_.checkpoint_tokens.assign(prompt_.begin(), prompt_.begin() + static_cast<long>(boundary));
    return true;
}

// Replaces the memory with the saved state; on failure the memory is empty.
bool Completion::restore_checkpoint() {
    forget_cache();
    const auto& state = instance_.checkpoint_state;
    if (llama_state_seq_set_data(instance_.context.get(), state.data(), state.size(), 0) == 0) {
        forget_cache();
        return false;
    }
    instance_.cached_tokens = instance_.checkpoint_tokens;
    return true;
}

bool Completion::is_thought_marker(llama_token token) const {
    return std::find(thought_markers_.begin(), thought_markers_.end(), token) != thought_markers_.end();
}

std::optional<std::string> Completion::next_piece() {
    if (ended_) return std::nullopt;
    const auto finish = [&]() -> std::optional<std::string> {
        ended_ = true;
        // Bytes that never completed a character are handed over as they are.
        std::string rest = pieces_.finish();
        if (rest.empty()) return std::nullopt;
        return rest;
    };
    // At the limit the last token is not decoded: nothing would read its result.
    if (static_cast<int>(generated_.size()) >= max_new_) return finish();
    if (undecoded_) {
        const llama_token token = *undecoded_;
        undecoded_.reset();
        const auto begin = std::chrono::steady_clock::now();
        decode(&token, 1);
        generation_decode_time_ += std::chrono::steady_clock::now() - begin;
    }

    const llama_token token =
        nucleus_ ? nucleus_->sample(llama_get_logits_ith(instance_.context.get(), -1), llama_vocab_n_tokens(vocab_))
                 : llama_sampler_sample(sampler_.get(), instance_.context.get(), -1);
    if (llama_vocab_is_eog(vocab_, token)) return finish();
    generated_.push_back(token);
    undecoded_ = token;
    if (llama_vocab_is_control(vocab_, token) || is_thought_marker(token)) {
        return pieces_.control(special_text(vocab_, token));
    }
    return pieces_.text(token_text(vocab_, token));
}

void warm_prompt_prefix(ModelInstance& instance, const std::string& system) {
    if (!instance.model || !instance.context || instance.superseded) return;
    Completion warm_up(instance, system, "", SamplingSettings{});
    // A warm-up gives way as soon as its instance is superseded (a reload).
    warm_up.set_interrupt([&instance] { return instance.superseded.load(); });
    std::optional<PromptStateKey> key;
    if (!PROMPT_STATE_PATH.empty() && !instance.model_path.empty()) {
        try {
            key = prompt_state_key(instance, system);
        } catch (const std::exception&) {
            // A model file that cannot be read now: no state file this time.
        }
    }
    if (key) {
        if (auto saved = read_prompt_state(PROMPT_STATE_PATH, *key)) {
            if (warm_up.restore_shared_part(std::move(*saved))) return;
            remove_prompt_state(PROMPT_STATE_PATH);  // llama.cpp did not take it: read the part instead
        }
    }
    warm_up.warm();
    // Only the shared system part is written, captured before any note's token.
    if (key && !instance.checkpoint_tokens.empty() && !instance.checkpoint_state.empty()) {
        write_prompt_state(PROMPT_STATE_PATH, *key, PromptState{instance.checkpoint_tokens, instance.checkpoint_state});
    }
}

}  // namespace quillmere
