// Laying out the system and the user message for the model with the chat
// template that its GGUF file carries, and tokenizing what is laid out. Pure
// apart from reading the model's metadata and vocabulary; any thread.
#pragma once

#include <llama.h>

#include <string>
#include <string_view>
#include <vector>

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

// One piece of a laid-out prompt: a marker of the template's own (a control or
// user-defined token of the vocabulary, such as `<|turn>`, written by the
// template), or text, which the model reads only as text, whatever it holds.
// The messages are always text: a clinician's record that holds `<|turn>` cannot
// open or close a turn.
struct ChatPart {
    std::string text;
    bool marker = false;
};

// The prompt of lay_out_chat in its pieces; joined, their texts are that prompt.
// The markers of a template that llama.cpp lays out are found by laying it out
// around stand-ins for the messages. Throws std::runtime_error like lay_out_chat,
// and when the template changes the messages in a way that hides where they are.
std::vector<ChatPart> lay_out_chat_parts(const llama_model* model, std::string_view system, std::string_view user);

// The tokens of a prompt laid out in pieces: the beginning-of-text token where the
// vocabulary asks for it, each marker as its token, each text as text only (the
// text of a user-defined token in it, which llama.cpp would otherwise read as that
// token even without special tokens, is read as its characters).
std::vector<llama_token> tokenize_parts(const llama_vocab* vocab, const std::vector<ChatPart>& parts);

}  // namespace quillmere
