// The clinical system prompt's structure: the texts the model must write
// verbatim, the five blocks and their order, the numbered rules, the section
// guidelines, the telehealth block, the plain-text form, and the names it shares
// with the user prompt. The prose itself is not tested. Single-threaded.
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "service/json.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size()) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The groups of lines between blank lines.
std::vector<std::string_view> paragraphs() { return split(SYSTEM_PROMPT, "\n\n"); }

std::vector<std::string_view> lines(std::string_view text) { return split(text, "\n"); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF); nullopt when the text is not valid.
std::optional<std::u32string> decode_utf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) return std::nullopt;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

// The five blocks, found by the paragraph each begins. The output-format block
// runs over four paragraphs because its template has a blank line between
// sections; the guidelines block over four, one per section.
struct Block {
    const char* name;
    std::size_t paragraph;
    const char* opening;
};
constexpr Block BLOCKS[] = {
    {"role statement", 0, "You are "},
    {"critical rules", 1, "CRITICAL RULES"},
    {"output format", 2, "OUTPUT FORMAT:"},
    {"section guidelines", 6, "SECTION GUIDELINES:"},
    {"telehealth and phone sessions", 10, "TELEHEALTH AND PHONE SESSIONS"},
};
constexpr std::size_t PARAGRAPH_COUNT = 11;

constexpr const char* HEADERS[] = {"SUBJECTIVE:", "OBJECTIVE:", "ASSESSMENT:", "PLAN:"};
constexpr const char* SECTION_NAMES[] = {"SUBJECTIVE", "OBJECTIVE", "ASSESSMENT", "PLAN"};

constexpr std::string_view PLACEHOLDER_TEXT = "[Clinician to complete]";
constexpr std::string_view MANDATED_REPORT =
    "Clinician assessed for possible [type] abuse/neglect. Threshold for mandatory report [was/was not] met. "
    "[Action taken, or: No report indicated at this time based on available information.]";
constexpr std::string_view RISK_SUMMARY_FORMAT =
    "Risk Summary: [No risk identified / Low / Moderate / High risk] \u2014 "
    "[one-sentence rationale or 'No safety planning indicated.']";

TEST(SystemPrompt, HoldsEveryVerbatimTextLetterForLetter) {
    struct Case {
        const char* name;
        std::string_view literal;
    };
    const Case cases[] = {
        {"name replacement", "\"the client\""},
        {"placeholder", PLACEHOLDER_TEXT},
        {"mandated-reporter statement", MANDATED_REPORT},
        {"header order", "\"SUBJECTIVE:\", \"OBJECTIVE:\", \"ASSESSMENT:\", \"PLAN:\""},
        {"denial sentence", "\"The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.\""},
        {"no-risk sentences", "\"No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.\""},
        {"risk levels", "\"No risk identified\", \"Low\", \"Moderate\" or \"High\""},
        {"risk summary format", RISK_SUMMARY_FORMAT},
        {"scores section", "\"STANDARDIZED ASSESSMENT SCORES\""},
        {"telehealth trigger", "\"Telehealth\""},
        {"phone trigger", "\"Phone\""},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(contains(SYSTEM_PROMPT, c.literal)) << c.name << ": " << c.literal;
    }
    // The placeholder never occurs in another case or with a variant ending.
    std::string folded(SYSTEM_PROMPT);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t at = 0; (at = folded.find("[clinician to", at)) != std::string::npos; ++at) {
        EXPECT_EQ(SYSTEM_PROMPT.substr(at, PLACEHOLDER_TEXT.size()), PLACEHOLDER_TEXT);
    }
}

TEST(SystemPrompt, FiveBlocksInOrderSeparatedBySingleBlankLines) {
    EXPECT_FALSE(contains(SYSTEM_PROMPT, "\n\n\n")) << "double blank line";
    EXPECT_NE(SYSTEM_PROMPT.front(), '\n');
    EXPECT_NE(SYSTEM_PROMPT.back(), '\n') << "final line break";
    const auto groups = paragraphs();
    ASSERT_EQ(groups.size(), PARAGRAPH_COUNT);
    for (const Block& block : BLOCKS) {
        EXPECT_TRUE(groups[block.paragraph].starts_with(block.opening)) << block.name;
    }
    EXPECT_EQ(lines(groups[0]).size(), 1u) << "the role statement is one paragraph";
    // No other paragraph opens like a block.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (const Block& block : BLOCKS) {
            if (i != block.paragraph) {
                EXPECT_FALSE(groups[i].starts_with(block.opening)) << i << " " << block.name;
            }
        }
    }
}

