// The progress-note document: its fixed texts and colours, the session-details
// rows, the layout of every block in order, and its file name. The route in
// docx_export.cpp reads the request and sends what these functions build.
//
// Threading: pure functions and constants; any thread.
#pragma once

#include "export/docx_writer.h"
#include "note/session_record.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace quillmere {

struct SectionDef {
    const char* key;      // member of `sections`
    const char* heading;  // written without a colon
    docx::Rgb color;
};
// SUBJECTIVE, OBJECTIVE, ASSESSMENT and PLAN, in the order of the document.
extern const std::array<SectionDef, 4> section_defs;
// The five lines of the signature block.
extern const std::array<const char*, 5> sig_lines;

// "March 05, 2025 at 02:07 PM": English month names and AM/PM whatever the locale.
std::string generated_text(const std::tm& local_time);

// The rows of the session-details table, ending with "Generated" (always present).
LabelledValues meta_lines(const SessionRecord& record, const std::tm& generated);

// A bold 10 pt navy heading with 10 pt before and 2 pt after, kept on the page of
// what follows it.
void _add_subsection_heading(docx::Document& doc, std::string_view text);
// A "Table Grid" table of rows.size() rows by 2 columns: bold 10 pt label, 10 pt value.
// `rows` must not be empty.
void _add_kv_table(docx::Document& doc, const LabelledValues& rows);

// The whole note, with `generated` as the local time of the export.
docx::Document build_progress_note(const SessionRecord& record, const std::tm& generated);

// "SOAP_Note_{date}.docx": `session_date` unchanged when present, otherwise the
// date of `today` as YYYY-MM-DD. Not yet made safe for a header or a file system.
std::string docx_filename(const SessionRecord& record, const std::tm& today);

}  // namespace quillmere
