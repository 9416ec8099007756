// The user prompt built from a session record: the full worked record byte for
// byte, the edge cases of each piece, and the wrongly typed fields that the
// prompt side refuses. Records are parsed by the service's JSON reader, so
// whole numbers beyond 64 bits are checked end to end.
#include "note/user_prompt.h"

#include "note/session_record.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace quillmere {
namespace {

// The texts the clinical system prompt refers to, written out here on purpose.
const std::string DIAGNOSIS = "Diagnosis Context (ICD-10 \u2014 inform clinical language only, do not reproduce verbatim): ";
// These strings must match the builder's output exactly, so a changed heading has to be changed
// here, in the worked record below and in the list of shared names in the system prompt's test.
const std::string GOALS = "--- TREATMENT PLAN GOALS (use to assess session progress) ---";
const std::string NOTES = "--- THERAPIST SCRATCH NOTES ---";
const std::string MENTAL_STATUS = "--- MENTAL STATUS OBSERVATIONS (clinician selected) ---";
const std::string SCORES = "--- STANDARDIZED ASSESSMENT SCORES (administered this session) ---";
const std::string INTERVENTIONS = "--- INTERVENTIONS USED THIS SESSION ---";
// The two literals are joined into one line. The space that ends the first is the gap between the
// words "paragraph" and "and", and no line break falls there.
const std::string SAFETY =
    "--- SAFETY ASSESSMENT (clinician structured \u2014 authoritative; use this for the ASSESSMENT risk paragraph "
    "and the mandatory 'Risk Summary:' closing line) ---";
// This line is the same for every non-empty denies_all_risk, so even the value "no" produces "yes"
// here.
const std::string DENIAL = "Client denies all areas of risk: yes";
// The prompt ends with this sentence and has no line break after it.
const std::string CLOSING = "Please generate a complete SOAP progress note from these materials.";

// Puts a line break between parts and none after the last, so an empty part stands for an empty
// line. For example, lines({"", NOTES, "n"}) starts with a line break, then the heading, then n.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    bool first = true;
    for (const std::string& part : parts) {
        // Asking whether the text is still empty would not work in place of the flag. Many calls
        // begin with an empty part, after which the text is still empty although a break is due,
        // and the leading blank line would be lost.
        if (!first) text += '\n';
        first = false;
        text += part;
    }
    return text;
}

// The prompt of a record whose notes are "n", with `middle` between the notes
// and the closing sentence.
std::string with_notes_n(std::initializer_list<std::string> middle) {
    // The notes section opens with a blank line even when no header lines come before it, hence
    // the empty first part.
    std::string text = lines({"", NOTES, "n"});
    // Each middle line brings its own break in front, so a section passed in here must begin with
    // an empty string to get its blank separator line. An empty list adds nothing.
    for (const std::string& line : middle) text += "\n" + line;
    // The first break ends the last line of content and the other two make two empty lines. With
    // no middle lines the result has six lines: blank, heading, n, blank, blank, closing sentence.
    return text + "\n\n\n" + CLOSING;
}

