// The system-prompt state file: the inference context's memory right after the
// system part that every note shares has been read, kept on disk so that a later
// load restores it in a moment instead of reading that part again for minutes.
// It holds only what the model made of the fixed system prompt, never anything
// of a note or a client: the warm-up writes it before any note's token is read,
// and nothing else writes it.
//
// The file is valid for one key: the model file (its size, modification time and a
// hash of its header and metadata), the system prompt text, the llama.cpp build and
// the context parameters. It ends in a SHA-256 of everything before it, so a
// truncated or damaged file is told from a whole one. A file that is unreadable,
// truncated, corrupt or made under another key is deleted when it is read; the
// warm-up then reads the system part and writes the file anew. Writing is atomic:
// a temporary file beside it is renamed onto it.
//
// Threading: the warm-up reads and writes the file while it holds its instance's
// completion lock; a download removes it at any time. A file that a warm-up writes
// just after a download removed it names the old model file in its key, so the
// next load finds it stale.
#pragma once

#include <llama.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

struct ModelInstance;

// What a state file is valid for. Every field must match.
struct PromptStateKey {
    std::uintmax_t model_size = 0;
    std::int64_t model_mtime = 0;  // nanoseconds of the file clock
    std::string model_meta_sha256;  // of the GGUF header, metadata and tensor table
    std::string system_sha256;      // of the system prompt text
    std::string llama_build;        // the llama.cpp version and what it runs on
    std::string context;            // the context's parameters

    // The key as one line of text, as the file stores it.
    std::string text() const;
};

// The memory of sequence 0 after `tokens`, the system part, have been decoded.
struct PromptState {
    std::vector<llama_token> tokens;
    std::vector<std::uint8_t> state;
};

// The key of an instance created from a model file (instance.model_path) for the
// system prompt `system`. Throws std::runtime_error when the model file cannot be
// read.
PromptStateKey prompt_state_key(const ModelInstance& instance, const std::string& system);

// The state in the file at `path` when the file is whole and made under `key`;
// nothing when there is no file. Any other file is deleted and nothing returned.
std::optional<PromptState> read_prompt_state(const std::filesystem::path& path, const PromptStateKey& key);

// Writes the file atomically; false when it could not be written (nothing is left
// behind then, and an earlier file stays as it was).
bool write_prompt_state(const std::filesystem::path& path, const PromptStateKey& key, const PromptState& state);

// Deletes the file if there is one; ignores every failure.
void remove_prompt_state(const std::filesystem::path& path);

}  // namespace quillmere