TEST(SystemPrompt, RulesAreNumberedOneToThirteen) {
    const auto rules = lines(paragraphs()[1]);
    ASSERT_EQ(rules.size(), 14u) << "heading line and thirteen rules";
    for (std::size_t n = 1; n <= 13; ++n) {
        EXPECT_TRUE(rules[n].starts_with(std::to_string(n) + ". ")) << rules[n];
    }
    // Other parts of the prompt cite rule 7 and place the statement in rule 9.
    EXPECT_TRUE(contains(rules[7], PLACEHOLDER_TEXT));
    EXPECT_TRUE(contains(rules[9], MANDATED_REPORT));
    EXPECT_TRUE(contains(SYSTEM_PROMPT, "rule 7"));
}

TEST(SystemPrompt, OutputFormatEndsWithTheTemplateOfTheFourHeaders) {
    const auto groups = paragraphs();
    // The template: each header alone on its line with one content line under
    // it, and one blank line between sections.
    for (std::size_t s = 0; s < 4; ++s) {
        const auto group = lines(groups[2 + s]);
        ASSERT_GE(group.size(), 2u);
        const std::size_t header = s == 0 ? group.size() - 2 : 0;
        EXPECT_EQ(group[header], HEADERS[s]);
        EXPECT_FALSE(group[header + 1].empty());
        if (s > 0) {
            EXPECT_EQ(group.size(), 2u) << HEADERS[s];
        }
    }
    // The header lines stand alone nowhere else.
    for (const char* header : HEADERS) {
        std::size_t count = 0;
        for (std::string_view line : lines(SYSTEM_PROMPT)) count += line == header;
        EXPECT_EQ(count, 1u) << header;
    }
}

TEST(SystemPrompt, SectionGuidelinesInSoapOrderWithTheirFixedTexts) {
    const auto groups = paragraphs();
    const std::string_view guidelines[] = {groups[6].substr(groups[6].find('\n') + 1), groups[7], groups[8], groups[9]};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_TRUE(guidelines[s].starts_with(std::string(SECTION_NAMES[s]) + " \u2014 ")) << SECTION_NAMES[s];
    }
    struct Case {
        const char* name;
        std::size_t section;
        std::string_view literal;
    };
    const Case cases[] = {
        {"denial sentence", 0, "The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury."},
        {"scores condition", 1, "\"STANDARDIZED ASSESSMENT SCORES\""},
        {"scores rule names the placeholder", 1, PLACEHOLDER_TEXT},
        {"risk levels", 2, "\"No risk identified\", \"Low\", \"Moderate\" or \"High\""},
        {"no-risk sentences", 2, "No SI, HI, or NSSI reported or observed. No safety planning indicated at this time."},
        {"risk summary format", 2, RISK_SUMMARY_FORMAT},
        {"plan rule names the placeholder", 3, PLACEHOLDER_TEXT},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(contains(guidelines[c.section], c.literal)) << c.name;
    }
    // The closing line is the last instruction of ASSESSMENT.
    EXPECT_TRUE(contains(lines(guidelines[2]).back(), RISK_SUMMARY_FORMAT));
}

TEST(SystemPrompt, MentalStatusElementsInStandardOrder) {
    constexpr const char* ORDER[] = {
        "Appearance",  "Dress",         "Motor Activity/Behavior", "Eye Contact",
        "Speech",      "Affect",        "Mood (clinician-observed)", "Thought Process",
        "Thought Content", "Perceptual Disturbances", "Orientation", "Memory",
        "Attention/Concentration", "Insight", "Judgment",
    };
    const std::string_view objective = paragraphs()[7];
    std::size_t at = objective.find(ORDER[0]);
    ASSERT_NE(at, std::string_view::npos);
    const std::string_view line = objective.substr(at, objective.find('\n', at) - at);
    std::size_t from = 0;
    for (const char* element : ORDER) {
        const std::size_t found = line.find(element, from);
        ASSERT_NE(found, std::string_view::npos) << element << " missing or out of order";
        from = found + std::strlen(element);
    }
}

TEST(SystemPrompt, TelehealthBlockNamesTheSessionTypeAndFourItems) {
    const auto block = lines(paragraphs()[10]);
    EXPECT_TRUE(contains(block[0], "Session Type"));
    EXPECT_TRUE(contains(block[0], "\"Telehealth\""));
    EXPECT_TRUE(contains(block[0], "\"Phone\""));
    ASSERT_GE(block.size(), 5u);
    for (std::size_t n = 1; n <= 4; ++n) {
        EXPECT_TRUE(block[n].starts_with(std::to_string(n) + ". ")) << block[n];
    }
    // Location, platform and consent fall back to the placeholder; appropriateness does not.
    for (std::size_t n = 1; n <= 3; ++n) {
        EXPECT_TRUE(contains(block[n], PLACEHOLDER_TEXT)) << n;
    }
    EXPECT_FALSE(contains(block[4], PLACEHOLDER_TEXT));
}