TEST(UserPrompt, WorkedRecordByteForByte) {
    // The delimiter ~ is needed because "Telehealth (video)" holds a parenthesis followed by a
    // quote. The record mixes kept, trimmed and dropped values: Mood, PHQ-9 and plan_to_act are
    // empty and leave no line, " Denied " and the goals lose their outer whitespace, and
    // Orientation loses its "X3: " prefix.
    const Json record = parse_json(R"~({
        "client_id": "J.D.",
        "session_date": "2024-03-05",
        "session_type": "Telehealth (video)",
        "duration": 50,
        "cpt_code": "90834",
        "diagnosis_codes": ["F41.1", "F32.0"],
        "treatment_goals": "  Reduce worry episodes to 2 per week.\n",
        "notes": "Client reports work stress; practiced breathing in session.",
        "mental_status": {"Appearance": "Well-groomed", "Mood": "",
                          "Orientation": "X3: Oriented to person, place, and time"},
        "assessment_scores": {"GAD-7": 12, "PHQ-9": ""},
        "interventions": ["CBT", "Diaphragmatic breathing"],
        "safety_assessment": {"denies_all_risk": false, "areas": [{
            "area": "Suicidal ideation", "level": "Low", "intent_to_act": " Denied ",
            "plan_to_act": "", "protective_factors": "Family support"}]}
    })~");
    // The expected text is spelled out in full, without the constants and helpers above, so a
    // mistake in those cannot cancel out here. The dash is given as its three UTF-8 bytes, and the
    // space after each one ends the hex escape. The blank line before each heading belongs to that
    // section, and two blank lines come before the closing sentence.
    const std::string expected =
        "Client ID/Initials: J.D.\n"
        "Session Date: 2024-03-05\n"
        "Session Type: Telehealth (video)\n"
        "Session Duration: 50 minutes\n"
        "CPT/Billing Code: 90834\n"
        "Diagnosis Context (ICD-10 \xE2\x80\x94 inform clinical language only, do not reproduce verbatim): F41.1; F32.0\n"
        "\n"
        "--- TREATMENT PLAN GOALS (use to assess session progress) ---\n"
        "Reduce worry episodes to 2 per week.\n"
        "\n"
        "--- THERAPIST SCRATCH NOTES ---\n"
        "Client reports work stress; practiced breathing in session.\n"
        "\n"
        "--- MENTAL STATUS OBSERVATIONS (clinician selected) ---\n"
        "  Appearance: Well-groomed\n"
        "  Orientation: Oriented to person, place, and time\n"
        "\n"
        "--- STANDARDIZED ASSESSMENT SCORES (administered this session) ---\n"
        "  GAD-7: 12\n"
        "\n"
        "--- INTERVENTIONS USED THIS SESSION ---\n"
        "CBT, Diaphragmatic breathing\n"
        "\n"
        "--- SAFETY ASSESSMENT (clinician structured \xE2\x80\x94 authoritative; use this for the ASSESSMENT risk "
        "paragraph and the mandatory 'Risk Summary:' closing line) ---\n"
        "Area of Risk 1: Suicidal ideation\n"
        "  Level of Risk: Low\n"
        "  Intent to Act: Denied\n"
        "  Protective Factors: Family support\n"
        "\n"
        "\n"
        "Please generate a complete SOAP progress note from these materials.";
    EXPECT_EQ(build_user_prompt(record), expected);
}

