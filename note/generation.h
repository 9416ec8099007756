// POST /generate: checks the record, obtains the model, builds the user prompt
// and answers with the note as an event stream of token events closed by a
// done or an error event. Nothing of the note is kept or logged.
#pragma once

#include "model/model_instance.h"
#include "service/http.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillmere {

Reply generate(const Request& request);

// Decodes the shared part of the prompt on a freshly loaded instance, on a
// thread of its own, so that the first note starts warm. Throws std::system_error
// when no thread can be started; the instance is then not left warming.
void warm_in_background(std::shared_ptr<ModelInstance> instance);

// Test seams: the sampling seed (by default a random one), the limit on new
// tokens (by default 2048) and a bias on chosen tokens' logits (by default none)
// of every later note.
void set_generation_seed(std::uint32_t seed);
void set_generation_token_limit(int limit);
void set_generation_logit_bias(std::vector<llama_logit_bias> bias);

// For the benchmarks: the tokens the last note generated and the time llama_decode
// took for them, so that a stream's rate can be split into decoding and the rest.
struct NoteDecodeTime {
    std::size_t tokens = 0;
    std::chrono::nanoseconds decode{0};
};
NoteDecodeTime last_note_decode_time();

}  // namespace quillmere
