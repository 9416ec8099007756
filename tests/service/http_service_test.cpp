// The HTTP service in-process, with routes of the test's own on a port the
// test chooses: routing, the service's pages, static files, bodies, replies,
// event streams and the refusal of requests from other sites.
#include "service/http.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;
using testing::write_text;

// Counts its events and whether it was told to stop; sleeps `pause` before each.
struct CountingProducer : EventProducer {
    std::chrono::milliseconds pause{0};
    int limit = -1;  // -1: endless
    std::atomic<int> produced{0};
    std::atomic<int> asked_after_stop{0};
    std::atomic<bool> stopped{false};

    std::optional<Json> next() override {
        if (stopped) ++asked_after_stop;
        if (limit >= 0 && produced >= limit) return std::nullopt;
        std::this_thread::sleep_for(pause);
        Json event = Json::object();
        event["token"] = "piece " + std::to_string(produced++) + "\n";
        return event;
    }
    void stop() override { stopped = true; }
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "templates");
        std::filesystem::create_directories(dir.path() / "static" / "css");
        std::filesystem::create_directories(dir.path() / "outside");
        write_text(dir.path() / "templates" / "index.html", "<!doctype html><title>Q</title>\u2014");
        write_text(dir.path() / "static" / "app.js", "export const x = 1;\n");
        write_text(dir.path() / "static" / "css" / "app.css", "body{}\n");
        write_text(dir.path() / "outside" / "secret.txt", "secret\n");
        app = std::make_unique<App>((dir.path() / "templates").string(), (dir.path() / "static").string());
        app->route("GET", "/health", [](const Request&) { return json_reply(Json{{"z", 1}, {"a", "\u2014"}}); });
        app->route("POST", "/echo", [](const Request& request) {
            Json out = Json::object();
            out["body"] = read_body(request);
            return json_reply(out);
        });
        app->route("GET", "/echo", [](const Request&) { return json_reply(Json::object()); });
        app->route("POST", "/fail", [](const Request&) -> Reply { throw std::runtime_error("internal detail /etc/x"); });
        app->route("GET", "/stream", [this](const Request&) { return event_stream_reply(producer); });
        port = app->start_in_background();
    }

    httplib::Client client() const {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(10, 0);
        return c;
    }

    TempDir dir;
    std::unique_ptr<App> app;
    std::shared_ptr<CountingProducer> producer = std::make_shared<CountingProducer>();
    int port = 0;
};

TEST_F(ServiceTest, RoutesByExactPathAndMethod) {
    auto c = client();
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* allow;
    };
    const Case cases[] = {
        {"GET", "/health", 200, ""},       {"GET", "/health/", 404, ""},    {"GET", "/nothing", 404, ""},
        {"POST", "/health", 405, "GET"},   {"DELETE", "/echo", 405, "POST, GET"},
        {"POST", "/", 405, "GET"},         {"POST", "/static/app.js", 405, "GET"},
    };
    for (const Case& k : cases) {
        httplib::Request request;
        request.method = k.method;
        request.path = k.path;
        if (std::string(k.method) != "GET") request.body = "{}";
        auto res = c.send(request);
        ASSERT_TRUE(res) << k.method << " " << k.path;
        EXPECT_EQ(res->status, k.status) << k.method << " " << k.path;
        EXPECT_EQ(res->get_header_value("Allow"), k.allow) << k.method << " " << k.path;
        if (k.status != 200) {
            EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
            EXPECT_NE(res->body.find(std::to_string(k.status)), std::string::npos);
        }
    }
}

TEST_F(ServiceTest, JsonRepliesAreCompactSortedAsciiWithALineFeed) {
    auto res = client().Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(res->body, "{\"a\":\"\\u2014\",\"z\":1}\n");
}

TEST_F(ServiceTest, ServesThePageAndStaticFilesWithTheirHeaders) {
    auto c = client();
    auto page = c.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(page->body, "<!doctype html><title>Q</title>\u2014");
    EXPECT_EQ(page->get_header_value("Content-Security-Policy"), "default-src 'self'; frame-ancestors 'none'");
    EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");

    auto js = c.Get("/static/app.js");
    ASSERT_TRUE(js);
    EXPECT_EQ(js->status, 200);
    EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(js->body, "export const x = 1;\n");
    auto css = c.Get("/static/css/app.css");
    ASSERT_TRUE(css);
    EXPECT_EQ(css->get_header_value("Content-Type"), "text/css; charset=utf-8");
    EXPECT_EQ(css->get_header_value("X-Content-Type-Options"), "nosniff");
}

