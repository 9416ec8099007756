// Chat layout. The turn-marker family writes each message as
//   <|turn>{role}\n{content, trimmed}<turn|>\n
// (the system message as role "system"), then opens the model's turn with
// "<|turn>model\n". Revisions of that template that close an empty thought
// channel when thinking is off add "<|channel>thought\n<channel|>" after it; the
// layout follows whichever the file carries. The beginning-of-text token is not
// written here: the tokenizer adds it.
//
// In pieces (lay_out_chat_parts), the turn-marker family's markers are known
// here; for a template that llama.cpp lays out, the template is applied to two
// stand-ins for the messages, and the template's own text around them is searched
// for the vocabulary's special tokens.
#include "note/chat_layout.h"

#include "note/session_record.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quillmere {
namespace {

// Stand-ins for the two messages: no template changes them, and no record holds them.
constexpr std::string_view SYSTEM_STAND_IN = "\x1Fquillmere-system-message\x1F";
constexpr std::string_view USER_STAND_IN = "\x1Fquillmere-user-message\x1F";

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

std::vector<ChatPart> turn_marker_parts(std::string_view chat_template, std::string_view system, std::string_view user) {
    std::vector<ChatPart> parts = {
        {"<|turn>", true}, {"system\n" + trim(system), false}, {"<turn|>", true}, {"\n", false},
        {"<|turn>", true}, {"user\n" + trim(user), false},     {"<turn|>", true}, {"\n", false},
        {"<|turn>", true}, {"model\n", false},
    };
    if (closes_empty_thought_channel(chat_template)) {
        parts.insert(parts.end(), {{"<|channel>", true}, {"thought\n", false}, {"<channel|>", true}});
    }
    return parts;
}

void add_text(std::vector<ChatPart>& parts, std::string_view text) {
    if (text.empty()) return;
    if (!parts.empty() && !parts.back().marker) {
        parts.back().text += text;
    } else {
        parts.push_back({std::string(text), false});
    }
}

// The special tokens in a piece of the template's own text, as parsing special
// tokens finds them: each becomes a marker, the rest text.
void add_template_text(std::vector<ChatPart>& parts, const llama_vocab* vocab, std::string_view text) {
    if (text.empty()) return;
    std::vector<llama_token> tokens(text.size() + 8);
    const int n = llama_tokenize(vocab, text.data(), static_cast<int>(text.size()), tokens.data(),
                                 static_cast<int>(tokens.size()), false, true);
    if (n < 0) throw std::runtime_error("The model's chat template could not be read.");
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        const auto attributes = llama_vocab_get_attr(vocab, tokens[i]);
        if (!(attributes & (LLAMA_TOKEN_ATTR_CONTROL | LLAMA_TOKEN_ATTR_USER_DEFINED | LLAMA_TOKEN_ATTR_UNKNOWN))) continue;
        char piece[256];
        const int length = llama_token_to_piece(vocab, tokens[i], piece, sizeof piece, 0, true);
        if (length <= 0) continue;
        const std::size_t found = text.find(std::string_view(piece, static_cast<std::size_t>(length)), at);
        if (found == std::string_view::npos) continue;
        add_text(parts, text.substr(at, found - at));
        parts.push_back({std::string(text.substr(found, static_cast<std::size_t>(length))), true});
        at = found + static_cast<std::size_t>(length);
    }
    add_text(parts, text.substr(at));
}

// Where `message` stands at `at` in the laid-out text, as given or trimmed (as
// some templates write it); its length there, or nothing.
std::optional<std::size_t> message_at(std::string_view text, std::size_t at, std::string_view message,
                                      std::string_view next) {
    for (const std::string& form : {std::string(message), trim(message)}) {
        if (text.substr(at, form.size()) == form && text.substr(at + form.size(), next.size()) == next) return form.size();
    }
    return std::nullopt;
}

