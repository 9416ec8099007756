// JSON reading and writing for the HTTP service and every route.
//
// Reading keeps the order of object members as received; a key given twice keeps
// its first position and its last value. Whole numbers of any size keep their
// digits: one that does not fit 64 bits is held as a binary value tagged
// BIG_INTEGER_SUBTYPE whose bytes are its decimal digits (with a leading '-').
//
// Arrays and objects nest at most MAX_JSON_DEPTH deep: no session record comes
// near it, and a deeper body is refused while it is parsed, before anything is
// built from it (a body of nothing but brackets would otherwise become millions
// of containers).
//
// Writing produces pure ASCII: replies are compact with keys sorted by code point,
// events keep the producer's key order and use ", " and ": ".
// All functions are pure and safe to call from any thread.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmere {

using Json = nlohmann::ordered_json;

constexpr std::uint64_t BIG_INTEGER_SUBTYPE = 0x51;
constexpr std::size_t MAX_JSON_DEPTH = 64;

// A body that cannot be read as JSON (zero length included). Its message never
// quotes the body.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses one JSON text; throws BadRequest when it is not valid JSON or nests
// deeper than MAX_JSON_DEPTH.
Json parse_json(std::string_view text);

bool is_big_integer(const Json& value);
// The decimal digits of a whole number: a 64-bit integer or a big integer.
std::string whole_number_digits(const Json& value);

// The shortest decimal form that reads back as the same double, always with a
// point and a digit after it (12.3, 100.0, 0.0).
std::string double_text(double value);

// Compact, keys sorted, ASCII escapes, followed by one line feed.
std::string write_reply_json(const Json& value);
// One line, ", " and ": ", keys in the order built, ASCII escapes; no line feed.
std::string write_event_json(const Json& value);

}  // namespace quillmere