// The notes heading is written even when notes are missing, which leaves an empty line beneath it.
// Every other section disappears together with its heading when it has nothing to show: a record
// whose only scores are 0 and 0.0 has no scores section at all. Sections that do appear keep a
// fixed order, with goals ahead of the notes and mental status, scores, interventions and safety
// after them.
TEST(UserPrompt, EdgeCases) {
    // Header values are copied as they are, so a client_id of three spaces still gets its line.
    // The duration always gains the word minutes, which turns "50 min" into "50 min minutes". The
    // number 0 leaves no duration line, but the string "0" gives "0 minutes".
    struct Case {
        const char* name;
        const char* record;
        // An owned string, since most rows build this text at run time with lines() or
        // with_notes_n().
        std::string expected;
    };
    // The Orientation rows fix a narrow rule: a capital X, a digit from 0 to 3 and a colon, at the
    // very start of the value, are removed once along with any whitespace after them. So "X1:X1:
    // once" becomes "X1: once", while "X4: Oriented", "x3: Oriented" and a value with a leading
    // space stay whole. The key must match in case too, as the lowercase orientation entry keeps
    // its code.
    const Case cases[] = {
        // Notes and goals.
        {"only notes: six lines", R"({"notes": "  Client was calm.\n"})",
         lines({"", NOTES, "Client was calm.", "", "", CLOSING})},
        {"notes missing", "{}", lines({"", NOTES, "", "", "", CLOSING})},
        {"blank lines inside notes kept", R"({"notes": "\u3000first\n\n  second\n"})",
         lines({"", NOTES, "first", "", "  second", "", "", CLOSING})},
        {"blank goals leave no section", R"({"notes": "n", "treatment_goals": " \t\u00a0\u2028\n"})", with_notes_n({})},
        {"goals trimmed of Unicode whitespace", R"({"notes": "n", "treatment_goals": "\u2003Goal one\nGoal two\u3000"})",
         lines({"", GOALS, "Goal one", "Goal two", "", NOTES, "n", "", "", CLOSING})},
        {"unknown keys and sections ignored", R"({"notes": "n", "sections": null, "extra": [1, {"x": 2}]})",
         with_notes_n({})},

        // Header lines and their values, never trimmed.
        {"client_id of three spaces is present", R"({"client_id": "   ", "notes": "n"})",
         lines({"Client ID/Initials:    ", "", NOTES, "n", "", "", CLOSING})},
        {"empty values leave no line",
         R"({"client_id": 0, "session_date": "", "session_type": null, "duration": 0, "cpt_code": false,
             "diagnosis_codes": [], "interventions": [], "notes": "n"})",
         with_notes_n({})},
        {"duration 0 as a string", R"({"duration": "0", "notes": "n"})",
         lines({"Session Duration: 0 minutes", "", NOTES, "n", "", "", CLOSING})},
        {"duration with a unit still gets minutes", R"({"duration": "50 min", "notes": "n"})",
         lines({"Session Duration: 50 min minutes", "", NOTES, "n", "", "", CLOSING})},
        {"duration as a double", R"({"duration": 45.0, "notes": "n"})",
         lines({"Session Duration: 45.0 minutes", "", NOTES, "n", "", "", CLOSING})},
        {"whole numbers beyond 64 bits keep their digits",
         R"({"client_id": 123456789012345678901234567890, "duration": -98765432109876543210, "notes": "n"})",
         lines({"Client ID/Initials: 123456789012345678901234567890",
                "Session Duration: -98765432109876543210 minutes", "", NOTES, "n", "", "", CLOSING})},
        {"session type unchanged", R"({"session_type": " Phone\tcheck-in ", "notes": "n"})",
         lines({"Session Type:  Phone\tcheck-in ", "", NOTES, "n", "", "", CLOSING})},
        {"one diagnosis has no separator", R"({"diagnosis_codes": ["F41.1"], "notes": "n"})",
         lines({DIAGNOSIS + "F41.1", "", NOTES, "n", "", "", CLOSING})},
        {"diagnosis list with an empty string", R"({"diagnosis_codes": ["F41.1", ""], "notes": "n"})",
         lines({DIAGNOSIS + "F41.1; ", "", NOTES, "n", "", "", CLOSING})},

        // Mental status, the Orientation rule, scores.
        {"Orientation exactly the code", R"({"notes": "n", "mental_status": {"Orientation": "X3:", "Mood": "calm"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: ", "  Mood: calm"})},
        {"space before the code", R"({"notes": "n", "mental_status": {"Orientation": " X3: Oriented"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation:  X3: Oriented"})},
        {"lowercase x", R"({"notes": "n", "mental_status": {"Orientation": "x3: Oriented"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: x3: Oriented"})},
        {"digit 4", R"({"notes": "n", "mental_status": {"Orientation": "X4: Oriented"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: X4: Oriented"})},
        {"code then a line break", R"({"notes": "n", "mental_status": {"Orientation": "X2:\n Oriented to person"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: Oriented to person"})},
        {"code then Unicode whitespace", R"({"notes": "n", "mental_status": {"Orientation": "X0:\u00a0\u2003\u3000none"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: none"})},
        {"code removed once, at the start only",
         R"({"notes": "n", "mental_status": {"Orientation": "X1:X1: once", "Mood": "X3: calm", "orientation": "X3: kept"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: X1: once", "  Mood: X3: calm", "  orientation: X3: kept"})},
        {"code without its colon", R"({"notes": "n", "mental_status": {"Orientation": "X3 Oriented"}})",
         with_notes_n({"", MENTAL_STATUS, "  Orientation: X3 Oriented"})},
        {"empty entries dropped, order kept",
         R"({"notes": "n", "mental_status": {"Mood": "", "Speech": "clear", "Affect": 0, "Insight": "fair"}})",
         with_notes_n({"", MENTAL_STATUS, "  Speech: clear", "  Insight: fair"})},
        {"multi-line value", R"({"notes": "n", "mental_status": {"Affect": "flat\nrestricted "}})",
         with_notes_n({"", MENTAL_STATUS, "  Affect: flat", "restricted "})},
        {"empty mental status object", R"({"notes": "n", "mental_status": {}})", with_notes_n({})},
        {"score of 0 dropped with its header", R"({"notes": "n", "assessment_scores": {"PHQ-9": 0, "GAD-7": 0.0}})",
         with_notes_n({})},
        {"score 0 as a string", R"({"notes": "n", "assessment_scores": {"PHQ-9": "0", "GAD-7": 0, "PCL-5": 12.5}})",
         with_notes_n({"", SCORES, "  PHQ-9: 0", "  PCL-5: 12.5"})},
        {"scores null", R"({"notes": "n", "assessment_scores": null})", with_notes_n({})},

        // Interventions and safety.
        {"one intervention", R"({"notes": "n", "interventions": ["CBT"]})", with_notes_n({"", INTERVENTIONS, "CBT"})},
        {"denial with areas",
         R"({"notes": "n", "safety_assessment": {"denies_all_risk": true, "areas": [{"area": "Self-harm", "level": "Low"}]}})",
         with_notes_n({"", SAFETY, DENIAL, "Area of Risk 1: Self-harm", "  Level of Risk: Low"})},
        {"denial without areas", R"({"notes": "n", "safety_assessment": {"denies_all_risk": true, "areas": []}})",
         with_notes_n({"", SAFETY, DENIAL})},
        {"denies_all_risk as any string", R"({"notes": "n", "safety_assessment": {"denies_all_risk": "no"}})",
         with_notes_n({"", SAFETY, DENIAL})},
        {"areas without denial", R"({"notes": "n", "safety_assessment": {"denies_all_risk": false, "areas": [{"area": "HI"}]}})",
         with_notes_n({"", SAFETY, "Area of Risk 1: HI"})},
        {"nothing to report leaves no safety section",
         R"({"notes": "n", "safety_assessment": {"denies_all_risk": "", "areas": null}})", with_notes_n({})},
        {"area with all fields blank",
         R"({"notes": "n", "safety_assessment": {"areas": [
             {"area": "Self-harm", "level": " ", "intent_to_act": "", "plan_to_act": "\u00a0\n",
              "means_to_act": null, "risk_factors": false, "protective_factors": 0}]}})",
         with_notes_n({"", SAFETY, "Area of Risk 1: Self-harm"})},
        {"areas numbered, unspecified, fields in table order and trimmed",
         R"({"notes": "n", "safety_assessment": {"areas": [{},
             {"area": 7, "additional_details": "Sees\nGP ", "level": "\u2003High", "means_to_act": " none "}]}})",
         with_notes_n({"", SAFETY, "Area of Risk 1: (unspecified)", "Area of Risk 2: 7", "  Level of Risk: High",
                       "  Means to Act: none", "  Additional Details: Sees", "GP"})},
    };
    // In the safety rows, risk fields come out in the order of the field table and not of the
    // record: level is printed before additional_details although it arrives later. An area
    // without a name is still numbered and shown as (unspecified), and an area whose fields are
    // all blank keeps its first line.
    for (const Case& c : cases) {
        // Mental status values are not trimmed and their line breaks are not indented, so
        // "flat\nrestricted " yields a second line that starts at the margin and keeps its
        // trailing space. Risk fields differ in that their ends are trimmed, but an inner break
        // likewise starts an unindented line.
        EXPECT_EQ(build_user_prompt(parse_json(c.record)), c.expected) << c.name;
    }
}

