// The session record that /generate and /export/docx receive, and the reading
// rules both sides share: empty, present, blank, trimming (every Unicode
// whitespace character counts) and the text of a value.
//
// read_session_record() reads a parsed body into a SessionRecord for one side.
// A field of a type that side refuses throws RecordError, whose message names the
// field and the type expected and never quotes the field's content (the record
// is clinical data and the message may reach the log). Pure functions; any thread.
#pragma once

#include "service/json.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmere {

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* PLACEHOLDER = "[Clinician to complete]";

struct RiskField {
    const char* key;
    const char* label;
};
extern const std::array<RiskField, 7> RISK_FIELDS;

// Empty: null, false, 0 (0.0 too), "", [] or {}. Every other value is present.
bool is_empty(const Json& value);
// Present member of an object (a missing key is empty).
bool is_present(const Json& object, std::string_view key);
// Trims Unicode whitespace at both ends of UTF-8 text.
std::string trim(std::string_view text);
// The text without the Unicode whitespace at its start.
std::string_view trim_leading(std::string_view text);
bool is_blank(std::string_view text);
// The text of a present value: strings unchanged, whole numbers as digits (big
// ones included), doubles in shortest round-trip form with a point; true, arrays
// and objects as compact JSON that keeps UTF-8 characters unescaped.
std::string value_text(const Json& value);

enum class ReadFor { Prompt, Export };

using LabelledValues = std::vector<std::pair<std::string, std::string>>;

struct RiskArea {
    std::string area;       // text of `area`, or "(unspecified)" when empty
    LabelledValues fields;  // (label, trimmed value) for each non-blank RISK_FIELDS member, in table order
};

struct SessionRecord {
    std::optional<std::string> client_id;     // text of the value, when present; never trimmed
    std::optional<std::string> session_date;
    std::optional<std::string> session_type;
    std::optional<std::string> duration;      // text of the value, without " minutes"
    std::optional<std::string> cpt_code;
    std::vector<std::string> diagnosis_codes; // element texts, unfiltered; empty when the field is empty
    std::string treatment_goals;              // trimmed; "" when missing or blank
    std::string notes;                        // trimmed; read for the prompt side only
    LabelledValues mental_status;             // entries with present values, in order received, values as text
    LabelledValues assessment_scores;
    std::optional<std::string> interventions; // elements joined with ", ", when present
    bool denies_all_risk = false;
    std::vector<RiskArea> areas;
    std::array<std::string, 4> sections;      // export only: s, o, a, p trimmed ("" when missing or blank)
};

// Throws RecordError when `body` is not an object or a field has a type the
// side refuses.
SessionRecord read_session_record(const Json& body, ReadFor side);

}  // namespace quillmere
