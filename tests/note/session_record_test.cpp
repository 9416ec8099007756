// The session record's reading rules (empty, trimming, the text of a value) and
// the export side of read_session_record. The prompt side is exercised through
// build_user_prompt in user_prompt_test.cpp.
#include "note/session_record.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmere {
namespace {

// Rows are JSON source, so each value goes through the parser before it is judged. Any zero is
// empty, -0.0 included, but a string is empty only when it has no characters, so "0" and three
// spaces both count as values. Containers are judged by size and not by content: [0] and
// {"a":null} hold one element each and are not empty. The 30-digit number does not fit in 64 bits
// and must still count as non-zero.
TEST(ReadingRules, EmptyValues) {
    struct Case {
        const char* json;
        bool empty;
    };
    const Case cases[] = {
        {"null", true},
        {"false", true},
        {"0", true},
        {"0.0", true},
        {"-0.0", true},
        {"\"\"", true},
        {"[]", true},
        {"{}", true},
        {"true", false},
        {"1", false},
        {"-1", false},
        {"0.5", false},
        {"\"0\"", false},
        {"\"   \"", false},
        {"[0]", false},
        {"{\"a\":null}", false},
        {"123456789012345678901234567890", false},
    };
    for (const Case& c : cases) {
        // Rows have no name here, so the JSON source is printed to identify a failing one.
        EXPECT_EQ(is_empty(parse_json(c.json)), c.empty) << c.json;
    }
}

// Presence means that the member exists and is not empty. Member b exists but holds 0, so it
// counts as absent, while the single space in c is kept because nothing is trimmed for this
// question.
TEST(ReadingRules, PresentMember) {
    const Json object = parse_json(R"({"a": "x", "b": 0, "c": " "})");
    EXPECT_TRUE(is_present(object, "a"));
    EXPECT_FALSE(is_present(object, "b"));
    EXPECT_TRUE(is_present(object, "c"));
    EXPECT_FALSE(is_present(object, "missing"));
    // An array has no named members, so the answer is false and not an exception.
    EXPECT_FALSE(is_present(parse_json("[1]"), "a"));
}

// Only the two ends are trimmed, and whitespace is recognised as whole UTF-8 sequences rather than
// single bytes. In the last row the bytes E2 80 83 form a real space (U+2003) and go, which leaves
// x followed by the lone E2 that stood before them.
TEST(ReadingRules, TrimmingTreatsEveryUnicodeWhitespaceAsWhitespace) {
    struct Case {
        const char* name;
        std::string text;
        std::string trimmed;
    };
    // In ordinary literals a \x escape takes in every hex digit after it, so the text that follows
    // one must not begin with 0-9 or a-f. The word "text" is fine because t is not a hex digit.
    const Case cases[] = {
        {"ascii", " \t\n\v\f\rtext \r\n", "text"},
        {"inner whitespace stays", "  a \n\n b\t", "a \n\n b"},
        {"no-break space", "\u00a0text\u00a0", "text"},
        {"next line", "\u0085text\u0085", "text"},
        {"ogham space mark", "\u1680text", "text"},
        {"en quad to hair space", "\u2000\u2003\u2009\u200atext\u2002", "text"},
        {"line and paragraph separators", "\u2028text\u2029", "text"},
        {"narrow and medium spaces", "\u202ftext\u205f", "text"},
        {"ideographic space", "\u3000text\u3000", "text"},
        {"zero width space is not whitespace", "\u200btext\u200b", "\u200btext\u200b"},
        {"byte order mark is not whitespace", "\ufefftext", "\ufefftext"},
        {"only whitespace", " \u00a0\u3000\n", ""},
        {"non-ASCII text kept", " caf\u00e9 \u2014 ok ", "caf\u00e9 \u2014 ok"},
        // A stray continuation byte that looks like the end of a no-break
        // space is not one, and a cut sequence is left alone.
        {"stray continuation byte", "\xa0text\xa0", "\xa0text\xa0"},
        {"cut sequence", "text\xe2\x80", "text\xe2\x80"},
        {"stray byte before a real space", "x\xe2\xe2\x80\x83", "x\xe2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim(c.text), c.trimmed) << c.name;
        // Both functions must share one idea of whitespace: a text is blank exactly when trimming
        // leaves nothing. Among these rows that is true of "only whitespace" alone.
        EXPECT_EQ(is_blank(c.text), c.trimmed.empty()) << c.name;
    }
}

// A string at the top level comes out raw, with its spaces and line breaks, but inside an array or
// object it is quoted and escaped. Containers are written without spaces. Numbers keep the form
// they arrived in: 50.0 does not become 50, and the rows step past the largest signed and unsigned
// 64-bit integers to show that longer ones keep every digit.
TEST(ReadingRules, TextOfAValue) {
    struct Case {
        const char* json;
        std::string text;
    };
    const Case cases[] = {
        {R"("  two\nlines ")", "  two\nlines "},
        {"50", "50"},
        {"-7", "-7"},
        {"2.5", "2.5"},
        {"50.0", "50.0"},
        {"-0.25", "-0.25"},
        {"0.1", "0.1"},
        {"9223372036854775807", "9223372036854775807"},
        {"18446744073709551615", "18446744073709551615"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"true", "true"},
        {R"(["a", 1, 2.5, null, false])", R"(["a",1,2.5,null,false])"},
        {R"({"k": "caf\u00e9", "q": "say \"hi\"\n"})", "{\"k\":\"caf\u00e9\",\"q\":\"say \\\"hi\\\"\\n\"}"},
        {R"([123456789012345678901234567890, {"n": -98765432109876543210}])",
         R"([123456789012345678901234567890,{"n":-98765432109876543210}])"},
        {"[[], {}, [[1]]]", "[[],{},[[1]]]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value_text(parse_json(c.json)), c.text) << c.json;
    }
}

TEST(ReadingRules, TextOfADeeplyNestedValueDoesNotExhaustTheStack) {
    // Request bodies never nest this deep (the reader refuses them), but a value
    // built in the program may: its text is still written without recursion.
    constexpr int DEPTH = 200000;
    // The nest grows from the inside out: the number 1 is the core, and each pass wraps what
    // exists so far in a new one-element array.
    Json nested = 1;
    for (int level = 0; level < DEPTH; ++level) {
        Json outer = Json::array();
        // Moving keeps each pass cheap, since a copy would duplicate the whole nest at every
        // level. The moved-from variable is given its new value on the next line before it is used
        // again.
        outer.push_back(std::move(nested));
        nested = std::move(outer);
    }
    const std::string text = value_text(nested);
    // There are 200000 opening brackets, one digit and 200000 closing brackets, which makes 400001
    // characters. The unsigned 2u keeps the comparison with size() between unsigned values.
    EXPECT_EQ(text.size(), 2u * DEPTH + 1);
    // The digit sits at index DEPTH, so three characters from DEPTH - 1 cover the innermost
    // brackets and the digit. The value is destroyed when the test ends, so its destructor has to
    // cope with this depth as well.
    EXPECT_EQ(text.substr(DEPTH - 1, 3), "[1]");
}

TEST(RiskFields, TableOrderAndLabels) {
    const std::pair<std::string, std::string> expected[] = {
        {"level", "Level of Risk"},
        {"intent_to_act", "Intent to Act"},
        {"plan_to_act", "Plan to Act"},
        {"means_to_act", "Means to Act"},
        {"risk_factors", "Risk Factors"},
        {"protective_factors", "Protective Factors"},
        {"additional_details", "Additional Details"},
    };
    // This has to stop the test on a mismatch, because the loop below indexes the expected array
    // by the size of the real table and would run past its end if that table grew.
    ASSERT_EQ(RISK_FIELDS.size(), std::size(expected));
    for (std::size_t i = 0; i < RISK_FIELDS.size(); ++i) {
        EXPECT_EQ(RISK_FIELDS[i].key, expected[i].first);
        EXPECT_EQ(RISK_FIELDS[i].label, expected[i].second);
    }
}

// A record as a JSON value, so that a table row can name only what it checks.
Json describe(const SessionRecord& record) {
    // An unset optional becomes null, so a row can tell a field that was left out from one that
    // holds an empty string.
    const auto optional = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); };
    // Pairs become a list of two-element arrays and not an object, so the comparison also checks
    // their order.
    const auto pairs = [](const LabelledValues& values) {
        Json list = Json::array();
        for (const auto& [label, value] : values) list.push_back({label, value});
        return list;
    };
    Json areas = Json::array();
    for (const RiskArea& area : record.areas) areas.push_back({{"area", area.area}, {"fields", pairs(area.fields)}});
    // The sections have no keys here and are told apart by position, in the order s, o, a, p. A
    // record with only s and p therefore gives text, "", "", text.
    return {
        {"client_id", optional(record.client_id)},
        {"session_date", optional(record.session_date)},
        {"session_type", optional(record.session_type)},
        {"duration", optional(record.duration)},
        {"cpt_code", optional(record.cpt_code)},
        {"diagnosis_codes", record.diagnosis_codes},
        {"treatment_goals", record.treatment_goals},
        {"notes", record.notes},
        {"mental_status", pairs(record.mental_status)},
        {"assessment_scores", pairs(record.assessment_scores)},
        {"interventions", optional(record.interventions)},
        {"denies_all_risk", record.denies_all_risk},
        {"areas", areas},
        {"sections", record.sections},
    };
}

