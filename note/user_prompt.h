// The user message of the chat completion that writes a note: the session
// record laid out as labelled lines and sections in a fixed order, ending with
// the request for the note. Several of its texts are named by the clinical
// system prompt, so they must stay exactly as written in user_prompt.cpp.
// A pure function; any thread.
#pragma once

#include "service/json.h"

#include <string>

namespace quillmere {

// Reads `record` as the prompt side does and builds the prompt text: lines
// joined by "\n", no line break at the end, no length limit. Throws RecordError
// for a field of a type the prompt side refuses; catches nothing.
std::string build_user_prompt(const Json& record);

}  // namespace quillmere
