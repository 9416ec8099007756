// The model manager: where the model file lives, the model state, the loader
// `get_llm`, the background preload and the /health and /reload-model routes.
//
// The model state (`_llm`, `_model_loading`, `_model_error`) is guarded by the
// model-state lock, which is held only to read or write those three values:
// never while an instance is created, during a completion, or while logging.
// At most one load attempt runs at a time.
#pragma once

#include "model/model_instance.h"
#include "service/http.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quillmere {

inline constexpr const char* MODEL_FILENAME = "google_gemma-4-E4B-it-Q4_K_M.gguf";
inline constexpr const char* MODEL_HF_REPO = "bartowski/google_gemma-4-E4B-it-GGUF";
inline constexpr const char* MODEL_HUB_BASE = "https://huggingface.co";
inline constexpr const char* PROMPT_STATE_FILENAME = "system_prompt.state";

// Fixed at start-up by init_model_state() and never changed afterwards.
extern std::string MODEL_DIR;
extern std::string MODEL_PATH;
extern std::string MODEL_DL_URL;
// The system-prompt state file (prompt_state.h) beside the log; empty until
// init_model_state(), and then no state file is read or written.
extern std::string PROMPT_STATE_PATH;

// Start-up step 6: the constants (from the data directory) and the initial
// state: no model, not loading, no error.
void init_model_state();
// Start-up step 7: starts _preload_model_bg on a detached thread.
void start_preload();

// The loader. Returns the loaded instance, or nothing when there is no file, a
// load runs elsewhere, or the attempt this call made failed. Throws only when
// the file vanishes between the existence test and the size lookup.
std::shared_ptr<ModelInstance> get_llm();
void _preload_model_bg();

// Reads of the model state, each under the model-state lock.
bool model_loading();
std::optional<std::string> model_error();

// The state file for /diagnostics: {"path": PROMPT_STATE_PATH, "size_bytes": its
// size, or null when there is no file}.
Json prompt_state_report();

Reply health(const Request&);
Reply reload_model_route(const Request&);

// Test seam: replaces instance creation (nullptr restores llama.cpp). The
// factory throws ModelLoadError for a creation that fails.
using InstanceFactory = std::function<std::shared_ptr<ModelInstance>(const std::string& path, Layers layers)>;
void set_instance_factory(InstanceFactory factory);

// Called, outside every lock, with each instance that a load has just stored
// (the generation side uses it to warm the prompt cache). Set during start-up. A
// hook that throws changes nothing: the load still succeeded.
void set_instance_loaded_hook(std::function<void(std::shared_ptr<ModelInstance>)> hook);

}  // namespace quillmere