// The export drops empty entries from label and value lists but keeps a place for empty diagnosis
// codes, so null becomes "". Values such as client_id stay untrimmed, while sections and risk
// fields are trimmed. Any non-empty denies_all_risk counts as true, even the string "no".
TEST(ExportRead, ReadsFieldsAsTheExportShowsThem) {
    struct Case {
        const char* name;
        const char* body;
        const char* expected;  // the members of describe() that this row checks
    };
    // The safety row uses the raw string delimiter ~ because its text contains a closing
    // parenthesis followed by a quote, which would end a plain R"(...)" literal early.
    const Case cases[] = {
        {"empty object", "{}",
         R"({"client_id": null, "duration": null, "diagnosis_codes": [], "treatment_goals": "",
             "mental_status": [], "assessment_scores": [], "interventions": null,
             "denies_all_risk": false, "areas": [], "sections": ["", "", "", ""]})"},
        {"sections missing", R"({"client_id": "J.D."})", R"({"sections": ["", "", "", ""]})"},
        {"sections trimmed, blank and missing members",
         R"({"sections": {"s": " \u00a0Subjective text\n", "o": " \n ", "p": "Plan", "x": 5}})",
         R"({"sections": ["Subjective text", "", "", "Plan"]})"},
        {"mental_status null is no entries", R"({"mental_status": null})", R"({"mental_status": []})"},
        {"mental_status other empty values are no entries", R"({"mental_status": [], "assessment_scores": false})",
         R"({"mental_status": [], "assessment_scores": []})"},
        {"values as received, Orientation untouched",
         R"({"client_id": "   ", "mental_status": {"Mood": "", "Orientation": "X3: Oriented", "Affect": "flat\nrestricted"}})",
         R"({"client_id": "   ", "mental_status": [["Orientation", "X3: Oriented"], ["Affect", "flat\nrestricted"]]})"},
        {"non-string values shown by their text",
         R"({"client_id": 42, "session_date": 20240305, "cpt_code": 90834.0, "duration": "0",
             "diagnosis_codes": ["F41.1", 7, null, ""],
             "mental_status": {"Orientation": 3, "Insight": true, "Speech": ["clear", "slow"]},
             "assessment_scores": {"GAD-7": 123456789012345678901234567890, "PHQ-9": 0, "BDI": "0"}})",
         R"({"client_id": "42", "session_date": "20240305", "cpt_code": "90834.0", "duration": "0",
             "diagnosis_codes": ["F41.1", "7", "", ""],
             "mental_status": [["Orientation", "3"], ["Insight", "true"], ["Speech", "[\"clear\",\"slow\"]"]],
             "assessment_scores": [["GAD-7", "123456789012345678901234567890"], ["BDI", "0"]]})"},
        {"notes are not read", R"({"notes": null})", R"({"notes": ""})"},
        {"safety assessment",
         R"({"safety_assessment": {"denies_all_risk": "no", "areas": [{}, {"area": "Self-harm", "level": " Low ", "plan_to_act": " "}]}})",
         R"~({"denies_all_risk": true, "areas": [{"area": "(unspecified)", "fields": []},
             {"area": "Self-harm", "fields": [["Level of Risk", "Low"]]}]})~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json actual = describe(read_session_record(parse_json(c.body), ReadFor::Export));
        const Json expected = parse_json(c.expected);
        // Only the members a row names are compared. A name must be one that describe() writes,
        // since a lookup in a const value cannot add it.
        for (const auto& [key, value] : expected.items()) {
            EXPECT_EQ(actual[key], value) << key;
        }
    }
}

