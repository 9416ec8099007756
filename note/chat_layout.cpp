// Chat layout. The turn-marker family writes each message as
//   <|turn>{role}\n{content, trimmed}<turn|>\n
// (the system message as role "system"), then opens the model's turn with
// "<|turn>model\n". Revisions of that template that close an empty thought
// channel when thinking is off add "<|channel>thought\n<channel|>" after it; the
// layout follows whichever the file carries. The beginning-of-text token is not
// written here: the tokenizer adds it.
#include "note/chat_layout.h"

#include "note/session_record.h"

#include <stdexcept>
#include <vector>

namespace quillmere {
namespace {

bool is_turn_marker_template(std::string_view chat_template) {
    return chat_template.find("<|turn>") != std::string_view::npos;
}

// Whether the template closes an empty thought channel in its generation prompt.
bool closes_empty_thought_channel(std::string_view chat_template) {
    return chat_template.find("<|channel>thought\\n<channel|>") != std::string_view::npos ||
           chat_template.find("<|channel>thought\n<channel|>") != std::string_view::npos;
}

std::string turn_marker_layout(std::string_view chat_template, std::string_view system, std::string_view user) {
    std::string text = "<|turn>system\n" + trim(system) + "<turn|>\n";
    text += "<|turn>user\n" + trim(user) + "<turn|>\n";
    text += "<|turn>model\n";
    if (closes_empty_thought_channel(chat_template)) text += "<|channel>thought\n<channel|>";
    return text;
}

}  // namespace

std::string lay_out_chat_with_template(const char* chat_template, std::string_view system, std::string_view user) {
    if (chat_template && is_turn_marker_template(chat_template)) {
        return turn_marker_layout(chat_template, system, user);
    }
    const std::string system_text(system);
    const std::string user_text(user);
    const llama_chat_message messages[] = {{"system", system_text.c_str()}, {"user", user_text.c_str()}};
    std::vector<char> buffer(2 * (system.size() + user.size()) + 1024);
    // A file without a template gets the common ChatML layout.
    if (!chat_template) chat_template = "chatml";
    int length = llama_chat_apply_template(chat_template, messages, 2, true, buffer.data(),
                                           static_cast<int>(buffer.size()));
    if (length > static_cast<int>(buffer.size())) {
        buffer.resize(static_cast<std::size_t>(length));
        length = llama_chat_apply_template(chat_template, messages, 2, true, buffer.data(),
                                           static_cast<int>(buffer.size()));
    }
    if (length < 0) throw std::runtime_error("The model's chat template is not supported.");
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string lay_out_chat(const llama_model* model, std::string_view system, std::string_view user) {
    return lay_out_chat_with_template(llama_model_chat_template(model, nullptr), system, user);
}

}  // namespace quillmere
