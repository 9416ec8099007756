// The model manager. See model_manager.h for the contract of the model-state
// lock; the load itself, every log line and every instance release happen
// outside it.
#include "model/model_manager.h"

#include "host/log.h"
#include "host/user_activity.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

namespace quillmere {

std::string MODEL_DIR;
std::string MODEL_PATH;
std::string MODEL_DL_URL;
std::string PROMPT_STATE_PATH;

namespace {

std::mutex g_model_state_lock;  // guards the three values below, and nothing else
std::shared_ptr<ModelInstance> _llm;
bool _model_loading = false;
std::optional<std::string> _model_error;

std::mutex g_factory_lock;  // guards g_factory (a test seam) and g_loaded_hook
InstanceFactory g_factory;
std::function<void(std::shared_ptr<ModelInstance>)> g_loaded_hook;

std::shared_ptr<ModelInstance> create_instance(const std::string& path, Layers layers) {
    InstanceFactory factory;
    {
        std::lock_guard lock(g_factory_lock);
        factory = g_factory;
    }
    return factory ? factory(path, layers) : create_model_instance(path, layers);
}

bool model_file_exists() {
    std::error_code error;
    return std::filesystem::exists(MODEL_PATH, error);
}

void store_instance(std::shared_ptr<ModelInstance> instance) {
    {
        std::lock_guard lock(g_model_state_lock);
        _llm = instance;
    }
    std::function<void(std::shared_ptr<ModelInstance>)> hook;
    {
        std::lock_guard lock(g_factory_lock);
        hook = g_loaded_hook;
    }
    // What the hook does (the warm-up) is an extra: a hook that fails leaves the
    // model loaded and the load a success. The hook's copy of the instance carries a
    // user activity, so the warm-up, which keeps that copy to its end, counts as one.
    try {
        if (hook) hook(held_as_user_activity(std::move(instance)));
    } catch (...) {
    }
}

void store_error(std::string text) {
    std::lock_guard lock(g_model_state_lock);
    _model_error = std::move(text);
}

// Ends an attempt however it ends: clears the loading flag.
struct AttemptEnd {
    ~AttemptEnd() {
        std::lock_guard lock(g_model_state_lock);
        _model_loading = false;
    }
};

// Steps 3 to 6 of an attempt.
void attempt_load() {
    try {
        try {
            init_inference_library();
        } catch (const std::exception& failure) {
            const std::string text = std::string("Inference library initialisation failed: ") + failure.what();
            log(with_stack_trace(text));
            store_error(text);
            return;
        }
        log("Inference library ready.");
        // The backend named is the one the GPU attempt uses: Metal on macOS, Vulkan on Linux.
        log(std::string("Attempting GPU load (") + gpu_backend_name() + ")…");
        try {
            store_instance(create_instance(MODEL_PATH, Layers::All));
            log("Model loaded (GPU path).");
        } catch (const ModelLoadError& gpu_failure) {
            log(std::string("GPU load failed: ") + gpu_failure.what() + " — falling back to CPU");
            try {
                store_instance(create_instance(MODEL_PATH, Layers::None));
                log("Model loaded (CPU path).");
            } catch (const ModelLoadError& cpu_failure) {
                log(with_stack_trace(std::string("CPU load ALSO failed: ") + cpu_failure.what()));
                store_error(std::string("Model load failed: ") + cpu_failure.what());
            }
        }
    } catch (const std::exception& failure) {
        log(with_stack_trace(std::string("Unexpected model load error: ") + failure.what()));
        store_error(failure.what());
    } catch (...) {
        log(with_stack_trace("Unexpected model load error: unknown failure"));
        store_error("unknown failure");
    }
}

// Steps 2 to 7 of an attempt that the caller has begun (the loading flag is set).
std::shared_ptr<ModelInstance> run_attempt() {
    UserActivity loading;  // the window keeps the system from throttling a load
    AttemptEnd end;
    // A file that vanished since the test fails here and passes to the caller.
    const auto bytes = std::filesystem::file_size(MODEL_PATH);
    const auto megabytes = std::nearbyint(static_cast<double>(bytes) / 1048576.0);  // ties to even
    log("Starting model load from " + MODEL_PATH + " (" + std::to_string(static_cast<long long>(megabytes)) + " MB)");
    attempt_load();
    std::lock_guard lock(g_model_state_lock);
    return _llm;
}

}  // namespace

void init_model_state() {
    MODEL_DIR = (std::filesystem::path(log_dir()) / "models").string();
    MODEL_PATH = (std::filesystem::path(MODEL_DIR) / MODEL_FILENAME).string();
    MODEL_DL_URL = std::string(MODEL_HUB_BASE) + "/" + MODEL_HF_REPO + "/resolve/main/" + MODEL_FILENAME;
    PROMPT_STATE_PATH = (std::filesystem::path(log_dir()) / PROMPT_STATE_FILENAME).string();
    std::shared_ptr<ModelInstance> dropped;
    std::lock_guard lock(g_model_state_lock);
    dropped = std::move(_llm);
    _model_loading = false;
    _model_error.reset();
}

void start_preload() { std::thread(_preload_model_bg).detach(); }

std::shared_ptr<ModelInstance> get_llm() {
    bool attempt_begun = false;
    {
        std::lock_guard lock(g_model_state_lock);
        if (_llm) return _llm;
        if (_model_loading) return nullptr;
        // The file test and the setting of the flag are one step, so two callers
        // can never both start an attempt.
        if (model_file_exists()) {
            _model_loading = true;
            _model_error.reset();
            attempt_begun = true;
        }
    }
    if (!attempt_begun) {
        log("Model file not found at " + MODEL_PATH);
        return nullptr;
    }
    return run_attempt();
}

void _preload_model_bg() {
    if (!model_file_exists()) {
        log("No model file on disk at " + MODEL_PATH + " — waiting for download.");
        return;
    }
    log("Pre-loading model into memory…");
    try {
        get_llm();
    } catch (const std::exception& failure) {
        std::cerr << "Model preload ended: " << failure.what() << std::endl;
        return;
    }
    std::optional<std::string> error;
    bool loaded = false;
    {
        std::lock_guard lock(g_model_state_lock);
        loaded = static_cast<bool>(_llm);
        error = _model_error;
    }
    if (loaded) {
        log("Model ready.");
    } else {
        log("Model preload did not succeed. error=" + error.value_or("None"));
    }
}

Json prompt_state_report() {
    std::error_code error;
    const auto size = PROMPT_STATE_PATH.empty() ? 0 : std::filesystem::file_size(PROMPT_STATE_PATH, error);
    const bool present = !PROMPT_STATE_PATH.empty() && !error;
    return Json{{"path", PROMPT_STATE_PATH}, {"size_bytes", present ? Json(size) : Json(nullptr)}};
}

bool model_loading() {
    std::lock_guard lock(g_model_state_lock);
    return _model_loading;
}

std::optional<std::string> model_error() {
    std::lock_guard lock(g_model_state_lock);
    return _model_error;
}

Reply health(const Request&) {
    const bool exists = model_file_exists();
    bool loaded = false;
    bool loading = false;
    std::optional<std::string> error;
    {
        std::lock_guard lock(g_model_state_lock);
        loaded = static_cast<bool>(_llm);
        loading = _model_loading;
        error = _model_error;
    }
    std::string status = "exists";
    if (!exists) {
        status = "needs_download";
    } else if (error && !error->empty()) {
        status = "error";
    } else if (loading) {
        status = "loading";
    } else if (loaded) {
        status = "ready";
    }
    Json reply = Json::object();
    reply["status"] = status;
    reply["model_exists"] = exists;
    reply["model_loaded"] = loaded;
    reply["error"] = error ? Json(*error) : Json(nullptr);
    return json_reply(std::move(reply));
}

Reply reload_model_route(const Request&) {
    std::shared_ptr<ModelInstance> dropped;  // released after the lock, never under it
    {
        std::lock_guard lock(g_model_state_lock);
        dropped = std::move(_llm);
        _model_error.reset();
    }
    if (dropped) dropped->superseded = true;
    dropped.reset();
    start_preload();
    return json_reply(Json{{"status", "reloading"}});
}

void set_instance_factory(InstanceFactory factory) {
    std::lock_guard lock(g_factory_lock);
    g_factory = std::move(factory);
}

void set_instance_loaded_hook(std::function<void(std::shared_ptr<ModelInstance>)> hook) {
    std::lock_guard lock(g_factory_lock);
    g_loaded_hook = std::move(hook);
}

}  // namespace quillmere