TEST_F(ServiceTest, StaticFilesNeverLeaveTheStaticFolder) {
    auto c = client();
    const char* paths[] = {
        "/static/../outside/secret.txt",      "/static/%2e%2e/outside/secret.txt",
        "/static/css/../../outside/secret.txt", "/static/%2E%2E%2Foutside%2Fsecret.txt",
        "/static//etc/passwd",                "/static/%2Fetc%2Fpasswd",
        "/static/css",                        "/static/css/",
        "/static/",                           "/static/missing.js",
        "/static/app.js%00.png",
    };
    for (const char* path : paths) {
        auto res = c.Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
    // "." and ".." that stay inside are resolved, not refused.
    auto inside = c.Get("/static/css/./../app.js");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->status, 200);
}

TEST_F(ServiceTest, MissingTemplateIsTheGenericFailurePage) {
    std::filesystem::remove(dir.path() / "templates" / "index.html");
    auto res = client().Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(res->body.find("index.html"), std::string::npos);
}

TEST_F(ServiceTest, BodiesAreReadAsJsonWhateverTheirContentType) {
    auto c = client();
    struct Case {
        const char* name;
        std::string body;
        const char* content_type;
        int status;
        std::string reply;
    };
    const Case cases[] = {
        {"text/plain", R"({"b":2,"a":1,"b":3})", "text/plain", 200, "{\"body\":{\"a\":1,\"b\":3}}\n"},
        {"no type", "null", "", 200, "{\"body\":null}\n"},
        {"form type", "[1, \"x\"]", "application/x-www-form-urlencoded", 200, "{\"body\":[1,\"x\"]}\n"},
        {"zero length", "", "application/json", 400, ""},
        {"not JSON", "{notes: secret}", "application/json", 400, ""},
    };
    for (const Case& k : cases) {
        httplib::Request request;
        request.method = "POST";
        request.path = "/echo";
        request.body = k.body;
        if (*k.content_type) request.set_header("Content-Type", k.content_type);
        request.set_header("Content-Length", std::to_string(k.body.size()));
        auto res = c.send(request);
        ASSERT_TRUE(res) << k.name;
        EXPECT_EQ(res->status, k.status) << k.name;
        if (k.status == 200) {
            EXPECT_EQ(res->body, k.reply) << k.name;
        } else {
            EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8") << k.name;
            EXPECT_EQ(res->body.find("secret"), std::string::npos) << k.name;
        }
    }
}

TEST_F(ServiceTest, AFailureInAHandlerIsTheGenericPageWithoutDetails) {
    ::testing::internal::CaptureStderr();
    auto res = client().Post("/fail", "{}", "application/json");
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(res->body.find("internal detail"), std::string::npos);
    EXPECT_NE(reported.find("internal detail /etc/x"), std::string::npos);
    EXPECT_NE(reported.find("Stack trace"), std::string::npos);
}

