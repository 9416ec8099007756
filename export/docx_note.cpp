// The progress-note document, block by block: title, session details, the
// structured subsections, the four SOAP sections, the signature block and the
// confidentiality footer. Every run-bearing paragraph holds exactly one run, and
// every table is followed by a paragraph. Every heading stays on the page of what
// follows it, no table row breaks across a page, and each risk area's table stays
// whole on the page of its heading.
//
// Threading: pure functions and constants; any thread.
#include "export/docx_note.h"

#include <cstdio>
#include <utility>

namespace quillmere {

// Position decides the pairing: build_progress_note takes the text of entry i from
// record.sections[i] and never looks at `key`, so moving an entry here alone would put a text
// under the wrong heading.
const std::array<SectionDef, 4> section_defs = {{
    {"s", "SUBJECTIVE", {29, 78, 216}},
    {"o", "OBJECTIVE", {15, 118, 110}},
    {"a", "ASSESSMENT", {180, 93, 9}},
    {"p", "PLAN", {21, 128, 61}},
}};

// The gaps between two blanks on one line are plain spaces. They survive because the writer marks
// its text elements to preserve spaces.
const std::array<const char*, 5> sig_lines = {
    "Clinician Signature: ________________________________     Date: ____________",
    "Printed Name: ________________________________",
    "Credentials / License Type: ________________________________",
    "License #: ________________________________     State: ____________",
    "NPI #: ________________________________     (if applicable)",
};

namespace {

constexpr docx::Rgb NAVY{26, 39, 68};
constexpr docx::Rgb FOOTER_GREY{107, 114, 128};
constexpr docx::Rgb RULE_GREY{209, 213, 219};

constexpr const char* TITLE = "SOAP Progress Note";
constexpr const char* FOOTER_NOTICE = "CONFIDENTIAL \u2014 For clinical use only.";
constexpr const char* FOOTER_REVIEW =
    "This document is not considered official until reviewed, dated, and signed by the clinician.";
constexpr const char* DENIAL_SENTENCE = "Client denies all areas of risk. No contrary clinical indications present.";
constexpr int RULE_LENGTH = 72;
// A string and not a char, because U+2500 takes three bytes in UTF-8; the 72 repeats of the rule
// come to 216 bytes.
constexpr const char* RULE_CHARACTER = "\u2500";

constexpr std::array<const char*, 12> MONTHS = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123".
std::string two_digits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Formats one run: the paragraph's single run, when it has one.
struct RunFormat {
    bool bold = false;
    docx::Underline underline = docx::Underline::None;
    // format_run stores the size whatever it is, so 0 does not mean "keep the default"; every call
    // in this file names a size.
    double size = 0;
    std::optional<docx::Rgb> color{};
};

// Overwrites all four properties, so a field left out of `format` resets that property. A
// paragraph made from empty text has no run, and then nothing happens.
void format_run(docx::Paragraph& paragraph, const RunFormat& format) {
    for (docx::Run& run : paragraph.runs()) {
        run.bold = format.bold;
        run.underline = format.underline;
        run.size = docx::points(format.size);
        run.color = format.color;
    }
}

// A paragraph of body text: its run 10 pt, 4 pt after.
void add_detail_paragraph(docx::Document& doc, std::string text) {
    docx::Paragraph& paragraph = doc.add_paragraph(std::move(text));
    paragraph.space_after = docx::points(4);
    format_run(paragraph, {.size = 10});
}

// Returns the table so that add_safety_block can set keep_together on it. Empty `rows` make the
// Table constructor throw DocxError, which is why callers whose rows may be missing test for that
// first.
docx::Table& add_kv_table(docx::Document& doc, const LabelledValues& rows) {
    docx::Table& table = doc.add_table(rows.size(), 2);
    table.set_style("Table Grid");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        docx::Run& label = table.cell(i, 0).first_paragraph().add_run(rows[i].first);
        label.bold = true;
        label.size = docx::points(10);
        // add_run adds a run even for an empty text, so a cell with an empty value still holds its
        // one 10 pt run.
        docx::Run& value = table.cell(i, 1).first_paragraph().add_run(rows[i].second);
        value.size = docx::points(10);
    }
    return table;
}

// The notice goes into the paragraph the footer already has, the second text into an added one. A
// second call for the same section would repeat both texts.
void add_footer(docx::Section& section) {
    docx::Footer& footer = section.default_footer();
    docx::Paragraph& notice = footer.paragraphs().front();
    notice.alignment = docx::Alignment::Center;
    notice.add_run(FOOTER_NOTICE);
    format_run(notice, {.size = 8, .color = FOOTER_GREY});

    docx::Paragraph& review = footer.add_paragraph(FOOTER_REVIEW);
    review.alignment = docx::Alignment::Center;
    format_run(review, {.size = 8, .color = FOOTER_GREY});
}

// The denial sentence and the areas are independent: a record with both gets both. With neither,
// the heading would stand alone, so build_progress_note calls this only when at least one is
// there.
void add_safety_block(docx::Document& doc, const SessionRecord& record) {
    _add_subsection_heading(doc, "Safety Assessment");
    if (record.denies_all_risk) {
        add_detail_paragraph(doc, DENIAL_SENTENCE);
    }
    for (std::size_t n = 0; n < record.areas.size(); ++n) {
        const RiskArea& area = record.areas[n];
        // Areas are numbered from 1 in record order, so areas[0] becomes "Area of Risk 1: ...".
        docx::Paragraph& line = doc.add_paragraph("Area of Risk " + std::to_string(n + 1) + ": " + area.area);
        line.space_before = docx::points(6);
        line.space_after = docx::points(2);
        line.keep_with_next = true;
        format_run(line, {.bold = true, .size = 10});
        // An area without fields gets its line only, since a table of zero rows would throw.
        // Otherwise the line's keep_with_next ties it to the first row, and keep_together ties the
        // rows to each other.
        if (!area.fields.empty()) {
            add_kv_table(doc, area.fields).keep_together = true;
        }
    }
}

}  // namespace

