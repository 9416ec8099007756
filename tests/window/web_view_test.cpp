// The window's web view against the real HTTP service: the service refuses requests
// whose Host, Origin or fetch site a page elsewhere could have caused, so the web view
// must send what a browser on the service's own address sends. A small page served by
// the service loads a stylesheet and a module script from /static, fetches a route,
// downloads two files of the same name, as the export does, hears from the window
// where each was saved, and posts its findings back; the window then closes through
// the window manager.
//
// run_window() runs on the test's main thread, as GTK requires; a helper thread
// watches for the report and closes the window.
#include "host/window.h"
#include "service/http.h"
#include "support/program.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* PAGE = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>check</title>
<link rel="stylesheet" href="/static/check.css">
<script type="module" src="/static/check.mjs"></script>
</head><body><p id="probe">checking</p></body></html>
)";
constexpr const char* STYLE = "#probe { color: rgb(1, 2, 3); }\n";
// The module may run before the stylesheet has arrived; the load event waits for it.
constexpr const char* SCRIPT = R"(if (document.readyState !== 'complete') {
  await new Promise((resolve) => window.addEventListener('load', resolve));
}
const styled = getComputedStyle(document.getElementById('probe')).color;
const health = await fetch('/health');
const reportsDownloads = window.quillmereWindowReportsDownloads === true;
const saved = [];
for (const copy of ['first', 'second']) {
  const report = new Promise((resolve) => {
    window.quillmereDownloadSaved = (path) => resolve(path);
    window.quillmereDownloadFailed = (reason) => resolve(`failed: ${reason}`);
    setTimeout(() => resolve('no report'), 10000);
  });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([copy], {type: 'application/octet-stream'}));
  link.download = 'SOAP_Note_2026-03-14.docx';
  document.body.append(link);
  link.click();
  saved.push(await report);
}
await fetch('/report', {
  method: 'POST',
  headers: {'Content-Type': 'application/json'},
  body: JSON.stringify({styled, health: health.status, reportsDownloads, saved}),
});
)";

constexpr const char* DOWNLOADED = "SOAP_Note_2026-03-14.docx";

struct Report {
    Json body;
    std::multimap<std::string, std::string> headers;
};

std::string header(const Report& report, const std::string& name) {
    const auto found = report.headers.find(name);
    return found == report.headers.end() ? std::string() : found->second;
}

TEST(WebView, ThePageItsRequestsAndItsDownloadsWorkInTheWindow) {
    // The downloads go to the download folder of a HOME of the test's own, where an
    // earlier note of the same name already lies. GLib reads HOME when first asked.
    testing::TempDir home;
    const fs::path downloads = home.path() / "Downloads";
    fs::create_directories(downloads);
    fs::create_directories(home.path() / ".config");
    testing::write_text(home.path() / ".config" / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
    testing::write_text(downloads / DOWNLOADED, "earlier");
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");

    testing::XSession x;
    testing::TempDir resources;
    fs::create_directories(resources.path() / "templates");
    fs::create_directories(resources.path() / "static");
    testing::write_text(resources.path() / "templates" / "index.html", PAGE);
    testing::write_text(resources.path() / "static" / "check.css", STYLE);
    testing::write_text(resources.path() / "static" / "check.mjs", SCRIPT);

    std::mutex report_lock;  // guards `report`
    std::condition_variable reported;
    std::optional<Report> report;

    App app((resources.path() / "templates").string(), (resources.path() / "static").string());
    app.route("GET", "/health", [](const Request&) { return json_reply(Json{{"status", "ready"}}); });
    app.route("POST", "/report", [&](const Request& request) {
        {
            std::lock_guard<std::mutex> hold(report_lock);
            report = Report{read_body(request), request.headers};
        }
        reported.notify_all();
        return json_reply(Json::object());
    });
    const int port = app.start_in_background();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);

    std::thread closer([&] {
        const auto window = testing::wait_for_window("Quillmere web view check", 30s);
        {
            std::unique_lock<std::mutex> hold(report_lock);
            reported.wait_for(hold, 60s, [&] { return report.has_value(); });
        }
        if (window) testing::close_window(*window);
    });
    EXPECT_NO_THROW(run_window({"Quillmere web view check", origin, 800, 600, 400, 300}));
    closer.join();
    app.stop();

    std::lock_guard<std::mutex> hold(report_lock);
    ASSERT_TRUE(report.has_value()) << "the page's module script never reported";
    EXPECT_EQ(report->body.value("styled", ""), "rgb(1, 2, 3)");  // the stylesheet from /static
    EXPECT_EQ(report->body.value("health", 0), 200);               // a fetch of a route
    EXPECT_EQ(header(*report, "host"), "127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(header(*report, "origin"), origin);
    const std::string site = header(*report, "sec-fetch-site");
    EXPECT_TRUE(site.empty() || site == "same-origin") << site;

    // Each download took the next free name, and the page heard it; the earlier file
    // is untouched.
    EXPECT_EQ(testing::read_text(downloads / DOWNLOADED), "earlier");
    EXPECT_EQ(testing::read_text(downloads / "SOAP_Note_2026-03-14 (2).docx"), "first");
    EXPECT_EQ(testing::read_text(downloads / "SOAP_Note_2026-03-14 (3).docx"), "second");
    EXPECT_TRUE(report->body.value("reportsDownloads", false));
    EXPECT_EQ(report->body.value("saved", Json::array()),
              Json::array({(downloads / "SOAP_Note_2026-03-14 (2).docx").string(),
                           (downloads / "SOAP_Note_2026-03-14 (3).docx").string()}));
}

}  // namespace
}  // namespace quillmere
