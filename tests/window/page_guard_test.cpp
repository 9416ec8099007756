// What keeps the page and what is typed into it safe in the window: the context
// menu offers nothing that leaves the page, leaving it asks the window's own question
// ("Keep working" the default), a date is typed into a date field at once, and a
// content process that is killed under the page brings the page back with a notice.
//
// run_window() runs on the test's main thread, as GTK requires; a helper thread acts
// as the user through the window manager, the mouse and the keyboard, and looks at
// the menus that GTK shows through the GUI loop itself.
#include "host/window.h"
#include "service/http.h"
#include "support/program.h"
#include "x_session.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* TITLE = "Quillmere page guard check";
constexpr const char* LEAVE_QUESTION = "Leave this page\\?";
constexpr const char* RESTARTED_NOTICE = "Quillmere reloaded its page";

// Every control at a fixed place, so that the mouse finds it.
constexpr const char* PAGE = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>guard check</title>
<link rel="stylesheet" href="/static/guard.css">
<script type="module" src="/static/guard.mjs"></script>
</head><body>
<input type="date" id="date"><input type="text" id="name" value="typed words"><button id="leave">Reload</button>
</body></html>
)";
constexpr const char* STYLE = R"(body { margin: 0; font: 16px sans-serif; }
#date, #name, #leave { position: absolute; left: 20px; width: 240px; height: 32px; }
#date { top: 20px; } #name { top: 80px; } #leave { top: 140px; }
)";
// The page holds work from the start: leaving it always asks. Closing does not.
constexpr const char* SCRIPT = R"(const post = (path, body) => fetch(path, { method: 'POST', body });
document.getElementById('date').addEventListener('input', (event) => post('/date', event.target.value));
document.getElementById('leave').addEventListener('click', () => location.reload());
window.addEventListener('beforeunload', (event) => {
  event.preventDefault();
  event.returnValue = '';
});
window.quillmereHasUnsavedWork = () => false;
await post('/ready', '');
)";

// What the page has told the service.
struct Heard {
    std::mutex lock;  // guards the values below
    std::condition_variable changed;
    int loads = 0;
    std::string date;

    template <typename Predicate>
    bool wait_for(std::chrono::seconds limit, Predicate done) {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, limit, [&] { return done(*this); });
    }
    int load_count() {
        std::lock_guard<std::mutex> hold(lock);
        return loads;
    }
    std::string date_value() {
        std::lock_guard<std::mutex> hold(lock);
        return date;
    }
};

void act(const std::string& window, const std::string& actions) {
    testing::run_tool("xdotool windowactivate --sync " + window + " " + actions);
}

// Runs `task` in the GUI loop and waits for it, so that it may look at GTK's widgets.
void on_gui_thread(const std::function<void()>& task) {
    std::promise<void> done;
    std::pair<const std::function<void()>*, std::promise<void>*> call{&task, &done};
    g_idle_add(
        [](gpointer memory) {
            auto* call = static_cast<std::pair<const std::function<void()>*, std::promise<void>*>*>(memory);
            (*call->first)();
            call->second->set_value();
            return G_SOURCE_REMOVE;
        },
        &call);
    done.get_future().wait();
}

void collect_menu_labels(GtkWidget* widget, std::vector<std::string>& labels) {
    if (GTK_IS_MENU_ITEM(widget) && !GTK_IS_SEPARATOR_MENU_ITEM(widget)) {
        std::string label = gtk_menu_item_get_label(GTK_MENU_ITEM(widget)) ? gtk_menu_item_get_label(GTK_MENU_ITEM(widget)) : "";
        std::erase(label, '_');
        labels.push_back(label);
    }
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next) {
            collect_menu_labels(GTK_WIDGET(child->data), labels);
        }
        g_list_free(children);
    }
}

// The items of the context menu on screen; empty when none is shown.
std::vector<std::string> shown_menu_items() {
    std::vector<std::string> labels;
    on_gui_thread([&] {
        GList* windows = gtk_window_list_toplevels();
        for (GList* window = windows; window != nullptr; window = window->next) {
            if (gtk_widget_get_visible(GTK_WIDGET(window->data)) &&
                gtk_window_get_window_type(GTK_WINDOW(window->data)) == GTK_WINDOW_POPUP) {
                collect_menu_labels(GTK_WIDGET(window->data), labels);
            }
        }
        g_list_free(windows);
    });
    return labels;
}

// Right-clicks at (x, y) in the window; returns the items of the menu that opens.
std::vector<std::string> context_menu_at(const std::string& window, int x, int y, const fs::path& picture) {
    act(window, "mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 3");
    std::vector<std::string> items;
    for (int i = 0; i < 20 && items.empty(); ++i) {
        std::this_thread::sleep_for(100ms);
        items = shown_menu_items();
    }
    testing::run_tool("import -window root '" + picture.string() + "'");
    testing::run_tool("xdotool key Escape");
    std::this_thread::sleep_for(300ms);
    return items;
}

std::optional<pid_t> web_content_process() {
    for (const pid_t child : testing::child_processes(getpid())) {
        if (testing::process_executable(child).filename() == "WebKitWebProcess") return child;
    }
    return std::nullopt;
}