TEST_F(ServiceTest, RefusesRequestsThatAnotherSiteCouldHaveSent) {
    const std::string p = std::to_string(port);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string path;
        int status;
    };
    const Case cases[] = {
        {"plain client", {}, "/health", 200},
        {"localhost host", {{"Host", "localhost:" + p}}, "/health", 200},
        {"foreign host (DNS rebinding)", {{"Host", "evil.example:" + p}}, "/health", 403},
        {"host without port", {{"Host", "127.0.0.1"}}, "/health", 403},
        {"same origin", {{"Origin", "http://127.0.0.1:" + p}}, "/health", 200},
        {"same origin by name", {{"Origin", "http://localhost:" + p}}, "/health", 200},
        {"foreign origin", {{"Origin", "http://evil.example"}}, "/health", 403},
        {"null origin", {{"Origin", "null"}}, "/health", 403},
        {"same-origin fetch", {{"Sec-Fetch-Site", "same-origin"}}, "/health", 200},
        {"cross-site fetch", {{"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "cors"}}, "/health", 403},
        {"same-site fetch", {{"Sec-Fetch-Site", "same-site"}, {"Sec-Fetch-Mode", "no-cors"}}, "/health", 403},
        {"cross-site navigation to the page", {{"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "navigate"}}, "/", 200},
        {"cross-site navigation elsewhere", {{"Sec-Fetch-Site", "cross-site"}, {"Sec-Fetch-Mode", "navigate"}}, "/health", 403},
        {"refusal before routing", {{"Origin", "http://evil.example"}}, "/nothing", 403},
    };
    auto c = client();
    for (const Case& k : cases) {
        httplib::Headers headers;
        for (const auto& [name, value] : k.headers) headers.emplace(name, value);
        auto res = c.Get(k.path.c_str(), headers);
        ASSERT_TRUE(res) << k.name;
        EXPECT_EQ(res->status, k.status) << k.name;
        EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin")) << k.name;
    }
}

TEST_F(ServiceTest, EventStreamsAreFramedOneEventPerChunk) {
    producer->limit = 3;
    std::vector<std::string> chunks;
    auto res = client().Get("/stream", [&](const char* data, size_t length) {
        chunks.emplace_back(data, length);
        return true;
    });
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/event-stream; charset=utf-8");
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-cache");
    EXPECT_EQ(res->get_header_value("X-Accel-Buffering"), "no");
    EXPECT_EQ(res->get_header_value("Transfer-Encoding"), "chunked");
    EXPECT_FALSE(res->has_header("Content-Length"));
    std::string joined;
    for (const auto& chunk : chunks) joined += chunk;
    EXPECT_EQ(joined,
              "data: {\"token\": \"piece 0\\n\"}\n\n"
              "data: {\"token\": \"piece 1\\n\"}\n\n"
              "data: {\"token\": \"piece 2\\n\"}\n\n");
    EXPECT_FALSE(producer->stopped);
}

TEST_F(ServiceTest, AClientThatGoesAwayStopsTheProducerAndTheServiceGoesOn) {
    producer->pause = 20ms;
    const int fd = testing::send_raw_request(port, "GET", "/stream");
    ASSERT_GE(fd, 0);
    char buffer[4096];
    ASSERT_GT(recv(fd, buffer, sizeof buffer, 0), 0);  // headers and the first event
    close(fd);
    for (int i = 0; i < 200 && !producer->stopped; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(producer->stopped);
    const int produced_at_stop = producer->produced;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(producer->produced, produced_at_stop);
    EXPECT_EQ(producer->asked_after_stop, 0);
    auto res = client().Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

// Works without producing, as a model does while its text stays hidden, until
// the client is gone or `patience` has passed.
struct QuietProducer : EventProducer {
    std::chrono::milliseconds patience{5000};
    std::atomic<bool> saw_client_gone{false};
    std::atomic<bool> done{false};

    std::optional<Json> next() override {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            if (client_gone()) {
                saw_client_gone = true;
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        done = true;
        return std::nullopt;
    }
};

TEST_F(ServiceTest, AProducerCanTellThatItsClientHasGoneBeforeItsFirstEvent) {
    auto quiet = std::make_shared<QuietProducer>();
    app->route("GET", "/quiet", [quiet](const Request&) { return event_stream_reply(quiet); });

    // A client that stays: nothing says it has gone.
    quiet->patience = 300ms;
    const int staying = testing::send_raw_request(port, "GET", "/quiet");
    ASSERT_GE(staying, 0);
    for (int i = 0; i < 500 && !quiet->done; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(quiet->done);
    EXPECT_FALSE(quiet->saw_client_gone);
    close(staying);

    // A client that leaves while the producer works on its first event.
    quiet->done = false;
    quiet->patience = 10s;
    const int leaving = testing::send_raw_request(port, "GET", "/quiet");
    ASSERT_GE(leaving, 0);
    std::this_thread::sleep_for(100ms);
    close(leaving);
    for (int i = 0; i < 500 && !quiet->done; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(quiet->done);
    EXPECT_TRUE(quiet->saw_client_gone);
}

TEST_F(ServiceTest, ASlowStreamDoesNotDelayOtherRequests) {
    producer->pause = 300ms;
    producer->limit = 10;
    std::thread slow([&] { client().Get("/stream"); });
    std::this_thread::sleep_for(50ms);
    for (int i = 0; i < 5; ++i) {
        auto res = client().Get("/health");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    EXPECT_LT(producer->produced, 10);  // the stream was still running meanwhile
    slow.join();
}

}  // namespace
}  // namespace quillmere
