// The model instance: one llama.cpp model and the one inference context made
// for it, owned jointly through std::shared_ptr by the model manager and every
// generation that received it, and freed when the last holder lets go.
//
// One completion at a time: whoever runs a completion holds `completion_lock`
// for its whole length. The prompt cache (the tokens now in the context and a
// saved state) belongs to the completion that holds the lock.
#pragma once

#include <llama-cpp.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere {

// llama.cpp could not build an instance from the file with the given parameters.
struct ModelLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Layers { All, None };

constexpr std::uint32_t CONTEXT_LENGTH = 8192;

struct ModelInstance {
    llama_model_ptr model;
    llama_context_ptr context;
    std::string model_path;  // the file it was created from; fixed at creation
    Layers layers = Layers::None;

    std::mutex completion_lock;  // held for the whole of one completion
    std::atomic<bool> warming{false};     // the warm-up holds completion_lock for a moment
    std::atomic<bool> superseded{false};  // the manager has let go of it (a reload): a warm-up stops

    // The note that holds completion_lock tells here whether its client has gone:
    // such a note lets go within the token it is decoding, so a new note waits for
    // it rather than being refused. Empty while no note has said so. Guarded by
    // holder_lock, which is held only to set, clear or ask it; a note clears it
    // before it releases completion_lock.
    std::mutex holder_lock;
    std::function<bool()> holder_client_gone;

    // The most bytes of text that one token of the vocabulary stands for, so that
    // a text of n bytes needs at least n / max_token_bytes tokens; 0 when the
    // vocabulary gives no such bound. Fixed when the instance is created.
    std::size_t max_token_bytes = 0;

    // REQUIRES: completion_lock held. The tokens whose state the context holds
    // for sequence 0, in order, and an optional saved copy of that state taken
    // after `checkpoint_tokens` (for memories that cannot be cut back).
    std::vector<llama_token> cached_tokens;
    std::vector<llama_token> checkpoint_tokens;
    std::vector<std::uint8_t> checkpoint_state;
};

// The thread count for a processor count P (0 when unknown): max(1, P - 1),
// with P taken as 4 when it is unknown.
int thread_count_for(unsigned processors);

// The GPU backend that the GPU attempt loads on: "Metal" on macOS, "Vulkan"
// elsewhere.
const char* gpu_backend_name();

// Makes llama.cpp ready: loads its compute backends once and silences its log.
// Throws std::runtime_error when no backend can be loaded.
void init_inference_library();

// Builds an instance from a GGUF file: context 8192 tokens, max(1, P - 1)
// threads, all or none of the layers on the GPU. Throws ModelLoadError, also for
// all layers on the GPU when llama.cpp offers no GPU device (the message says
// why); whatever a failed creation took is freed before it throws.
std::shared_ptr<ModelInstance> create_model_instance(const std::string& path, Layers layers);

// The most bytes of text one token stands for (max_token_bytes), or 0 when the
// vocabulary's tokenizer may fold several bytes of text into fewer bytes of token
// (normalising tokenizers, tokens that swallow the blanks around them).
std::size_t max_token_bytes(const llama_vocab* vocab);

}  // namespace quillmere