// Leaving out sections is allowed, but a null or blank string in its place is refused. Element
// positions in messages count from zero, so interventions[1] is the second entry.
TEST(ExportRead, WronglyTypedFieldsFailNamingFieldAndType) {
    struct Case {
        const char* name;
        const char* body;
        const char* message;  // what the failure must say
    };
    // Every wrong value carries SECRET, which the message must never repeat.
    const Case cases[] = {
        {"body not an object", R"(["SECRET"])", "the body must be a JSON object"},
        {"sections null", R"({"sections": null})", "sections must be an object"},
        {"sections blank string", R"({"sections": ""})", "sections must be an object"},
        {"sections not an object", R"({"sections": ["SECRET"]})", "sections must be an object"},
        {"section member null", R"({"sections": {"s": "SECRET", "o": null}})", "sections.o must be a string"},
        {"section member not a string", R"({"sections": {"a": ["SECRET"]}})", "sections.a must be a string"},
        {"mental_status not an object", R"({"mental_status": "SECRET"})", "mental_status must be an object"},
        {"treatment_goals null", R"({"treatment_goals": null, "notes": "SECRET"})", "treatment_goals must be a string"},
        {"interventions element", R"({"interventions": ["SECRET", 1]})", "interventions[1] must be a string"},
        {"risk field", R"({"safety_assessment": {"areas": [{"area": "SECRET"}, {"level": 3}]}})",
         "safety_assessment.areas[1].level must be a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            read_session_record(parse_json(c.body), ReadFor::Export);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "no failure";
        } catch (const RecordError& error) {
            const std::string message = error.what();
            // The expected text may be just a part of the message, so wording around it can change
            // freely.
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace quillmere
