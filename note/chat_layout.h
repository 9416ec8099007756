// Laying out the system and the user message for the model with the chat
// template that its GGUF file carries. Pure apart from reading the model's
// metadata; any thread.
#pragma once

#include <llama.h>

#include <string>
#include <string_view>

namespace quillmere {

// The prompt text for one system and one user message, ending with the opening
// of the model's turn. The turn-marker family (`<|turn>` … `<turn|>`), which
// llama.cpp's built-in formats do not cover, is laid out here as its own
// template renders it with thinking off; every other template goes through
// llama_chat_apply_template. Throws std::runtime_error for a template that
// llama.cpp does not support.
std::string lay_out_chat(const llama_model* model, std::string_view system, std::string_view user);

// The same for a template given as text (for tests).
std::string lay_out_chat_with_template(const char* chat_template, std::string_view system, std::string_view user);

}  // namespace quillmere