std::string generated_text(const std::tm& local_time) {
    // A month outside 0 to 11 falls back to January, so the index cannot leave MONTHS.
    const int month = local_time.tm_mon >= 0 && local_time.tm_mon < 12 ? local_time.tm_mon : 0;
    // The 12-hour clock has no hour 0: 0 and 12 both show as 12, and 14 shows as 02. AM or PM is
    // chosen below from the unreduced hour, so 0:05 reads "12:05 AM" and 12:05 reads "12:05 PM".
    const int hour = local_time.tm_hour % 12 == 0 ? 12 : local_time.tm_hour % 12;
    return std::string(MONTHS[month]) + " " + two_digits(local_time.tm_mday) + ", " +
           std::to_string(local_time.tm_year + 1900) + " at " + two_digits(hour) + ":" +
           two_digits(local_time.tm_min) + (local_time.tm_hour < 12 ? " AM" : " PM");
}

LabelledValues meta_lines(const SessionRecord& record, const std::tm& generated) {
    LabelledValues rows;
    // Here and below, an absent value adds no row, while a value that is present but empty still
    // gets one.
    if (record.client_id) {
        rows.emplace_back("Client ID / Initials", *record.client_id);
    }
    if (record.session_date) {
        rows.emplace_back("Session Date", *record.session_date);
    }
    if (record.session_type) {
        rows.emplace_back("Session Type", *record.session_type);
    }
    if (record.duration) {
        rows.emplace_back("Duration", *record.duration + " minutes");
    }
    if (record.cpt_code) {
        rows.emplace_back("CPT / Billing Code", *record.cpt_code);
    }
    const auto& codes = record.diagnosis_codes;
    for (std::size_t n = 0; n < codes.size(); ++n) {
        // A single code is labelled without a number; two codes become "Diagnosis 1 (ICD-10)" and
        // "Diagnosis 2 (ICD-10)".
        rows.emplace_back(codes.size() == 1 ? std::string("Diagnosis (ICD-10)")
                                            : "Diagnosis " + std::to_string(n + 1) + " (ICD-10)",
                          codes[n]);
    }
    // Being unconditional, this row keeps the list from ever being empty, so build_progress_note
    // can make the table without a test.
    rows.emplace_back("Generated", generated_text(generated));
    return rows;
}

