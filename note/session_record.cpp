// The session record's reading rules, shared by the prompt builder and the DOCX
// export: what counts as empty, trimming and blankness over UTF-8 text, the text
// of a value, and the reading of a whole record for one side.
//
// A refused field throws RecordError naming the field and the type expected; the
// message never carries a value or a label taken from the record, since the
// record is clinical data and the message may reach the log.
// Pure functions with no state; safe on any thread.
#include "note/session_record.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillmere {

const std::array<RiskField, 7> RISK_FIELDS = {{
    {"level", "Level of Risk"},
    {"intent_to_act", "Intent to Act"},
    {"plan_to_act", "Plan to Act"},
    {"means_to_act", "Means to Act"},
    {"risk_factors", "Risk Factors"},
    {"protective_factors", "Protective Factors"},
    {"additional_details", "Additional Details"},
}};

namespace {

constexpr const char* UNSPECIFIED_AREA = "(unspecified)";

// UTF-8 forms of the Unicode White_Space characters above ASCII: next line,
// no-break space, ogham space mark, the spaces U+2000 to U+200A, line and
// paragraph separators, narrow no-break space, medium mathematical space and
// ideographic space.
constexpr std::string_view WIDE_WHITESPACE[] = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool is_ascii_whitespace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');  // tab, line feed, vertical tab, form feed, carriage return
}

// Byte length of the whitespace character that starts `text`, or 0.
std::size_t leading_space(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_whitespace(text.front())) return 1;
    for (std::string_view space : WIDE_WHITESPACE) {
        if (text.starts_with(space)) return space.size();
    }
    return 0;
}

// Byte length of the whitespace character that ends `text`, or 0. Matching
// whole encoded sequences keeps malformed UTF-8 from being cut in the middle
// of a character: a stray byte is simply not whitespace.
std::size_t trailing_space(std::string_view text) {
    if (text.empty()) return 0;
    if (is_ascii_whitespace(text.back())) return 1;
    for (std::string_view space : WIDE_WHITESPACE) {
        if (text.ends_with(space)) return space.size();
    }
    return 0;
}

[[noreturn]] void refuse(const std::string& field, const char* expected) {
    throw RecordError("session record: " + field + " must be " + expected);
}

const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The compact JSON form of arrays and objects, written without recursion so
// that a deeply nested value cannot exhaust the stack. Strings keep their UTF-8
// characters (only quotes, backslashes and control characters are escaped) and
// numbers follow the same rule as a lone value.
void append_scalar(std::string& out, const Json& value);

void append_compact(std::string& out, const Json& root) {
    struct Frame {
        const Json* container;
        Json::const_iterator next;
    };
    std::vector<Frame> stack;
    const auto open = [&](const Json& value) {
        if (value.is_array() || value.is_object()) {
            out += value.is_array() ? '[' : '{';
            stack.push_back({&value, value.cbegin()});
        } else {
            append_scalar(out, value);
        }
    };
    open(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.container->cend()) {
            out += frame.container->is_array() ? ']' : '}';
            stack.pop_back();
            continue;
        }
        if (frame.next != frame.container->cbegin()) out += ',';
        const auto current = frame.next++;
        if (frame.container->is_object()) {
            append_scalar(out, Json(current.key()));
            out += ':';
        }
        open(*current);  // may grow the stack; `frame` is not used after this
    }
}

void append_scalar(std::string& out, const Json& value) {
    if (value.is_string()) {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    } else if (value.is_null()) {
        out += "null";
    } else if (value.is_boolean()) {
        out += value.get<bool>() ? "true" : "false";
    } else {
        out += value_text(value);
    }
}

// A present top-level string field (client_id and the like), as the text of
// its value; nothing when it is empty.
std::optional<std::string> optional_text(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (value == nullptr || is_empty(*value)) return std::nullopt;
    return value_text(*value);
}

// treatment_goals, notes, and the members of sections: missing reads as the
// empty string, a string is trimmed, anything else (null included) is refused.
std::string required_trimmed_text(const Json& object, const char* key, const std::string& field) {
    const Json* value = member(object, key);
    if (value == nullptr) return {};
    if (!value->is_string()) refuse(field, "a string");
    return trim(value->get_ref<const std::string&>());
}

// diagnosis_codes: an empty field gives no elements; any other value must be an
// array. The prompt needs string elements; the export shows any element by its
// text (the empty string for an empty one).
std::vector<std::string> read_diagnosis_codes(const Json& body, ReadFor side) {
    std::vector<std::string> codes;
    const Json* value = member(body, "diagnosis_codes");
    if (value == nullptr || is_empty(*value)) return codes;
    if (!value->is_array()) refuse("diagnosis_codes", "an array of strings");
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        if (element.is_string()) {
            codes.push_back(element.get<std::string>());
        } else if (side == ReadFor::Prompt) {
            refuse("diagnosis_codes[" + std::to_string(i) + "]", "a string");
        } else {
            codes.push_back(is_empty(element) ? std::string() : value_text(element));
        }
    }
    return codes;
}

std::optional<std::string> read_interventions(const Json& body) {
    const Json* value = member(body, "interventions");
    if (value == nullptr || is_empty(*value)) return std::nullopt;
    if (!value->is_array()) refuse("interventions", "an array of strings");
    std::string joined;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& element = (*value)[i];
        if (!element.is_string()) refuse("interventions[" + std::to_string(i) + "]", "a string");
        if (i > 0) joined += ", ";
        joined += element.get_ref<const std::string&>();
    }
    return joined;
}

