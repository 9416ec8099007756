// The route handler export_docx: the attachment reply and its headers, the
// Content-Disposition value whatever the session date holds, and failures
// answered with the 500 JSON error reply and one log entry that never quotes
// the request.
#include "export/docx_export.h"

#include "host/log.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>

namespace quillmere {
namespace {

// Checks how a download name becomes a header value, then calls export_docx directly with
// hand-built requests, without a server in between. The fixture points HOME at a temporary
// directory and prepares the data directory there before each test, and the tests read the log
// back from log_path to see what a request left behind. HOME belongs to the whole process, so the
// tests of this fixture cannot run side by side in one process.
TEST(ContentDisposition, AnyFileNameGivesOneSafeHeaderValue) {
    struct Case {
        const char* name;
        std::string filename;
        std::string value;
    };
    // Each value carries the name twice: a quoted ASCII form, and a percent-encoded UTF-8 form
    // after filename*. In the second case both quotes turn into underscores in the first form and
    // into %22 in the other, while the backslash is an underscore in both. A replaced character
    // costs one underscore however many bytes it has, so the two-byte letter in the non-ASCII case
    // gives M_rz. The last name states its length, 20, because the NUL inside it would otherwise
    // end the string early.
    const Case cases[] = {
        {"plain", "SOAP_Note_2025-03-05.docx",
         "attachment; filename=\"SOAP_Note_2025-03-05.docx\"; filename*=UTF-8''SOAP_Note_2025-03-05.docx"},
        {"quotes and backslash", "SOAP_Note_\"a\"\\b.docx",
         "attachment; filename=\"SOAP_Note__a__b.docx\"; filename*=UTF-8''SOAP_Note_%22a%22_b.docx"},
        {"header injection", "SOAP_Note_2025\r\nSet-Cookie: a=b.docx",
         "attachment; filename=\"SOAP_Note_2025__Set-Cookie: a=b.docx\"; "
         "filename*=UTF-8''SOAP_Note_2025__Set-Cookie%3A%20a%3Db.docx"},
        {"path traversal", "SOAP_Note_../../etc/passwd.docx",
         "attachment; filename=\"SOAP_Note_.._.._etc_passwd.docx\"; filename*=UTF-8''SOAP_Note_.._.._etc_passwd.docx"},
        {"date with slashes", "SOAP_Note_03/05/2025.docx",
         "attachment; filename=\"SOAP_Note_03_05_2025.docx\"; filename*=UTF-8''SOAP_Note_03_05_2025.docx"},
        {"non-ASCII", "SOAP_Note_5 M\u00e4rz 2025 \U0001F642.docx",
         "attachment; filename=\"SOAP_Note_5 M_rz 2025 _.docx\"; "
         "filename*=UTF-8''SOAP_Note_5%20M%C3%A4rz%202025%20%F0%9F%99%82.docx"},
        {"percent and semicolon", "SOAP_Note_100%;x.docx",
         "attachment; filename=\"SOAP_Note_100_;x.docx\"; filename*=UTF-8''SOAP_Note_100%25%3Bx.docx"},
        {"NUL, DEL and bytes that are not UTF-8", std::string("SOAP_Note_\xFF\0\x7F\xC3x.docx", 20),
         "attachment; filename=\"SOAP_Note_____x.docx\"; filename*=UTF-8''SOAP_Note_____x.docx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(content_disposition(c.filename), c.value) << c.name;
    }
}

class ExportRoute : public ::testing::Test {
protected:
    void SetUp() override {
        const char* home = std::getenv("HOME");
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the environment. HOME has to be replaced before prepare_data_dir, or
        // the call would see the real home directory.
        old_home_ = home ? home : "";
        setenv("HOME", home_.path().c_str(), 1);
        prepare_data_dir();
    }
    // TearDown runs before the fixture's members are destroyed, so HOME has stopped naming the
    // temporary directory by the time home_ goes away.
    void TearDown() override { setenv("HOME", old_home_.c_str(), 1); }

    // The body is handed over as raw text and not parsed here, which lets the failure cases send
    // malformed JSON to the handler.
    static Reply post(std::string body) {
        Request request;
        request.method = "POST";
        request.path = "/export/docx";
        request.body = std::move(body);
        return export_docx(request);
    }

    std::string log_text() const { return testing::read_text(log_path()); }

private:
    testing::TempDir home_;
    std::string old_home_;
};

// Gives the first header whose name matches exactly, case included. The fallback text equals none
// of the expected values, so an absent header fails the comparison with a readable message.
std::string header(const Reply& reply, const std::string& name) {
    for (const auto& [key, value] : reply.headers) {
        if (key == name) {
            return value;
        }
    }
    return "(missing)";
}

TEST_F(ExportRoute, AnswersWithTheAttachment) {
    const Reply reply = post(R"({"session_date": "2025-03-05", "sections": {"s": "Reports better sleep."}})");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.kind, Reply::Kind::Attachment);
    EXPECT_EQ(reply.content_type, "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
    EXPECT_EQ(reply.filename, "SOAP_Note_2025-03-05.docx");
    EXPECT_EQ(header(reply, "Content-Disposition"),
              "attachment; filename=\"SOAP_Note_2025-03-05.docx\"; filename*=UTF-8''SOAP_Note_2025-03-05.docx");
    EXPECT_EQ(header(reply, "Cache-Control"), "no-store");
    // A DOCX file is a ZIP package, and these four bytes are the signature of a ZIP entry's header
    // at its start.
    EXPECT_EQ(reply.body.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_EQ(log_text(), "") << "a successful export writes nothing to the log";
}

TEST_F(ExportRoute, FileNameIsTodayWithoutSessionDateAndSafeWithAnyDate) {
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "SOAP_Note_%Y-%m-%d.docx", &local);
        return std::string(text);
    };
    // The date is taken on both sides of the request, so a run that crosses midnight still matches
    // one of the two names.
    const std::string before = today();
    const Reply undated = post(R"({"session_date": ""})");
    const std::string after = today();
    EXPECT_TRUE(undated.filename == before || undated.filename == after) << undated.filename;

    // The raw string leaves the escapes to the JSON parser, which turns them into a backslash, a
    // slash, a quote, CR and LF. The file name replaces all of these but the quote, which is dealt
    // with only when the header value is built.
    const Reply hostile = post(R"({"session_date": "..\\..\/x\"\r\nX-Injected: 1"})");
    EXPECT_EQ(hostile.filename, "SOAP_Note_.._.._x\"__X-Injected: 1.docx");
    const std::string value = header(hostile, "Content-Disposition");
    EXPECT_EQ(value.find_first_of("\r\n/\\"), std::string::npos) << value;
}

TEST_F(ExportRoute, FailuresAnswer500AndLogOneEntryWithoutTheRequestContent) {
    struct Case {
        const char* name;
        std::string body;
    };
    // Every body except the empty one plants the marker SECRET, so an error text that quoted the
    // input, as parser messages often do, would be caught in the reply or in the log. The later
    // bodies are valid JSON with a null or a number where the export needs another type, and these
    // must fail too instead of being skipped.
    const Case cases[] = {
        {"not JSON", R"({"client_id": "SECRET-1", "notes": SECRET-2)"},
        {"empty body", ""},
        {"not an object", R"(["SECRET-1"])"},
        {"sections null", R"({"client_id": "SECRET-1", "sections": null})"},
        {"section text null", R"({"sections": {"s": "SECRET-1", "o": null}})"},
        {"treatment goals null", R"({"client_id": "SECRET-1", "treatment_goals": null})"},
        {"intervention not a string", R"({"interventions": ["SECRET-1", 7]})"},
        {"risk field not a string", R"({"safety_assessment": {"areas": [{"area": "SECRET-1", "level": 3}]}})"},
    };
    const std::regex entry_start(R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\] )");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop and the log keeps growing, so each case looks
        // only at the text added after this point.
        const std::string log_before = log_text();
        const Reply reply = post(c.body);
        EXPECT_EQ(reply.status, 500);
        ASSERT_EQ(reply.kind, Reply::Kind::Json);
        ASSERT_TRUE(reply.json.is_object() && reply.json.size() == 1 && reply.json["error"].is_string());
        const std::string error = reply.json["error"];
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        EXPECT_EQ(error.rfind("docx export failed: ", 0), 0u) << error;
        EXPECT_GT(error.size(), std::string("docx export failed: ").size());
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;

        // The match results below hold iterators into this string, so it has to be a named
        // variable that outlives them.
        const std::string added = log_text().substr(log_before.size());
        std::smatch prefix;
        ASSERT_TRUE(std::regex_search(added, prefix, entry_start)) << added;
        const std::string entry = prefix.suffix();
        EXPECT_EQ(entry.rfind(error + "\n", 0), 0u) << "the entry starts with the reply's text: " << entry;
        EXPECT_NE(entry.find("Stack trace"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("SECRET"), std::string::npos) << entry;
        int entries = 0;
        // An entry spans several lines because of its stack trace, and only its first line begins
        // with a time stamp. Counting the stamped lines therefore counts the entries.
        std::istringstream lines(added);
        for (std::string line; std::getline(lines, line);) {
            entries += std::regex_search(line, entry_start) ? 1 : 0;
        }
        EXPECT_EQ(entries, 1);
    }
}

}  // namespace
}  // namespace quillmere
