// The tiny note model; see note_model.h.
#include "support/note_model.h"

#include "note/system_prompt.h"

#include <cctype>
#include <set>

namespace quillmere {
namespace {

// The user prompt's fixed texts, and some words notes use.
constexpr const char* USER_PROMPT_TEXTS =
    "Client ID/Initials Session Date Type Duration minutes CPT/Billing Code Diagnosis Context "
    "TREATMENT PLAN GOALS use to assess session progress THERAPIST SCRATCH NOTES MENTAL STATUS "
    "OBSERVATIONS clinician selected STANDARDIZED ASSESSMENT SCORES administered this INTERVENTIONS "
    "USED SAFETY structured authoritative Area of Risk Level Intent to Act Plan Means Factors "
    "Protective Additional Details Please generate a complete SOAP progress note from these materials "
    "reports work stress practiced breathing better sleep sibling role play";

// Cuts the text at every character that is not a letter or digit and keeps the case, so
// "ID/Initials" adds ID and Initials. Words of one character are dropped, and the set removes
// repeats across calls.
void add_words(std::string_view text, std::set<std::string>& words) {
    std::string word;
    for (char c : text) {
        // The cast matters for bytes above 0x7F: isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (word.size() >= 2) words.insert(word);
        word.clear();
    }
    // A text that ends in a word has no separator after it to trigger the insert above.
    if (word.size() >= 2) words.insert(word);
}

}  // namespace

TinyGgufOptions note_model_options(const std::filesystem::path& path, TinyArchitecture architecture) {
    // A sorted set gives the same word order, and so the same vocabulary, on every run.
    std::set<std::string> words;
    add_words(SYSTEM_PROMPT, words);
    add_words(USER_PROMPT_TEXTS, words);
    TinyGgufOptions options = tiny_gguf_options(architecture);
    options.path = path;
    options.words.assign(words.begin(), words.end());
    return options;
}

TinyGguf write_note_model(const std::filesystem::path& path, TinyArchitecture architecture) {
    return write_tiny_gguf(note_model_options(path, architecture));
}

}  // namespace quillmere
