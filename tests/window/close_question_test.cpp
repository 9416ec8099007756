// The question before the window closes, against pages that answer it in every way
// a page can: work to keep, nothing to keep, no answer function, an answer that
// throws, and a page that never answers; and with the model downloading, which asks
// whatever the page answers. Only work or a download keeps the window open, and only
// until the clinician confirms.
//
// run_window() runs on the test's main thread, as GTK requires; a helper thread acts
// as the user through the window manager and the keyboard. GTK opens its display
// once per process, so every case runs on the one X server of this single test.
#include "host/window.h"
#include "service/http.h"
#include "support/program.h"
#include "x_session.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* PAGE = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>close check</title>
<script type="module" src="/static/answer.mjs"></script>
</head><body><p>close check</p></body></html>
)";
// The page's answer is named in the address's fragment, before any "-downloading".
constexpr const char* SCRIPT = R"(const answer = location.hash.slice(1).split('-')[0];
if (answer === 'work') window.quillmereHasUnsavedWork = () => true;
if (answer === 'nothing') window.quillmereHasUnsavedWork = () => false;
if (answer === 'throws') window.quillmereHasUnsavedWork = () => { throw new Error('broken'); };
if (answer === 'hangs') window.quillmereHasUnsavedWork = () => { for (;;) {} };
await fetch('/ready', { method: 'POST', body: location.hash.slice(1) });
)";

constexpr const char* TITLE = "Quillmere close check";
// The question's title, "Close Quillmere?", as the pattern that finds its window.
constexpr const char* QUESTION = "Close Quillmere\\?";

// Presses keys in the window `id` as the user would (XTEST, after focusing it).
void press(const std::string& id, const std::string& keys) {
    testing::run_tool("xdotool windowactivate --sync " + id + " key --clearmodifiers " + keys);
}

// A case that went wrong must not leave the test in the GUI loop.
void end_gui_loop_after(const std::atomic<bool>& returned, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!returned && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(100ms);
    if (returned) return;
    ADD_FAILURE() << "the window did not close";
    g_idle_add(
        [](gpointer) {
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        },
        nullptr);
}

TEST(CloseQuestion, AsksOnlyWhenThePageSaysItHoldsWorkAndClosesOnConfirmation) {
    testing::XSession x;
    testing::TempDir resources;
    fs::create_directories(resources.path() / "templates");
    fs::create_directories(resources.path() / "static");
    testing::write_text(resources.path() / "templates" / "index.html", PAGE);
    testing::write_text(resources.path() / "static" / "answer.mjs", SCRIPT);

    std::mutex ready_lock;  // guards `ready`
    std::condition_variable page_ready;
    std::set<std::string> ready;
    App app((resources.path() / "templates").string(), (resources.path() / "static").string());
    app.route("POST", "/ready", [&](const Request& request) {
        {
            std::lock_guard<std::mutex> hold(ready_lock);
            ready.insert(request.body);
        }
        page_ready.notify_all();
        return json_reply(Json::object());
    });
    const int port = app.start_in_background();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port) + "/#";

    const auto wait_ready = [&](const std::string& answer) {
        std::unique_lock<std::mutex> hold(ready_lock);
        return page_ready.wait_for(hold, 30s, [&] { return ready.contains(answer); });
    };

    struct Case {
        std::string answer;
        bool downloading;
        bool asks;
    };
    // The hung pages come last: WebKit may hand a busy web process to a later view.
    for (const Case& c : {Case{"nothing", false, false}, Case{"missing", false, false}, Case{"throws", false, false},
                          Case{"work", false, true}, Case{"nothing-downloading", true, true},
                          Case{"work-downloading", true, true}, Case{"hangs", false, false},
                          Case{"hangs-downloading", true, true}}) {
        SCOPED_TRACE(c.answer);
        std::atomic<bool> returned = false;
        const auto act = [&] {
            const auto window = testing::wait_for_window(TITLE, 30s);
            ASSERT_TRUE(window.has_value()) << c.answer << ": no window";
            ASSERT_TRUE(wait_ready(c.answer)) << c.answer << ": the page did not load";
            testing::close_window(*window);
            if (!c.asks) {
                // The window closes without a question (a hung page after its wait).
                for (int i = 0; i < 100 && !returned; ++i) {
                    ASSERT_FALSE(testing::wait_for_window(QUESTION, 0ms).has_value()) << "a question was asked";
                    std::this_thread::sleep_for(100ms);
                }
                return;
            }
            auto question = testing::wait_for_window(QUESTION, 10s);
            ASSERT_TRUE(question.has_value()) << "no question before closing a window with work in it";
            std::this_thread::sleep_for(500ms);
            EXPECT_FALSE(returned);
            EXPECT_TRUE(testing::wait_for_window(TITLE, 0ms).has_value()) << "the window closed while asking";

            // "Keep working" is the default answer: the window stays.
            press(*question, "Return");
            for (int i = 0; i < 50 && testing::wait_for_window(QUESTION, 0ms); ++i) std::this_thread::sleep_for(100ms);
            EXPECT_FALSE(testing::wait_for_window(QUESTION, 0ms).has_value());
            std::this_thread::sleep_for(500ms);
            EXPECT_FALSE(returned);
            EXPECT_TRUE(testing::wait_for_window(TITLE, 0ms).has_value()) << "Keep working closed the window";

            // Asked again, "Close and discard" closes it.
            testing::close_window(*window);
            question = testing::wait_for_window(QUESTION, 10s);
            ASSERT_TRUE(question.has_value()) << "no question on the second close";
            testing::save_window_picture(
                *question, fs::path(QUILLMERE_BUILD_DIR) / "window-test" / ("close-question-" + c.answer + ".png"), 5s);
            press(*question, "alt+d");
        };
        std::thread user([&] {
            act();
            end_gui_loop_after(returned, 10s);
        });
        const std::atomic<bool> downloading = c.downloading;
        EXPECT_NO_THROW(run_window({TITLE, origin + c.answer, 800, 600, 400, 300, [&] { return downloading.load(); }}));
        returned = true;
        user.join();
        EXPECT_FALSE(testing::wait_for_window(TITLE, 0ms).has_value());
    }
    app.stop();
}

}  // namespace
}  // namespace quillmere