std::vector<ChatPart> applied_template_parts(const llama_model* model, const char* chat_template,
                                             std::string_view system, std::string_view user) {
    const std::string stand_in = lay_out_chat_with_template(chat_template, SYSTEM_STAND_IN, USER_STAND_IN);
    const std::size_t s = stand_in.find(SYSTEM_STAND_IN);
    const std::size_t u = stand_in.find(USER_STAND_IN);
    const auto unreadable = [] { return std::runtime_error("The model's chat template changes the messages."); };
    if (s == std::string::npos || u == std::string::npos || u < s + SYSTEM_STAND_IN.size()) throw unreadable();
    const std::string_view before = std::string_view(stand_in).substr(0, s);
    const std::string_view between = std::string_view(stand_in).substr(s + SYSTEM_STAND_IN.size(), u - s - SYSTEM_STAND_IN.size());
    const std::string_view after = std::string_view(stand_in).substr(u + USER_STAND_IN.size());

    const std::string text = lay_out_chat_with_template(chat_template, system, user);
    if (text.compare(0, before.size(), before) != 0) throw unreadable();
    const auto system_length = message_at(text, before.size(), system, between);
    if (!system_length) throw unreadable();
    const std::size_t user_at = before.size() + *system_length + between.size();
    const auto user_length = message_at(text, user_at, user, after);
    if (!user_length || user_at + *user_length + after.size() != text.size()) throw unreadable();

    const llama_vocab* vocab = llama_model_get_vocab(model);
    std::vector<ChatPart> parts;
    add_template_text(parts, vocab, before);
    add_text(parts, std::string_view(text).substr(before.size(), *system_length));
    add_template_text(parts, vocab, between);
    add_text(parts, std::string_view(text).substr(user_at, *user_length));
    add_template_text(parts, vocab, after);
    return parts;
}

void append_tokens(const llama_vocab* vocab, std::string_view text, bool parse_special, std::vector<llama_token>& out) {
    if (text.empty()) return;
    const std::size_t at = out.size();
    out.resize(at + text.size() + 8);
    int n = llama_tokenize(vocab, text.data(), static_cast<int>(text.size()), out.data() + at,
                           static_cast<int>(out.size() - at), false, parse_special);
    if (n < 0) {
        out.resize(at + static_cast<std::size_t>(-n));
        n = llama_tokenize(vocab, text.data(), static_cast<int>(text.size()), out.data() + at,
                           static_cast<int>(out.size() - at), false, parse_special);
    }
    if (n < 0) throw std::runtime_error("The prompt could not be tokenized.");
    out.resize(at + static_cast<std::size_t>(n));
}

// The texts of the vocabulary's user-defined tokens, grouped by their first
// byte. llama.cpp reads these as their tokens even in text tokenized without
// special tokens.
using UserDefinedTexts = std::array<std::vector<std::string>, 256>;

UserDefinedTexts user_defined_texts(const llama_vocab* vocab) {
    UserDefinedTexts texts;
    const int count = llama_vocab_n_tokens(vocab);
    for (llama_token token = 0; token < count; ++token) {
        if (!(llama_vocab_get_attr(vocab, token) & LLAMA_TOKEN_ATTR_USER_DEFINED)) continue;
        if (const char* text = llama_vocab_get_text(vocab, token); text && *text) {
            texts[static_cast<unsigned char>(*text)].emplace_back(text);
        }
    }
    return texts;
}

// Tokenizes text as text only: where it holds a user-defined token's text, it is
// cut after that text's first byte and the two sides are tokenized apart, so the
// text is read as the characters it is made of. One pass over the text: only a
// byte that begins some user-defined text is looked at further.
void append_plain_text(const llama_vocab* vocab, const UserDefinedTexts& user_defined, std::string_view text,
                       std::vector<llama_token>& out) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto& starting_here = user_defined[static_cast<unsigned char>(text[at])];
        const bool marker_here = std::any_of(starting_here.begin(), starting_here.end(), [&](const std::string& marker) {
            return text.compare(at, marker.size(), marker) == 0;
        });
        if (!marker_here) continue;
        append_tokens(vocab, text.substr(from, at + 1 - from), false, out);
        from = at + 1;
    }
    append_tokens(vocab, text.substr(from), false, out);
}

}  // namespace

std::vector<llama_token> tokenize_parts(const llama_vocab* vocab, const std::vector<ChatPart>& parts) {
    std::vector<llama_token> tokens;
    if (llama_vocab_get_add_bos(vocab) && llama_vocab_bos(vocab) != LLAMA_TOKEN_NULL) tokens.push_back(llama_vocab_bos(vocab));
    const UserDefinedTexts user_defined = user_defined_texts(vocab);
    for (const ChatPart& part : parts) {
        if (part.marker) {
            append_tokens(vocab, part.text, true, tokens);
        } else {
            append_plain_text(vocab, user_defined, part.text, tokens);
        }
    }
    if (llama_vocab_get_add_eos(vocab) && llama_vocab_eos(vocab) != LLAMA_TOKEN_NULL) tokens.push_back(llama_vocab_eos(vocab));
    return tokens;
}

std::vector<ChatPart> lay_out_chat_parts(const llama_model* model, std::string_view system, std::string_view user) {
    const char* chat_template = llama_model_chat_template(model, nullptr);
    if (chat_template && is_turn_marker_template(chat_template)) return turn_marker_parts(chat_template, system, user);
    return applied_template_parts(model, chat_template, system, user);
}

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