// mental_status and assessment_scores: the entries whose value is present, in
// the order received, each value as its text. The prompt side takes a missing
// mental_status as no entries but refuses null and the other empty values that
// are not objects, and needs Orientation, when present, to be a string.
LabelledValues read_entries(const Json& body, const char* key, ReadFor side) {
    LabelledValues entries;
    const bool mental_status = std::string_view(key) == "mental_status";
    const Json* value = member(body, key);
    if (value == nullptr) return entries;
    if (!value->is_object()) {
        const bool strict = mental_status && side == ReadFor::Prompt;
        if (is_empty(*value) && !strict) return entries;
        refuse(key, "an object");
    }
    for (const auto& [label, entry] : value->items()) {
        if (is_empty(entry)) continue;
        if (mental_status && side == ReadFor::Prompt && label == "Orientation" && !entry.is_string()) {
            refuse("mental_status.Orientation", "a string");
        }
        entries.emplace_back(label, value_text(entry));
    }
    return entries;
}

RiskArea read_risk_area(const Json& element, const std::string& field) {
    if (!element.is_object()) refuse(field, "an object");
    RiskArea area;
    const Json* name = member(element, "area");
    area.area = (name == nullptr || is_empty(*name)) ? UNSPECIFIED_AREA : value_text(*name);
    for (const RiskField& risk_field : RISK_FIELDS) {
        const Json* value = member(element, risk_field.key);
        if (value == nullptr || is_empty(*value)) continue;
        if (!value->is_string()) refuse(field + "." + risk_field.key, "a string");
        std::string trimmed = trim(value->get_ref<const std::string&>());
        if (!trimmed.empty()) area.fields.emplace_back(risk_field.label, std::move(trimmed));
    }
    return area;
}

void read_safety_assessment(const Json& body, SessionRecord& record) {
    const Json* safety = member(body, "safety_assessment");
    if (safety == nullptr || is_empty(*safety)) return;
    if (!safety->is_object()) refuse("safety_assessment", "an object");
    record.denies_all_risk = is_present(*safety, "denies_all_risk");
    const Json* areas = member(*safety, "areas");
    if (areas == nullptr || is_empty(*areas)) return;
    if (!areas->is_array()) refuse("safety_assessment.areas", "an array of objects");
    for (std::size_t i = 0; i < areas->size(); ++i) {
        record.areas.push_back(read_risk_area((*areas)[i], "safety_assessment.areas[" + std::to_string(i) + "]"));
    }
}

void read_sections(const Json& body, SessionRecord& record) {
    const Json* sections = member(body, "sections");
    if (sections == nullptr) return;
    if (!sections->is_object()) refuse("sections", "an object");
    constexpr const char* KEYS[] = {"s", "o", "a", "p"};
    for (std::size_t i = 0; i < record.sections.size(); ++i) {
        record.sections[i] = required_trimmed_text(*sections, KEYS[i], std::string("sections.") + KEYS[i]);
    }
}

}  // namespace

bool is_empty(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return true;
        case Json::value_t::boolean: return !value.get<bool>();
        case Json::value_t::number_integer: return value.get<std::int64_t>() == 0;
        case Json::value_t::number_unsigned: return value.get<std::uint64_t>() == 0;
        case Json::value_t::number_float: return value.get<double>() == 0.0;  // -0.0 too
        case Json::value_t::string: return value.get_ref<const std::string&>().empty();
        case Json::value_t::array:
        case Json::value_t::object: return value.empty();
        case Json::value_t::binary: return value.get_binary().empty();  // a big integer is never 0
        case Json::value_t::discarded: return true;
    }
    return true;
}

bool is_present(const Json& object, std::string_view key) {
    const Json* value = member(object, std::string(key).c_str());
    return value != nullptr && !is_empty(*value);
}

std::string_view trim_leading(std::string_view text) {
    while (std::size_t length = leading_space(text)) text.remove_prefix(length);
    return text;
}

std::string trim(std::string_view text) {
    text = trim_leading(text);
    while (std::size_t length = trailing_space(text)) text.remove_suffix(length);
    return std::string(text);
}

bool is_blank(std::string_view text) {
    return trim_leading(text).empty();
}

std::string value_text(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return whole_number_digits(value);
        case Json::value_t::number_float: return double_text(value.get<double>());
        case Json::value_t::binary:
            // The reader only makes binary values for whole numbers beyond 64 bits.
            if (is_big_integer(value)) return whole_number_digits(value);
            return std::string(value.get_binary().begin(), value.get_binary().end());
        case Json::value_t::null:
        case Json::value_t::boolean:
        case Json::value_t::array:
        case Json::value_t::object:
        case Json::value_t::discarded: break;
    }
    std::string out;
    append_compact(out, value);
    return out;
}

SessionRecord read_session_record(const Json& body, ReadFor side) {
    if (!body.is_object()) refuse("the body", "a JSON object");
    SessionRecord record;
    record.client_id = optional_text(body, "client_id");
    record.session_date = optional_text(body, "session_date");
    record.session_type = optional_text(body, "session_type");
    record.duration = optional_text(body, "duration");
    record.cpt_code = optional_text(body, "cpt_code");
    record.diagnosis_codes = read_diagnosis_codes(body, side);
    record.treatment_goals = required_trimmed_text(body, "treatment_goals", "treatment_goals");
    if (side == ReadFor::Prompt) record.notes = required_trimmed_text(body, "notes", "notes");
    record.mental_status = read_entries(body, "mental_status", side);
    record.assessment_scores = read_entries(body, "assessment_scores", side);
    record.interventions = read_interventions(body);
    read_safety_assessment(body, record);
    if (side == ReadFor::Export) read_sections(body, record);
    return record;
}

}  // namespace quillmere