// The prompt side is stricter than the export. Here mental_status must be an object whenever it is
// given, so null, false and [] are refused, although the export reads each as no entries. A
// numeric Orientation and a null diagnosis code also fail here, while the export shows them as
// text. For goals the type is checked before emptiness, so 0 is an error and not a missing value.
TEST(UserPrompt, WronglyTypedFieldsFailNamingFieldAndType) {
    struct Case {
        const char* name;
        const char* record;
        // The text gives the full path to the field, with elements counted from zero. The first
        // area is therefore areas[0] in a message, although the prompt prints it as Area of Risk
        // 1.
        const char* message;  // what the failure must say
    };
    // Every wrong value carries SECRET, which the message must never repeat.
    const Case cases[] = {
        {"body a string", R"("SECRET")", "the body must be a JSON object"},
        {"goals null", R"({"notes": "SECRET", "treatment_goals": null})", "treatment_goals must be a string"},
        {"goals a number", R"({"notes": "SECRET", "treatment_goals": 0})", "treatment_goals must be a string"},
        {"notes null", R"({"notes": null, "client_id": "SECRET"})", "notes must be a string"},
        {"notes an array", R"({"notes": ["SECRET"]})", "notes must be a string"},
        {"risk field a number", R"({"notes": "n", "safety_assessment": {"areas": [{"area": "SECRET", "level": 3}]}})",
         "safety_assessment.areas[0].level must be a string"},
        {"area not an object", R"({"notes": "n", "safety_assessment": {"areas": [{}, "SECRET"]}})",
         "safety_assessment.areas[1] must be an object"},
        {"area null", R"({"notes": "n", "safety_assessment": {"areas": [null]}})",
         "safety_assessment.areas[0] must be an object"},
        {"areas not an array", R"({"notes": "n", "safety_assessment": {"areas": {"area": "SECRET"}}})",
         "safety_assessment.areas must be an array of objects"},
        {"safety_assessment not an object", R"({"notes": "n", "safety_assessment": ["SECRET"]})",
         "safety_assessment must be an object"},
        {"diagnosis element not a string", R"({"notes": "n", "diagnosis_codes": ["SECRET", 41]})",
         "diagnosis_codes[1] must be a string"},
        {"diagnosis element null", R"({"notes": "n", "diagnosis_codes": [null, "SECRET"]})",
         "diagnosis_codes[0] must be a string"},
        {"diagnosis_codes a string", R"({"notes": "n", "diagnosis_codes": "SECRET"})",
         "diagnosis_codes must be an array of strings"},
        {"interventions element", R"({"notes": "n", "interventions": ["SECRET", {"x": 1}]})",
         "interventions[1] must be a string"},
        {"interventions a string", R"({"notes": "n", "interventions": "SECRET"})",
         "interventions must be an array of strings"},
        {"mental_status a string", R"({"notes": "n", "mental_status": "SECRET"})", "mental_status must be an object"},
        {"mental_status an array", R"({"notes": "n", "mental_status": ["SECRET"]})", "mental_status must be an object"},
        {"mental_status null", R"({"notes": "SECRET", "mental_status": null})", "mental_status must be an object"},
        {"mental_status false", R"({"notes": "SECRET", "mental_status": false})", "mental_status must be an object"},
        {"mental_status empty array", R"({"notes": "SECRET", "mental_status": []})", "mental_status must be an object"},
        {"Orientation a number", R"({"notes": "SECRET", "mental_status": {"Orientation": 3}})",
         "mental_status.Orientation must be a string"},
        {"Orientation an object", R"({"notes": "n", "mental_status": {"Orientation": {"SECRET": "X3:"}}})",
         "mental_status.Orientation must be a string"},
        {"scores a string", R"({"notes": "n", "assessment_scores": "SECRET"})", "assessment_scores must be an object"},
    };
    for (const Case& c : cases) {
        // Attaches the row's name to each failure reported in this pass, including the one for a
        // missing exception, which has no other clue to the row.
        SCOPED_TRACE(c.name);
        try {
            // The returned prompt is dropped because only the exception matters. A different
            // exception type would not be caught below and would end the test at this row.
            build_user_prompt(parse_json(c.record));
            ADD_FAILURE() << "no failure";
        } catch (const RecordError& error) {
            const std::string message = error.what();
            // Checks for the path and the required type together, so a message that names the
            // right field but the wrong type fails as well.
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            // The marker is not always in the refused value. Some rows put it in a valid
            // neighbour, such as notes next to null goals, and one uses it as a key inside the
            // Orientation object. A message that quoted the whole record or the keys of a bad
            // value would be caught too.
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace quillmere
