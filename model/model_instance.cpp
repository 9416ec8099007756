// Creating model instances with llama.cpp. init_inference_library() may be
// called from any thread; the backends are loaded exactly once.
#include "model/model_instance.h"

#include "host/packaging.h"
#include "model/file_pages.h"

#include <ggml-backend.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

#ifndef QUILLMERE_GGML_BACKEND_DIR
#define QUILLMERE_GGML_BACKEND_DIR ""
#endif

namespace quillmere {
namespace {

void silent_log(ggml_log_level, const char*, void*) {}

bool gpu_device_available() {
    for (std::size_t i = 0; i < ggml_backend_dev_count(); ++i) {
        const enum ggml_backend_dev_type type = ggml_backend_dev_type(ggml_backend_dev_get(i));
        if (type == GGML_BACKEND_DEVICE_TYPE_GPU || type == GGML_BACKEND_DEVICE_TYPE_IGPU) return true;
    }
    return false;
}

// Why there is no GPU device to load on: the backend is missing, or it found no
// device it can use (no driver, no graphics card, or only a software device, which
// ggml leaves out).
std::string no_gpu_reason() {
    const std::string backend = gpu_backend_name();
    if (!ggml_backend_reg_by_name(backend.c_str())) {
        return "no GPU device available (the " + backend + " backend is not installed)";
    }
    return "no GPU device available (the " + backend + " backend found no usable device)";
}

// The folder of ggml's backends: an installed program loads those installed with it
// (the private runtime under <prefix>/lib/quillmere, or the libraries bundled into
// Quillmere.app); a program in the build tree loads those of the private runtime it
// was built against. With a system llama.cpp the folder is "" and ggml searches the
// folder it was built for, which moves with every upgrade of the system's ggml.
std::string ggml_backend_dir() {
    if (const auto installed = installed_backend_dir()) return installed->string();
    return QUILLMERE_GGML_BACKEND_DIR;
}

// llama.cpp calls this between the tensors of a load. At the start (the mapping
// reads the whole file in ahead) and every twentieth of the way it lets go of the
// file pages read so far (file_pages.h), so that the weights copied into the CPU
// backend's own layout never sit in memory twice, not even while the load runs.
struct LoadProgress {
    std::string path;
    float next_release = 0.0f;
};

bool release_pages_while_loading(float progress, void* user_data) {
    auto* load = static_cast<LoadProgress*>(user_data);
    if (progress >= load->next_release) {
        release_file_pages(load->path);
        load->next_release = progress + 0.05f;
    }
    return true;  // go on loading
}

}  // namespace

const char* gpu_backend_name() {
#ifdef __APPLE__
    return "Metal";
#else
    return "Vulkan";
#endif
}

int thread_count_for(unsigned processors) {
    const int p = processors == 0 ? 4 : static_cast<int>(processors);
    return std::max(1, p - 1);
}

void init_inference_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        llama_log_set(silent_log, nullptr);
        const std::string backend_dir = ggml_backend_dir();
        if (!backend_dir.empty()) {
            ggml_backend_load_all_from_path(backend_dir.c_str());
        } else {
            ggml_backend_load_all();
        }
        llama_backend_init();
    });
    if (ggml_backend_dev_count() == 0) {
        throw std::runtime_error("no compute backend could be loaded");
    }
}

std::size_t max_token_bytes(const llama_vocab* vocab) {
    // These two tokenizers match a token's own text against the text as they hold
    // it, which is never shorter than the text given: a blank held as "▁" takes
    // three bytes for one, a byte-level byte one or two for one. So a token never
    // stands for more bytes than its own text has. Other tokenizers normalise the
    // text first and may fold many bytes into few.
    const enum llama_vocab_type type = llama_vocab_type(vocab);
    if (type != LLAMA_VOCAB_TYPE_SPM && type != LLAMA_VOCAB_TYPE_BPE) return 0;
    // An unknown character becomes one token whatever that token reads: up to four bytes.
    std::size_t longest = 4;
    const int count = llama_vocab_n_tokens(vocab);
    for (llama_token token = 0; token < count; ++token) {
        // Such a token takes the blanks around it along, however many.
        if (llama_vocab_get_attr(vocab, token) & (LLAMA_TOKEN_ATTR_LSTRIP | LLAMA_TOKEN_ATTR_RSTRIP)) return 0;
        if (const char* text = llama_vocab_get_text(vocab, token)) longest = std::max(longest, std::strlen(text));
    }
    return longest;
}

std::shared_ptr<ModelInstance> create_model_instance(const std::string& path, Layers layers) {
    // llama.cpp puts the layers of a model that asks for the GPU on the CPU when it
    // has no GPU to offer; that would be reported as a GPU load.
    if (layers == Layers::All && !gpu_device_available()) throw ModelLoadError(no_gpu_reason());
    llama_model_params model_params = llama_model_default_params();
    model_params.n_gpu_layers = layers == Layers::All ? -1 : 0;
    LoadProgress load{path};
    model_params.progress_callback = release_pages_while_loading;
    model_params.progress_callback_user_data = &load;

    auto instance = std::make_shared<ModelInstance>();
    instance->model_path = path;
    instance->layers = layers;
    instance->model.reset(llama_model_load_from_file(path.c_str(), model_params));
    if (!instance->model) throw ModelLoadError("llama.cpp could not load a model from " + path);

    llama_context_params context_params = llama_context_default_params();
    context_params.n_ctx = CONTEXT_LENGTH;
    const int threads = thread_count_for(std::thread::hardware_concurrency());
    context_params.n_threads = threads;
    context_params.n_threads_batch = threads;
    instance->context.reset(llama_init_from_model(instance->model.get(), context_params));
    if (!instance->context) throw ModelLoadError("llama.cpp could not create an inference context for the model");
    instance->max_token_bytes = max_token_bytes(llama_model_get_vocab(instance->model.get()));
    release_file_pages(path);  // the last of them
    return instance;
}

}  // namespace quillmere
