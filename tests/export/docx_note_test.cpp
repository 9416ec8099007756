// The note's pure parts: the "Generated" time, the session-details rows and the
// file name. The laid-out document is checked with real readers by check_docx.py.
#include "export/docx_note.h"

#include <gtest/gtest.h>

#include <clocale>

namespace quillmere {
namespace {

// Gives fixed calendar times and hand-filled records to generated_text, meta_lines and
// docx_filename and compares the exact text that comes back. The time is passed in each time, so
// no result depends on the clock. The locale test changes state of the whole process and puts it
// back before it ends.
std::tm local_time(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so March 2025 is stored as 125 and 2.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

TEST(DocxNote, GeneratedTimeIsEnglishWithTwelveHourClock) {
    struct Case {
        const char* name;
        std::tm time;
        const char* text;
    };
    // The cases sit at the edges of the twelve-hour clock: hour 0 is shown as 12 AM, hour 12 stays
    // 12 but turns to PM, and hour 14 becomes 02 with its leading zero.
    const Case cases[] = {
        {"afternoon", local_time(2025, 3, 5, 14, 7), "March 05, 2025 at 02:07 PM"},
        {"midnight", local_time(2024, 1, 31, 0, 0), "January 31, 2024 at 12:00 AM"},
        {"noon", local_time(2024, 12, 1, 12, 59), "December 01, 2024 at 12:59 PM"},
        {"last minute", local_time(2030, 9, 9, 23, 59), "September 09, 2030 at 11:59 PM"},
        {"morning", local_time(2026, 5, 20, 9, 30), "May 20, 2026 at 09:30 AM"},
    };
    // The text must not follow the process locale; use a non-English one where the system has it.
    const std::string old_locale = std::setlocale(LC_ALL, nullptr);
    // A locale that is not installed makes setlocale return null and leaves the current one in
    // place, so the loop goes on to the next name and stops at the first that works.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(generated_text(c.time), c.text) << c.name;
    }
    // The checks above do not stop the test when they fail, so this line is reached and later
    // tests do not inherit the changed locale.
    std::setlocale(LC_ALL, old_locale.c_str());
}

TEST(DocxNote, MetadataRows) {
    const std::tm generated = local_time(2025, 3, 5, 14, 7);
    // This row closes the expected list in every case, even for a record with no fields set.
    const std::pair<std::string, std::string> generated_row{"Generated", "March 05, 2025 at 02:07 PM"};
    SessionRecord full;
    full.client_id = "J.D.";
    full.session_date = "2024-03-05";
    full.session_type = "Telehealth (video)";
    full.duration = "50";
    full.cpt_code = "90834";
    full.diagnosis_codes = {"F41.1", "F32.0"};
    SessionRecord one_code;
    one_code.diagnosis_codes = {"F41.1"};
    // The empty second code still counts: the list has two entries, so both labels are numbered
    // and the second row has an empty value.
    SessionRecord code_and_empty;
    code_and_empty.diagnosis_codes = {"F41.1", ""};
    // Only an empty string leaves a row out. Blanks are kept as they are, and the duration is
    // treated as text, so "0" still gives a row.
    SessionRecord unchanged;
    unchanged.client_id = "   ";
    unchanged.duration = "0";

    struct Case {
        const char* name;
        SessionRecord record;
        LabelledValues rows;
    };
    const Case cases[] = {
        {"nothing but the time", SessionRecord{}, {generated_row}},
        {"every field, in order",
         full,
         {{"Client ID / Initials", "J.D."},
          {"Session Date", "2024-03-05"},
          {"Session Type", "Telehealth (video)"},
          {"Duration", "50 minutes"},
          {"CPT / Billing Code", "90834"},
          {"Diagnosis 1 (ICD-10)", "F41.1"},
          {"Diagnosis 2 (ICD-10)", "F32.0"},
          generated_row}},
        {"one diagnosis is not numbered", one_code, {{"Diagnosis (ICD-10)", "F41.1"}, generated_row}},
        {"an empty diagnosis keeps its row",
         code_and_empty,
         {{"Diagnosis 1 (ICD-10)", "F41.1"}, {"Diagnosis 2 (ICD-10)", ""}, generated_row}},
        {"values are not trimmed; duration 0 as text",
         unchanged,
         {{"Client ID / Initials", "   "}, {"Duration", "0 minutes"}, generated_row}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meta_lines(c.record, generated), c.rows) << c.name;
    }
}

TEST(DocxNote, FileNameFallsBackToTheLocalDate) {
    SessionRecord dated;
    dated.session_date = "2025-03-05";
    // Two blanks are not an empty date, so they go into the name unchanged; only the record
    // without any date takes the day from the time passed in, with month and day padded to two
    // digits.
    SessionRecord spaces;
    spaces.session_date = "  ";
    const std::tm today = local_time(2026, 1, 7, 23, 30);
    EXPECT_EQ(docx_filename(dated, today), "SOAP_Note_2025-03-05.docx");
    EXPECT_EQ(docx_filename(spaces, today), "SOAP_Note_  .docx");
    EXPECT_EQ(docx_filename(SessionRecord{}, today), "SOAP_Note_2026-01-07.docx");
}

}  // namespace
}  // namespace quillmere
