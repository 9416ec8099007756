// A tiny random model whose vocabulary holds the words of the system prompt and
// the user prompt's labels, so that a whole note prompt fits its context with
// room to spare (a vocabulary of single characters would need more tokens than
// the context holds).
#pragma once

#include "support/tiny_gguf.h"

#include <filesystem>

namespace quillmere {

TinyGgufOptions note_model_options(const std::filesystem::path& path,
                                   TinyArchitecture architecture = TinyArchitecture::Llama);
TinyGguf write_note_model(const std::filesystem::path& path,
                          TinyArchitecture architecture = TinyArchitecture::Llama);

}  // namespace quillmere
