// Builds the user prompt from a session record. The prompt is a list of pieces
// joined by one line break; a section header piece starts with its own line
// break and the closing piece with two, which gives one empty line before each
// header and two before the closing sentence. Values taken from the record are
// copied with their inner line breaks and no indentation on continuation lines.
// The headers below are named by the clinical system prompt: keep them verbatim.
// A pure function with no state; it writes nothing to the log. Any thread.
#include "note/user_prompt.h"

#include "note/session_record.h"

#include <string_view>
#include <vector>

namespace quillmere {
namespace {

constexpr const char* DIAGNOSIS_LABEL =
    "Diagnosis Context (ICD-10 \u2014 inform clinical language only, do not reproduce verbatim)";
constexpr const char* GOALS_HEADER = "\n--- TREATMENT PLAN GOALS (use to assess session progress) ---";
constexpr const char* NOTES_HEADER = "\n--- THERAPIST SCRATCH NOTES ---";
constexpr const char* MENTAL_STATUS_HEADER = "\n--- MENTAL STATUS OBSERVATIONS (clinician selected) ---";
constexpr const char* SCORES_HEADER = "\n--- STANDARDIZED ASSESSMENT SCORES (administered this session) ---";
constexpr const char* INTERVENTIONS_HEADER = "\n--- INTERVENTIONS USED THIS SESSION ---";
constexpr const char* SAFETY_HEADER =
    "\n--- SAFETY ASSESSMENT (clinician structured \u2014 authoritative; use this for the ASSESSMENT risk "
    "paragraph and the mandatory 'Risk Summary:' closing line) ---";
constexpr const char* DENIAL_LINE = "Client denies all areas of risk: yes";
constexpr const char* CLOSING = "\n\nPlease generate a complete SOAP progress note from these materials.";

// The prompt's copy of the Orientation value loses a leading code: "X", a digit
// from 0 to 3 and a colon at the very start, with all whitespace right after it.
std::string without_orientation_code(const std::string& value) {
    const bool has_code = value.size() >= 3 && value[0] == 'X' && value[1] >= '0' && value[1] <= '3' && value[2] == ':';
    if (!has_code) return value;
    return std::string(trim_leading(std::string_view(value).substr(3)));
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

}  // namespace

std::string build_user_prompt(const Json& body) {
    const SessionRecord record = read_session_record(body, ReadFor::Prompt);
    std::vector<std::string> pieces;

    if (record.client_id) pieces.push_back("Client ID/Initials: " + *record.client_id);
    if (record.session_date) pieces.push_back("Session Date: " + *record.session_date);
    if (record.session_type) pieces.push_back("Session Type: " + *record.session_type);
    if (record.duration) pieces.push_back("Session Duration: " + *record.duration + " minutes");
    if (record.cpt_code) pieces.push_back("CPT/Billing Code: " + *record.cpt_code);
    if (!record.diagnosis_codes.empty()) {
        pieces.push_back(std::string(DIAGNOSIS_LABEL) + ": " + join(record.diagnosis_codes, "; "));
    }

    if (!record.treatment_goals.empty()) {
        pieces.push_back(GOALS_HEADER);
        pieces.push_back(record.treatment_goals);
    }

    pieces.push_back(NOTES_HEADER);
    pieces.push_back(record.notes);

    if (!record.mental_status.empty()) {
        pieces.push_back(MENTAL_STATUS_HEADER);
        for (const auto& [label, value] : record.mental_status) {
            pieces.push_back("  " + label + ": " + (label == "Orientation" ? without_orientation_code(value) : value));
        }
    }

    if (!record.assessment_scores.empty()) {
        pieces.push_back(SCORES_HEADER);
        for (const auto& [name, score] : record.assessment_scores) pieces.push_back("  " + name + ": " + score);
    }

    if (record.interventions) {
        pieces.push_back(INTERVENTIONS_HEADER);
        pieces.push_back(*record.interventions);
    }

    if (record.denies_all_risk || !record.areas.empty()) {
        pieces.push_back(SAFETY_HEADER);
        if (record.denies_all_risk) pieces.push_back(DENIAL_LINE);
        for (std::size_t n = 0; n < record.areas.size(); ++n) {
            const RiskArea& area = record.areas[n];
            pieces.push_back("Area of Risk " + std::to_string(n + 1) + ": " + area.area);
            for (const auto& [label, value] : area.fields) pieces.push_back("  " + label + ": " + value);
        }
    }

    pieces.push_back(CLOSING);
    return join(pieces, "\n");
}

}  // namespace quillmere