TEST(SystemPrompt, PlainUtf8TextOfTheExpectedSize) {
    const auto decoded = decode_utf8(SYSTEM_PROMPT);
    ASSERT_TRUE(decoded.has_value()) << "not valid UTF-8";
    // The only characters outside ASCII are the typographic ones, and all of
    // them occur; a curly quote or apostrophe would not match the ASCII quotes
    // the model is told to copy.
    const std::u32string typographic = U"\u2014\u2013\u2192\u2026\u00a7";
    for (char32_t c : *decoded) {
        if (c >= 0x80) {
            EXPECT_NE(typographic.find(c), std::u32string::npos) << "U+" << std::hex << unsigned(c);
        }
    }
    for (char32_t c : typographic) EXPECT_NE(decoded->find(c), std::u32string::npos) << "U+" << std::hex << unsigned(c);
    // It shares 8,192 tokens of context with the user prompt and a note of up to
    // 2,048 tokens; about eleven thousand characters leaves room for both.
    EXPECT_GE(decoded->size(), 10000u);
    EXPECT_LE(decoded->size(), 12500u);
    for (std::string_view line : lines(SYSTEM_PROMPT)) {
        EXPECT_FALSE(line.ends_with(' ')) << "trailing space: " << line;
        EXPECT_FALSE(contains(line, "\t") || contains(line, "\r")) << line;
    }
    EXPECT_FALSE(contains(SYSTEM_PROMPT, "{") || contains(SYSTEM_PROMPT, "}")) << "nothing is substituted into it";
    // A view of a literal: whole, and NUL-terminated for C interfaces.
    EXPECT_EQ(std::strlen(SYSTEM_PROMPT.data()), SYSTEM_PROMPT.size());
}

// The user prompt's texts that this prompt names, built by build_user_prompt
// from a record that fills every section.
TEST(SystemPrompt, NamesTheUserPromptTextsAsTheBuilderWritesThem) {
    const Json full = parse_json(R"json({
        "client_id": "J.D.", "session_date": "2024-03-05", "session_type": "Telehealth (video)",
        "duration": 50, "cpt_code": "90834", "diagnosis_codes": ["F41.1"],
        "treatment_goals": "Reduce worry.", "notes": "Work stress.",
        "mental_status": {"Appearance": "Well-groomed"}, "assessment_scores": {"GAD-7": 12},
        "interventions": ["CBT"],
        "safety_assessment": {"denies_all_risk": true, "areas": [{"area": "Suicidal ideation", "level": "Low"}]}
    })json");
    const std::string user_prompt = build_user_prompt(full);
    const auto user_lines = lines(user_prompt);
    struct Case {
        const char* name;
        std::string_view user_line;  // a line of the user prompt, or the start of one
        std::string_view named_as;   // how this prompt refers to it
    };
    const Case cases[] = {
        {"scores header", "--- STANDARDIZED ASSESSMENT SCORES (administered this session) ---", "STANDARDIZED ASSESSMENT SCORES"},
        {"session type line", "Session Type: ", "Session Type"},
        {"safety header",
         "--- SAFETY ASSESSMENT (clinician structured \u2014 authoritative; use this for the ASSESSMENT risk paragraph "
         "and the mandatory 'Risk Summary:' closing line) ---",
         "Risk Summary:"},
        {"safety section", "--- SAFETY ASSESSMENT (", "SAFETY ASSESSMENT"},
        {"diagnosis label", "Diagnosis Context (ICD-10 \u2014 inform clinical language only, do not reproduce verbatim): ",
         "Diagnosis Context"},
        {"goals header", "--- TREATMENT PLAN GOALS (use to assess session progress) ---", "TREATMENT PLAN GOALS"},
        {"mental status header", "--- MENTAL STATUS OBSERVATIONS (clinician selected) ---", "MENTAL STATUS OBSERVATIONS"},
        {"interventions header", "--- INTERVENTIONS USED THIS SESSION ---", "INTERVENTIONS USED THIS SESSION"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (std::string_view line : user_lines) found = found || line.starts_with(c.user_line);
        EXPECT_TRUE(found) << c.name << " not in the user prompt";
        EXPECT_TRUE(contains(c.user_line, c.named_as)) << c.name;
        EXPECT_TRUE(contains(SYSTEM_PROMPT, c.named_as)) << c.name << " not named by the system prompt";
    }
    // The session type reaches the model unchanged, so the trigger word is on its line.
    EXPECT_TRUE(contains(user_prompt, "\nSession Type: Telehealth (video)\n"));

    // Without scores the user prompt never carries the words that let the note
    // mention a standardized assessment.
    Json without_scores = full;
    without_scores["assessment_scores"] = parse_json(R"({"PHQ-9": ""})");
    EXPECT_FALSE(contains(build_user_prompt(without_scores), "STANDARDIZED ASSESSMENT SCORES"));
}

}  // namespace
}  // namespace quillmere