void _add_subsection_heading(docx::Document& doc, std::string_view text) {
    docx::Paragraph& heading = doc.add_paragraph(std::string(text));
    heading.space_before = docx::points(10);
    heading.space_after = docx::points(2);
    heading.keep_with_next = true;
    format_run(heading, {.bold = true, .size = 10, .color = NAVY});
}

void _add_kv_table(docx::Document& doc, const LabelledValues& rows) {
    add_kv_table(doc, rows);
}

// The document grows only at its end, so the order of the calls below is the order on the page.
docx::Document build_progress_note(const SessionRecord& record, const std::tm& generated) {
    docx::Document doc;
    doc.title = TITLE;
    for (docx::Section& section : doc.sections()) {
        section.margins = {.top = docx::inches(1), .bottom = docx::inches(1),
                           .left = docx::inches(1.25), .right = docx::inches(1.25)};
    }
    for (docx::Section& section : doc.sections()) {
        add_footer(section);
    }

    docx::Paragraph& title = doc.add_paragraph(TITLE);
    title.alignment = docx::Alignment::Center;
    format_run(title, {.bold = true, .size = 18, .color = NAVY});
    // Blank lines are made of empty paragraphs, because the writer's base style adds no spacing
    // between paragraphs.
    doc.add_paragraph();

    _add_kv_table(doc, meta_lines(record, generated));

    if (!record.treatment_goals.empty()) {
        _add_subsection_heading(doc, "Treatment Plan Goals");
        add_detail_paragraph(doc, record.treatment_goals);
    }
    if (!record.mental_status.empty()) {
        _add_subsection_heading(doc, "Mental Status Observations");
        _add_kv_table(doc, record.mental_status);
    }
    if (!record.assessment_scores.empty()) {
        _add_subsection_heading(doc, "Standardized Assessment Scores");
        _add_kv_table(doc, record.assessment_scores);
    }
    // Tested for presence, not for content as the goals are: a present but empty text still gets
    // its heading, followed by a paragraph without a run.
    if (record.interventions) {
        _add_subsection_heading(doc, "Interventions Used This Session");
        add_detail_paragraph(doc, *record.interventions);
    }
    if (record.denies_all_risk || !record.areas.empty()) {
        add_safety_block(doc, record);
    }

    // Besides the blank line, this supplies the paragraph that must follow a table when the last
    // block above ended in one.
    doc.add_paragraph();
    std::string rule;
    for (int i = 0; i < RULE_LENGTH; ++i) {
        rule += RULE_CHARACTER;
    }
    format_run(doc.add_paragraph(std::move(rule)), {.size = 8, .color = RULE_GREY});

    for (std::size_t i = 0; i < section_defs.size(); ++i) {
        const SectionDef& def = section_defs[i];
        doc.add_paragraph();
        docx::Paragraph& heading = doc.add_paragraph(def.heading);
        heading.keep_with_next = true;
        format_run(heading, {.bold = true, .underline = docx::Underline::Single, .size = 13, .color = def.color});
        const std::string& text = record.sections[i];  // s, o, a, p: the order of section_defs
        // Only an entirely empty text gets the placeholder; one of blanks is written as it is. A
        // text of several lines stays one paragraph, since the writer turns its line breaks into
        // breaks inside the run.
        docx::Paragraph& body = doc.add_paragraph(text.empty() ? std::string(PLACEHOLDER) : text);
        body.space_before = docx::points(4);
        body.space_after = docx::points(8);
        format_run(body, {.size = 11});
    }

    doc.add_paragraph();
    doc.add_paragraph();
    for (const char* line : sig_lines) {
        docx::Paragraph& paragraph = doc.add_paragraph(line);
        paragraph.space_after = docx::points(6);
        format_run(paragraph, {.size = 11});
    }
    return doc;
}

std::string docx_filename(const SessionRecord& record, const std::tm& today) {
    std::string date;
    if (record.session_date) {
        date = *record.session_date;
    } else {
        // std::tm counts years from 1900 and months from 0, so tm_year 125, tm_mon 2 and tm_mday 5
        // give "2025-03-05".
        date = std::to_string(today.tm_year + 1900) + "-" + two_digits(today.tm_mon + 1) + "-" +
               two_digits(today.tm_mday);
    }
    return "SOAP_Note_" + date + ".docx";
}

}  // namespace quillmere
