// GET /download-model through the HTTP service in-process, with the program's
// route table and MODEL_DL_URL pointed at a local origin: the events on the wire
// as a browser receives them, the real load of a tiny GGUF file, a client that
// closes the connection in the middle of the body, HEAD, and a model directory
// that cannot be created.
#include "host/log.h"
#include "host/routes.h"
#include "model/model_download.h"
#include "model/model_manager.h"
#include "origin.h"
#include "support/program.h"
#include "support/tiny_gguf.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::MIB;
using testing::TempDir;

// The service runs in the background inside the test process, so a test can still change
// MODEL_DL_URL or MODEL_DIR after SetUp, as long as it does so before the request that reads them.
// Members are destroyed in reverse order, so the origin ends its replies and joins its thread
// before the temporary home goes.
class DownloadRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // HOME is replaced before any program code runs, so whatever is derived from it lands in
        // the temporary directory.
        setenv("HOME", home.path().c_str(), 1);
        prepare_data_dir();
        init_model_state();
        app = std::make_unique<App>((home.path() / "templates").string(), (home.path() / "static").string());
        register_routes(*app);
        port = app->start_in_background();
    }
    void TearDown() override {
        // The service goes before the factory is put back, so no request can meet a factory that
        // changes under it.
        app.reset();
        set_instance_factory(nullptr);
    }

    // A client that sends what a browser's fetch sends.
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(30, 0);
        c.set_default_headers(testing::browser_headers(port));
        return c;
    }
    std::string status() {
        auto res = client().Get("/health");
        // A request that fails outright gives "no answer" and a reply without a status gives an
        // empty string, so a failed comparison shows which of the two happened.
        return res ? Json::parse(res->body).value("status", "") : "no answer";
    }
    // The bodies made by Origin::serve have a GGUF header but pattern bytes for weights, so tests
    // that only follow the stream put an empty instance in place of the real load.
    void use_fake_instances() {
        set_instance_factory([](const std::string&, Layers) { return std::make_shared<ModelInstance>(); });
    }

    TempDir home;
    testing::Origin origin;
    std::unique_ptr<App> app;
    int port = 0;
};

TEST_F(DownloadRouteTest, TheEventsOnTheWire) {
    use_fake_instances();
    origin.serve("/model", {.size = 3000000});
    origin.start();
    MODEL_DL_URL = origin.url("/model");
    auto res = client().Get("/download-model");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/event-stream; charset=utf-8");
    EXPECT_EQ(res->body,
              "data: {\"stage\": \"download\", \"pct\": 0, \"msg\": \"Connecting to download server\\u2026\"}\n\n"
              "data: {\"stage\": \"download\", \"pct\": 35.0, \"msg\": \"1 MB of 3 MB\"}\n\n"
              "data: {\"stage\": \"download\", \"pct\": 69.9, \"msg\": \"2 MB of 3 MB\"}\n\n"
              "data: {\"stage\": \"download\", \"pct\": 100.0, \"msg\": \"3 MB of 3 MB\"}\n\n"
              "data: {\"stage\": \"load\", \"pct\": 100, \"msg\": \"Loading model into memory \\u2014 this may take a "
              "minute\\u2026\"}\n\n"
              "data: {\"done\": true, \"msg\": \"AI model ready!\"}\n\n");
    EXPECT_EQ(status(), "ready");
}

TEST_F(DownloadRouteTest, ABrowserGetsEachEventAsItIsProduced) {
    use_fake_instances();
    // The body stops after two pieces until released: what arrives before that
    // was sent while the stream was still being produced.
    origin.serve("/model", {.size = 4 * MIB, .stall_after = 2 * MIB});
    origin.start();
    MODEL_DL_URL = origin.url("/model");
    const std::string request = "GET /download-model HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" +
                                testing::browser_header_lines(port) + "\r\n";
    // A plain socket shows the bytes as they arrive, headers included, while the reply is still
    // open.
    const int stream = testing::send_raw_text(port, request);
    ASSERT_GE(stream, 0);
    std::string received;
    char buffer[4096];
    // One recv may end in the middle of an event or bring several, so the search runs over all the
    // text so far. A closed connection or a time-out gives 0 or less and ends the test with what
    // had arrived.
    while (received.find("2 MB of 4 MB") == std::string::npos) {
        const ssize_t n = recv(stream, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0) << received;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_NE(received.find("HTTP/1.1 200 OK"), std::string::npos) << received;
    // A compressed reply could hold small events back in the compressor, and the text searches
    // here would not find them.
    EXPECT_EQ(received.find("Content-Encoding"), std::string::npos) << received;
    EXPECT_NE(received.find("Connecting to download server"), std::string::npos) << received;
    EXPECT_EQ(received.find("\"done\""), std::string::npos) << received;
    origin.release();  // the origin then ends its reply short: the stream ends with its error
    while (received.find("\"error\"") == std::string::npos) {
        const ssize_t n = recv(stream, buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0) << received;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    close(stream);
}

TEST_F(DownloadRouteTest, ATinyGgufIsDownloadedAndLoadedForReal) {
    const auto source = home.path() / "tiny.gguf";
    TinyGgufOptions options;
    options.path = source;
    write_tiny_gguf(options);
    const std::string bytes = testing::read_text(source);
    // The handler refers to the local string, which works because the one request for this path is
    // made and finished inside this test.
    origin.server.Get("/tiny.gguf", [&bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "application/octet-stream");
    });
    origin.start();
    MODEL_DL_URL = origin.url("/tiny.gguf");
    EXPECT_EQ(status(), "needs_download");

    auto res = client().Get("/download-model");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.rfind("data: {\"stage\": \"download\", \"pct\": 0, ", 0), 0u) << res->body;
    // A file of less than half a MiB rounds to 0 MB on both sides, yet its single progress event
    // still reports 100.0.
    EXPECT_NE(res->body.find("\"pct\": 100.0, \"msg\": \"0 MB of 0 MB\"}"), std::string::npos) << res->body;
    const std::string last = "data: {\"done\": true, \"msg\": \"AI model ready!\"}\n\n";
    ASSERT_GE(res->body.size(), last.size());
    EXPECT_EQ(res->body.substr(res->body.size() - last.size()), last) << res->body;
    EXPECT_EQ(testing::read_text(MODEL_PATH), bytes);
    EXPECT_FALSE(std::filesystem::exists(MODEL_PATH + ".download"));
    EXPECT_EQ(status(), "ready");
    // No factory was installed in this test, so the instance comes from the program's own loader.
    ASSERT_NE(get_llm(), nullptr);
    EXPECT_NE(get_llm()->context, nullptr);
}

