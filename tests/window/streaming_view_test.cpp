// The note streams in the window's web view (WebKitGTK, with the request headers
// it sends of its own accord): the real page and its files, served by the real
// service with the tiny model, each token a little late as a real model's would
// be. A probe script beside the page (streaming_probe.mjs, with the note-pane
// watcher of the browser tests) writes a note as a clinician would; the text must
// grow in several steps before the finished note shows, and a picture of the
// window is taken while the note is being written.
//
// run_window() runs on the test's main thread, as GTK requires; a helper thread
// takes the picture and closes the window once the probe has reported.
#include "host/log.h"
#include "host/window.h"
#include "model/model_manager.h"
#include "note/generation.h"
#include "service/http.h"
#include "support/note_model.h"
#include "support/paced_events.h"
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

// The page and its files as installed, with the watcher and the probe beside them.
void lay_out_resources(const fs::path& resources) {
    const fs::path source = QUILLMERE_SOURCE_DIR;
    fs::create_directories(resources / "templates");
    fs::copy(source / "static", resources / "static", fs::copy_options::recursive);
    fs::copy_file(source / "tests" / "browser" / "e2e" / "note_pane.js", resources / "static" / "note_pane.js");
    fs::copy_file(source / "tests" / "window" / "streaming_probe.mjs", resources / "static" / "streaming_probe.mjs");
    std::string page = testing::read_text(source / "templates" / "index.html");
    const std::size_t head_end = page.find("</head>");
    ASSERT_NE(head_end, std::string::npos);
    page.insert(head_end, "  <script src=\"/static/note_pane.js\"></script>\n"
                          "  <script type=\"module\" src=\"/static/streaming_probe.mjs\"></script>\n");
    testing::write_text(resources / "templates" / "index.html", page);
}

TEST(WindowStreaming, TheNoteAppearsPieceByPieceInTheWebView) {
    testing::TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    prepare_data_dir();
    init_model_state();
    fs::create_directories(MODEL_DIR);
    write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
    ASSERT_NE(get_llm(), nullptr);
    set_generation_token_limit(160);

    testing::XSession x;
    testing::TempDir resources;
    lay_out_resources(resources.path());
    if (HasFatalFailure()) return;

    std::mutex lock;  // guards the three values below
    std::condition_variable changed;
    std::shared_ptr<testing::PacedEvents> stream;  // the note being written
    enum class Picture { NotAsked, Asked, Taken } picture = Picture::NotAsked;
    std::optional<Json> report;
    bool stream_ended_at_picture = true;

    App app((resources.path() / "templates").string(), (resources.path() / "static").string());
    app.route("GET", "/health", health);
    app.route("POST", "/generate", [&](const Request& request) {
        Reply reply = generate(request);
        if (reply.events) {
            auto paced = std::make_shared<testing::PacedEvents>(reply.events, 60ms);
            std::lock_guard hold(lock);
            reply.events = stream = paced;
        }
        return reply;
    });
    // Answered once the picture is taken, while the note goes on.
    app.route("POST", "/midstream", [&](const Request&) {
        std::unique_lock hold(lock);
        if (picture == Picture::NotAsked) picture = Picture::Asked;
        changed.notify_all();
        changed.wait_for(hold, 30s, [&] { return picture == Picture::Taken; });
        return json_reply(Json::object());
    });
    app.route("POST", "/report", [&](const Request& request) {
        std::lock_guard hold(lock);
        report = read_body(request);
        changed.notify_all();
        return json_reply(Json::object());
    });
    const int port = app.start_in_background();

    const fs::path shot = fs::path(QUILLMERE_BUILD_DIR) / "window-test" / "streaming-mid-stream.png";
    std::thread helper([&] {
        const auto window = testing::wait_for_window("Quillmere streaming check", 30s);
        std::unique_lock hold(lock);
        changed.wait_for(hold, 120s, [&] { return picture == Picture::Asked || report.has_value(); });
        if (window && picture == Picture::Asked) {
            hold.unlock();
            testing::save_window_picture(*window, shot, 10s);
            hold.lock();
            stream_ended_at_picture = !stream || stream->ended;
            picture = Picture::Taken;
            changed.notify_all();
        }
        changed.wait_for(hold, 180s, [&] { return report.has_value(); });
        hold.unlock();
        if (window) testing::close_window(*window);
    });
    EXPECT_NO_THROW(run_window({"Quillmere streaming check", "http://127.0.0.1:" + std::to_string(port), 1440, 920,
                                1100, 700}));
    helper.join();
    app.stop();
    set_generation_token_limit(2048);

    std::lock_guard hold(lock);
    ASSERT_TRUE(report.has_value()) << "the probe never reported";
    ASSERT_FALSE(report->contains("failure")) << report->dump();
    // A number from the report, or -1 where it has none.
    const auto number = [&](const char* part, const char* key) {
        const Json& object = (*report)[part];
        if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return -1;
        return object[key].get<int>();
    };
    std::printf("web view: first visible text %d ms after Generate; finished note at %d ms; %d visible updates "
                "of the note pane (%d before the done event)\n",
                number("summary", "firstVisibleMs"), number("summary", "finishedMs"),
                number("summary", "visibleUpdates"), number("summary", "updatesBeforeDone"));
    EXPECT_GE(number("summary", "updatesBeforeDone"), 5) << report->dump();
    EXPECT_GE(number("summary", "firstVisibleMs"), 0) << report->dump();
    EXPECT_LT(number("summary", "firstVisibleMs"), number("summary", "finishedMs") / 2) << report->dump();
    // The picture shows text while the note was still being written.
    EXPECT_GT(number("midStream", "shown"), 0) << report->dump();
    const Json& mid_stream = (*report)["midStream"];
    EXPECT_TRUE(mid_stream.is_object() && mid_stream.value("streamingAfterPicture", false)) << report->dump();
    EXPECT_EQ(picture, Picture::Taken);
    EXPECT_FALSE(stream_ended_at_picture) << "the note had ended when the picture was taken";
    EXPECT_TRUE(fs::exists(shot)) << shot;
}

}  // namespace
}  // namespace quillmere