TEST(PageGuard, NothingLeavesThePageUnaskedAndADateIsTypedAtOnce) {
    testing::XSession x;
    testing::TempDir resources;
    fs::create_directories(resources.path() / "templates");
    fs::create_directories(resources.path() / "static");
    testing::write_text(resources.path() / "templates" / "index.html", PAGE);
    testing::write_text(resources.path() / "static" / "guard.mjs", SCRIPT);
    testing::write_text(resources.path() / "static" / "guard.css", STYLE);
    const fs::path pictures = fs::path(QUILLMERE_BUILD_DIR) / "window-test";
    fs::create_directories(pictures);

    Heard heard;
    App app((resources.path() / "templates").string(), (resources.path() / "static").string());
    app.route("POST", "/ready", [&](const Request&) {
        {
            std::lock_guard<std::mutex> hold(heard.lock);
            heard.loads += 1;
        }
        heard.changed.notify_all();
        return json_reply(Json::object());
    });
    app.route("POST", "/date", [&](const Request& request) {
        {
            std::lock_guard<std::mutex> hold(heard.lock);
            heard.date = request.body;
        }
        heard.changed.notify_all();
        return json_reply(Json::object());
    });
    const int port = app.start_in_background();

    std::atomic<bool> returned = false;
    std::thread user([&] {
        const auto window = testing::wait_for_window(TITLE, 30s);
        ASSERT_TRUE(window.has_value());
        ASSERT_TRUE(heard.wait_for(30s, [](Heard& h) { return h.loads == 1; })) << "the page did not load";

        // The context menu: nothing on the page's background (its only items were
        // Back, Forward, Stop and Reload); a text field keeps its editing items.
        EXPECT_EQ(context_menu_at(*window, 600, 400, pictures / "context-menu-page.png"), std::vector<std::string>{});
        const auto field_items = context_menu_at(*window, 100, 96, pictures / "context-menu-field.png");
        EXPECT_NE(std::find(field_items.begin(), field_items.end(), "Paste"), field_items.end()) << "no editing items";
        for (const char* navigation : {"Back", "Forward", "Stop", "Reload"}) {
            EXPECT_EQ(std::find(field_items.begin(), field_items.end(), navigation), field_items.end()) << navigation;
        }

        // A click into the date field's month, and the date is typed at once, as it is
        // written (no calendar opens to take the keys).
        act(*window, "mousemove --window " + *window + " 30 36 click 1 sleep 0.5 type --delay 80 03/14/2026");
        EXPECT_TRUE(heard.wait_for(10s, [](Heard& h) { return h.date == "2026-03-14"; }))
            << "the date field holds '" << heard.date_value() << "'";
        testing::run_tool("import -window root '" + (pictures / "date-typed.png").string() + "'");
        act(*window, "key Escape");

        // Leaving the page asks the window's question; Enter keeps working.
        act(*window, "mousemove --window " + *window + " 60 156 click 1");
        auto question = testing::wait_for_window(LEAVE_QUESTION, 10s);
        ASSERT_TRUE(question.has_value()) << "leaving the page did not ask the window's question";
        testing::save_window_picture(*question, pictures / "leave-question.png", 5s);
        act(*question, "key Return");
        for (int i = 0; i < 50 && testing::wait_for_window(LEAVE_QUESTION, 0ms); ++i) std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(testing::wait_for_window(LEAVE_QUESTION, 0ms).has_value());
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(heard.load_count(), 1) << "Keep working left the page";

        // Asked again, "Leave and discard" leaves: the page loads anew.
        act(*window, "mousemove --window " + *window + " 60 156 click 1");
        question = testing::wait_for_window(LEAVE_QUESTION, 10s);
        ASSERT_TRUE(question.has_value()) << "the second leave did not ask";
        act(*question, "key alt+d");
        EXPECT_TRUE(heard.wait_for(30s, [](Heard& h) { return h.loads == 2; })) << "the page was not left";

        // The content process killed under the page: the page comes back, and a
        // notice says what was lost.
        const auto content = web_content_process();
        ASSERT_TRUE(content.has_value()) << "no WebKitWebProcess under the test";
        kill(*content, SIGKILL);
        const auto notice = testing::wait_for_window(RESTARTED_NOTICE, 20s);
        EXPECT_TRUE(notice.has_value()) << "no notice that the page was reloaded";
        EXPECT_TRUE(heard.wait_for(30s, [](Heard& h) { return h.loads == 3; })) << "the page did not come back";
        if (notice) {
            testing::save_window_picture(*notice, pictures / "page-restarted.png", 5s);
            act(*notice, "key Return");
        }
        for (int i = 0; i < 50 && testing::wait_for_window(RESTARTED_NOTICE, 0ms); ++i) std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(testing::wait_for_window(RESTARTED_NOTICE, 0ms).has_value());
    });
    std::thread closer([&] {
        user.join();
        // The page holds no work for the close question: the window closes at once.
        for (int i = 0; i < 100 && !returned; ++i) {
            if (auto window = testing::wait_for_window(TITLE, 0ms); window && i % 20 == 0) testing::close_window(*window);
            std::this_thread::sleep_for(100ms);
        }
        if (!returned) {
            ADD_FAILURE() << "the window did not close";
            g_idle_add(
                [](gpointer) {
                    gtk_main_quit();
                    return G_SOURCE_REMOVE;
                },
                nullptr);
        }
    });
    EXPECT_NO_THROW(run_window({TITLE, "http://127.0.0.1:" + std::to_string(port), 800, 600, 400, 300}));
    returned = true;
    closer.join();
    app.stop();
}

}  // namespace
}  // namespace quillmere
