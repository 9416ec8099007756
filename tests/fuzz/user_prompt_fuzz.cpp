// Fuzz target: arbitrary bytes through the JSON reader, the prompt side and the
// export side of the session record reader, and the user prompt builder. A
// malformed body may only be refused (BadRequest) and a wrongly typed record
// only fail with RecordError; anything else that escapes, a crash, a leak or a
// sanitizer finding is a fault. The same bytes are also used directly as the
// text of the trimmed fields and of an Orientation value, valid UTF-8 or not.
// Single-threaded, as libFuzzer runs it.
#include "note/session_record.h"
#include "note/user_prompt.h"
#include "service/json.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using quillmere::Json;

constexpr std::string_view NOTES_HEADER = "--- THERAPIST SCRATCH NOTES ---";
constexpr std::string_view CLOSING = "\n\n\nPlease generate a complete SOAP progress note from these materials.";

void check(bool condition) {
    if (!condition) std::abort();
}

// Every prompt holds the notes header and ends with the closing sentence and
// no line break after it.
void build_and_check(const Json& record) {
    const std::string prompt = quillmere::build_user_prompt(record);
    check(prompt.find(NOTES_HEADER) != std::string::npos);
    check(prompt.ends_with(CLOSING));
}

void exercise_record(const Json& record) {
    try {
        build_and_check(record);
    } catch (const quillmere::RecordError&) {
    }
    try {
        quillmere::read_session_record(record, quillmere::ReadFor::Export);
    } catch (const quillmere::RecordError&) {
    }
    if (!quillmere::is_empty(record)) quillmere::value_text(record);
}

void exercise_text(std::string_view text) {
    const std::string trimmed = quillmere::trim(text);
    check(quillmere::trim(trimmed) == trimmed);
    check(text.find(trimmed) != std::string_view::npos);
    check(quillmere::is_blank(text) == trimmed.empty());

    const std::string value(text);
    build_and_check(Json{
        {"notes", value},
        {"treatment_goals", value},
        {"mental_status", {{"Orientation", value}, {"Mood", value}}},
        {"safety_assessment", {{"areas", Json::array({{{"area", value}, {"level", value}}})}}},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    exercise_text(text);
    try {
        exercise_record(quillmere::parse_json(text));
    } catch (const quillmere::BadRequest&) {
    }
    return 0;
}
