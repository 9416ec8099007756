// The clinical system prompt: the fixed instruction text that every note
// generation sends, unchanged, as the system message ahead of the user prompt
// built from the session record. It carries the whole clinical policy of the
// program (role, thirteen rules, the output format, the four section guidelines,
// the telehealth and phone items); nothing checks or reformats the note after
// the model has written it, so this text alone shapes the note.
//
// Texts in it that the rest of the program and the clinician rely on: the four
// header lines "SUBJECTIVE:", "OBJECTIVE:", "ASSESSMENT:", "PLAN:", the
// placeholder "[Clinician to complete]" and the closing "Risk Summary:" line of
// ASSESSMENT. It also names texts of the user prompt (the scores header, the
// "Session Type" line, the safety header), which therefore must stay in step
// with user_prompt.cpp.
//
// Threading: an immutable constant initialised at compile time; every thread
// may read it without a lock.
#pragma once

#include <string_view>

namespace quillmere {

// The whole prompt as UTF-8 plain text, without a final line break. The view
// covers the text exactly; it views a string literal, so the byte after its end
// is a NUL and SYSTEM_PROMPT.data() may also be handed to a C interface.
extern const std::string_view SYSTEM_PROMPT;

}  // namespace quillmere