TEST_F(DownloadRouteTest, AClientThatClosesTheConnectionStopsTheDownload) {
    use_fake_instances();
    const std::uint64_t total = 96 * MIB;
    origin.serve("/model", {.size = total});
    origin.start();
    MODEL_DL_URL = origin.url("/model");

    std::string received;
    auto res = client().Get("/download-model", [&](const char* data, std::size_t length) {
        received.append(data, length);
        // Close after the connecting event and two progress events.
        std::size_t events = 0;
        // Events can be split between calls, so the separators are counted afresh over everything
        // received. The third one completes the "2 MB" event, and returning false then makes the
        // client cancel and close.
        for (std::size_t at = received.find("\n\n"); at != std::string::npos; at = received.find("\n\n", at + 2)) ++events;
        return events < 3;
    });
    EXPECT_FALSE(res);  // the client cancelled
    EXPECT_NE(received.find("\"msg\": \"2 MB of 96 MB\""), std::string::npos) << received;

    // The service stops the producer, which closes the connection to the origin.
    ASSERT_TRUE(origin.wait_for_broken_reply(15s));
    // More than the 2 MiB reported may have left the origin, because socket buffers fill ahead of
    // the reader. Half of the total, 48 MiB, leaves room for that and still rules out a transfer
    // that ran on.
    EXPECT_LT(origin.sent.load(), total / 2);
    const std::string temp = MODEL_PATH + ".download";
    for (int i = 0; i < 100 && !std::filesystem::exists(temp); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(std::filesystem::exists(temp));
    const auto kept = std::filesystem::file_size(temp);
    // The size has a range here because the producer may fetch further pieces before the service
    // notices that the client has gone. The stream test, which asks for each event itself, can
    // expect exactly 2 MiB.
    EXPECT_GE(kept, 2 * MIB);
    EXPECT_LT(kept, total);
    EXPECT_FALSE(std::filesystem::exists(MODEL_PATH));
    EXPECT_EQ(status(), "needs_download");
}

TEST_F(DownloadRouteTest, HeadChangesNothing) {
    auto c = client();
    // A GET on either of these paths starts work, so HEAD has to be refused and not answered by
    // running the GET handler. The harmless /health still answers HEAD with 200.
    for (const char* path : {"/download-model", "/reload-model"}) {
        auto res = c.Head(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 405) << path;
        EXPECT_EQ(res->get_header_value("Allow"), "GET") << path;
    }
    auto res = c.Head("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    std::this_thread::sleep_for(200ms);  // a reload would have started its preload by now
    // Starting a download stream creates the model directory and a reload leaves its line in the
    // log, so the absence of both shows that neither handler ran.
    EXPECT_FALSE(std::filesystem::exists(MODEL_DIR));
    EXPECT_EQ(testing::read_text(log_path()).find("No model file on disk"), std::string::npos);
}

TEST_F(DownloadRouteTest, AModelDirectoryThatCannotBeCreatedGetsTheServicesFailurePage) {
    // A regular file cannot have a directory below it, so creating this path fails whatever the
    // user's permissions are.
    testing::write_text(home.path() / "a-file", "");
    MODEL_DIR = (home.path() / "a-file" / "models").string();
    auto res = client().Get("/download-model");
    ASSERT_TRUE(res);
    // The directory is created before the stream begins, so the status line is still open and the
    // failure can be a plain 500 page with no event in it.
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(res->body.find("data: "), std::string::npos);
}

}  // namespace
}  // namespace quillmere
