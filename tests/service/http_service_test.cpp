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
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;
using testing::write_text;

// Counts its events and whether it was told to stop; sleeps `pause` before each.
struct CountingProducer : EventProducer {
    // Plain fields such as this one and `limit` are read on the service's side while a stream
    // runs, so a test sets them before it sends the request.
    std::chrono::milliseconds pause{0};
    int limit = -1;  // -1: endless
    // Atomic because `next()` counts on the service's side while the test polls from its own
    // thread. The count doubles as the number in the next token.
    std::atomic<int> produced{0};
    std::atomic<int> asked_after_stop{0};
    std::atomic<bool> stopped{false};

    // An empty optional ends the stream. The limit is checked before the sleep, so the call that
    // ends a stream returns at once: with `limit` 3, three calls give pieces 0 to 2 and the fourth
    // gives nothing.
    std::optional<Json> next() override {
        // Counted before the limit check, so a call that comes after `stop()` is noticed even when
        // it would have produced nothing.
        if (stopped) ++asked_after_stop;
        if (limit >= 0 && produced >= limit) return std::nullopt;
        std::this_thread::sleep_for(pause);
        Json event = Json::object();
        // The token ends in a line feed on purpose for the framing tests: unless JSON escapes it,
        // it would break the `data:` line in two. The post-increment makes the first token "piece
        // 0".
        event["token"] = "piece " + std::to_string(produced++) + "\n";
        return event;
    }
    void stop() override { stopped = true; }
};

// Sends `text` as it stands; the socket, or -1. Replies are waited for at most
// two seconds at a time.
int send_raw(int port, const std::string& text) {
    const int fd = testing::send_raw_text(port, text);
    timeval patience{2, 0};
    // The timeout holds for each `recv`, not for the whole reply, so a stream that keeps sending
    // can be read for longer than two seconds.
    if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return fd;
}

// Reads until the server closes the connection, a read fails or times out, or
// `enough` says so. `closed` tells whether the server ended the connection.
std::string read_reply(int fd, bool* closed = nullptr, const std::function<bool(const std::string&)>& enough = {}) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            // Zero bytes is an orderly close and ECONNRESET an abrupt one; both count as ended by
            // the server. A timeout also gives -1, but with another errno, and so leaves `closed`
            // false.
            if (closed) *closed = n == 0 || errno == ECONNRESET;
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // `enough` sees everything read so far, not just the last piece, because TCP may split a
        // header or an event over several reads.
        if (enough && enough(text)) {
            if (closed) *closed = false;
            return text;
        }
    }
}

// Gives each test a service of its own, on its own port and temporary folder. Tests steer the
// `/stream` route through `producer` and read `changes` to learn whether a handler ran.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "templates");
        std::filesystem::create_directories(dir.path() / "static" / "css");
        std::filesystem::create_directories(dir.path() / "outside");
        // The page ends in a character outside ASCII, so a comparison of the whole body also shows
        // whether its UTF-8 bytes arrive unchanged.
        write_text(dir.path() / "templates" / "index.html", "<!doctype html><title>Q</title>\u2014");
        write_text(dir.path() / "static" / "app.js", "export const x = 1;\n");
        write_text(dir.path() / "static" / "css" / "app.css", "body{}\n");
        // A real file beside the static folder: a path that climbed out with
        // `../outside/secret.txt` would find it, so a 404 for such a path means the climb was
        // refused and not merely that nothing was there.
        write_text(dir.path() / "outside" / "secret.txt", "secret\n");
        app = std::make_unique<App>((dir.path() / "templates").string(), (dir.path() / "static").string());
        // The keys are given out of order and one value is not ASCII, so the reply shows both the
        // sorting and the escaping.
        app->route("GET", "/health", [](const Request&) { return json_reply(Json{{"z", 1}, {"a", "\u2014"}}); });
        app->route("POST", "/echo", [](const Request& request) {
            Json out = Json::object();
            out["body"] = read_body(request);
            return json_reply(out);
        });
        // Registered after the POST route of the same path. The routing test expects `Allow: POST,
        // GET`, in this order.
        app->route("GET", "/echo", [](const Request&) { return json_reply(Json::object()); });
        // The message carries a recognisable text, which must turn up in the error output and must
        // not turn up in the reply.
        app->route("POST", "/fail", [](const Request&) -> Reply { throw std::runtime_error("internal detail /etc/x"); });
        // Every request to `/stream` shares the one producer, so its count runs on from one stream
        // to the next unless a test resets it.
        app->route("GET", "/stream", [this](const Request&) { return event_stream_reply(producer); });
        // Counts the raw bytes without parsing them, which keeps the tests of body limits apart
        // from the JSON rules.
        app->route("POST", "/size", [](const Request& request) {
            return json_reply(Json{{"bytes", request.body.size()}});
        });
        // Declared as changing state although it is a GET, which is what the HEAD test relies on;
        // `changes` shows whether the handler ran.
        app->route("GET", "/change", [this](const Request&) {
            ++changes;
            return json_reply(Json::object());
        }, Effect::ChangesState);
        // Comes last, once the files and the common routes are in place. The port it returns goes
        // into each Host header and client, so nothing can be sent before this.
        port = app->start_in_background();
    }

    // A client that sends what a browser's fetch sends.
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", port);
        // Ten seconds leaves room for the slowest stream read through this client, ten events 300
        // ms apart, or three seconds in all.
        c.set_read_timeout(10, 0);
        c.set_default_headers(testing::browser_headers(port));
        return c;
    }

    // Members are destroyed in reverse order, so this folder object outlives the `app` that was
    // given its paths.
    TempDir dir;
    std::unique_ptr<App> app;
    std::shared_ptr<CountingProducer> producer = std::make_shared<CountingProducer>();
    std::atomic<int> changes{0};
    int port = 0;

    std::string head(const std::string& method, const std::string& path) const {
        return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
    }
};

TEST_F(ServiceTest, RoutesByExactPathAndMethod) {
    auto c = client();
    struct Case {
        const char* method;
        const char* path;
        int status;
        const char* allow;
    };
    // A path that differs by a trailing slash is another path and gets 404; a known path with the
    // wrong method gets 405 and the methods it has. The page and the static files follow the same
    // rule although the test registers no route for them.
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
        // A missing header reads as an empty string here, so the rows with "" also check that 200
        // and 404 replies carry no Allow.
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
    // Unlike a JSON reply, the page keeps its dash as raw UTF-8, which is why its content type has
    // to name the charset.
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
    // The climbs come plain, with encoded dots, and with encoded slashes too. In
    // `/static//etc/passwd` what follows the prefix is itself an absolute path, and joining that
    // to a folder with std::filesystem would drop the folder. Folders and missing files get the
    // same 404. The `%00` row names an existing file up to the NUL, where a C string would end.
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
        // The word stands in the file and also in several of the paths, so this catches an error
        // page that repeats the requested path as well as one that leaks the content.
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
    }
    // "." and ".." that stay inside are resolved, not refused.
    auto inside = c.Get("/static/css/./../app.js");
    // The path climbs from `css` back to `static` and ends at `app.js`, which exists, so
    // normalising it must lead to a 200.
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->status, 200);
}

TEST_F(ServiceTest, MissingTemplateIsTheGenericFailurePage) {
    // The template disappears after the service has started, and a failure is still expected: the
    // page must not come from a copy taken at startup.
    std::filesystem::remove(dir.path() / "templates" / "index.html");
    auto res = client().Get("/");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    // The reply may not name the file that was missing.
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
    // With a repeated key the last value wins, so `b` goes from 2 to 3. In the NUL row the
    // explicit length 19 carries the string past the terminator: 14 bytes of valid JSON, the NUL
    // and four bytes more. A parser that stopped at the NUL would accept it, and 400 is expected.
    const Case cases[] = {
        {"text/plain", R"({"b":2,"a":1,"b":3})", "text/plain", 200, "{\"body\":{\"a\":1,\"b\":3}}\n"},
        {"no type", "null", "", 200, "{\"body\":null}\n"},
        {"form type", "[1, \"x\"]", "application/x-www-form-urlencoded", 200, "{\"body\":[1,\"x\"]}\n"},
        {"zero length", "", "application/json", 400, ""},
        {"not JSON", "{notes: secret}", "application/json", 400, ""},
        {"bytes after a NUL", std::string("{\"notes\": \"x\"}\0{secret", 19), "application/json", 400, ""},
    };
    for (const Case& k : cases) {
        httplib::Request request;
        request.method = "POST";
        request.path = "/echo";
        request.body = k.body;
        // An empty type means that the test sets no Content-Type of its own.
        if (*k.content_type) request.set_header("Content-Type", k.content_type);
        // Stating the length matters for the empty body: with a length of 0 it counts as a body
        // that is not JSON and gets 400, whereas a POST that states no length at all gets 411.
        request.set_header("Content-Length", std::to_string(k.body.size()));
        auto res = c.send(request);
        ASSERT_TRUE(res) << k.name;
        EXPECT_EQ(res->status, k.status) << k.name;
        if (k.status == 200) {
            EXPECT_EQ(res->body, k.reply) << k.name;
        } else {
            EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8") << k.name;
            // The error page must not quote the body it could not read.
            EXPECT_EQ(res->body.find("secret"), std::string::npos) << k.name;
        }
    }
}

TEST_F(ServiceTest, AFailureInAHandlerIsTheGenericPageWithoutDetails) {
    ::testing::internal::CaptureStderr();
    auto res = client().Post("/fail", "{}", "application/json");
    // Ends the capture before the first assertion, so a failed ASSERT, which leaves the test at
    // once, cannot leave stderr redirected. The capture sees the handler's report because the
    // service runs in this same process.
    const std::string reported = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    EXPECT_EQ(res->body.find("internal detail"), std::string::npos);
    // The detail withheld from the client must still reach whoever runs the service, along with a
    // stack trace.
    EXPECT_NE(reported.find("internal detail /etc/x"), std::string::npos);
    EXPECT_NE(reported.find("Stack trace"), std::string::npos);
}

TEST_F(ServiceTest, RefusesRequestsThatAnotherSiteCouldHaveSent) {
    const std::string p = std::to_string(port);
    struct Case {
        const char* name;
        // A list of pairs and not a map, because some rows send the same header twice.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string path;
        int status;
    };
    // Host must name the loopback address or localhost with the right port, and Origin, if sent,
    // must match in the same way. A cross-site fetch is refused, except a navigation to `/`, so
    // that links to the page work. Fetch header values count in any capitals. A header given twice
    // is refused even if both values are good. The row for `/nothing` expects 403 and not 404,
    // which shows that the check comes before routing.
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
        {"cross-site in capitals", {{"Sec-Fetch-Site", "Cross-Site"}, {"Sec-Fetch-Mode", "cors"}}, "/health", 403},
        {"same-site in capitals", {{"Sec-Fetch-Site", "SAME-SITE"}, {"Sec-Fetch-Mode", "no-cors"}}, "/health", 403},
        {"cross-site navigation in capitals", {{"Sec-Fetch-Site", "CROSS-SITE"}, {"Sec-Fetch-Mode", "Navigate"}}, "/", 200},
        {"host twice", {{"Host", "127.0.0.1:" + p}, {"Host", "127.0.0.1:" + p}}, "/health", 403},
        {"host twice, the second foreign", {{"Host", "127.0.0.1:" + p}, {"Host", "evil.example"}}, "/health", 403},
        {"origin twice", {{"Origin", "http://127.0.0.1:" + p}, {"Origin", "http://127.0.0.1:" + p}}, "/health", 403},
        {"fetch site twice", {{"Sec-Fetch-Site", "same-origin"}, {"Sec-Fetch-Site", "cross-site"}}, "/health", 403},
    };
    auto c = client();
    for (const Case& k : cases) {
        httplib::Headers headers;
        // httplib keeps headers in a multimap, so `emplace` adds a second Host or Origin beside
        // the first instead of dropping it.
        for (const auto& [name, value] : k.headers) headers.emplace(name, value);
        auto res = c.Get(k.path.c_str(), headers);
        ASSERT_TRUE(res) << k.name;
        EXPECT_EQ(res->status, k.status) << k.name;
        // Checked for accepted requests too: without this header a browser does not let a script
        // of another origin read the reply.
        EXPECT_FALSE(res->has_header("Access-Control-Allow-Origin")) << k.name;
    }
}

TEST_F(ServiceTest, EventStreamsAreFramedOneEventPerChunk) {
    // The endless default would keep the read below from finishing.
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
    // A browser cancels a reply on a connection it may not keep by closing it at once.
    EXPECT_EQ(res->get_header_value("Connection"), "close");
    EXPECT_EQ(res->get_header_value("Transfer-Encoding"), "chunked");
    // HTTP does not allow a length beside chunked encoding, and the length of a stream is not
    // known when its headers go out.
    EXPECT_FALSE(res->has_header("Content-Length"));
    std::string joined;
    for (const auto& chunk : chunks) joined += chunk;
    // The token's line feed arrives as the two characters \n, so the only blank line is the one
    // that ends each event. Events have a space after the colon, unlike the compact JSON replies.
    EXPECT_EQ(joined,
              "data: {\"token\": \"piece 0\\n\"}\n\n"
              "data: {\"token\": \"piece 1\\n\"}\n\n"
              "data: {\"token\": \"piece 2\\n\"}\n\n");
    // A producer that ran out by itself is not told to stop; `stop()` is for streams cut short.
    EXPECT_FALSE(producer->stopped);
}

TEST_F(ServiceTest, AClientThatGoesAwayStopsTheProducerAndTheServiceGoesOn) {
    producer->pause = 20ms;
    const int fd = testing::send_raw_request(port, "GET", "/stream");
    ASSERT_GE(fd, 0);
    char buffer[4096];
    ASSERT_GT(recv(fd, buffer, sizeof buffer, 0), 0);  // headers and the first event
    close(fd);
    // Waits up to two seconds (200 times 10 ms). The service can notice the closed connection only
    // after the fact, so the test polls instead of checking once.
    for (int i = 0; i < 200 && !producer->stopped; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(producer->stopped);
    const int produced_at_stop = producer->produced;
    // At 20 ms an event, a producer still being asked would make about five more in this time, so
    // an unchanged count shows that it came to rest.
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

    // Polls `client_gone()` every 5 ms and returns nothing either way, so the stream never carries
    // an event and the client's absence cannot be learned from a failed write.
    std::optional<Json> next() override {
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            if (client_gone()) {
                saw_client_gone = true;
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        // Set last, after `saw_client_gone`, so a test that sees `done` can rely on the other flag
        // being final.
        done = true;
        return std::nullopt;
    }
};

TEST_F(ServiceTest, AProducerCanTellThatItsClientHasGoneBeforeItsFirstEvent) {
    auto quiet = std::make_shared<QuietProducer>();
    app->route("GET", "/quiet", [quiet](const Request&) { return event_stream_reply(quiet); });

    // A client that stays, and one that only shuts its sending side: nothing says
    // either has gone.
    for (const bool half_closed : {false, true}) {
        SCOPED_TRACE(half_closed ? "half-closed" : "staying");
        // The same producer serves all three requests, so `done` has to be cleared before each is
        // sent, or the wait below would end at once on the old value.
        quiet->done = false;
        quiet->patience = 300ms;
        const int staying = testing::send_raw_request(port, "GET", "/quiet");
        ASSERT_GE(staying, 0);
        // The service now reads an end of input although this client can still receive, and that
        // must not be taken for a departure.
        if (half_closed) shutdown(staying, SHUT_WR);
        for (int i = 0; i < 500 && !quiet->done; ++i) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(quiet->done);
        EXPECT_FALSE(quiet->saw_client_gone);
        // Closed only after the producer has finished; an earlier close would be a real departure
        // and spoil the check above.
        close(staying);
    }

    // A client that resets the connection while the producer works on its first event.
    quiet->done = false;
    // Longer than the five seconds waited below, so `done` can turn true in time only if the
    // producer saw the client go, not because its patience ran out.
    quiet->patience = 10s;
    const int leaving = testing::send_raw_request(port, "GET", "/quiet");
    ASSERT_GE(leaving, 0);
    // Gives the request time to reach the producer, so that the reset arrives while it is at work.
    std::this_thread::sleep_for(100ms);
    // Lingering for zero seconds makes `close` send a reset instead of an orderly end, which the
    // service can tell apart from the half-closed client above.
    linger reset{1, 0};
    setsockopt(leaving, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(leaving);
    for (int i = 0; i < 500 && !quiet->done; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(quiet->done);
    EXPECT_TRUE(quiet->saw_client_gone);
}

// Some command-line tools shut their sending side once the request is sent.
TEST_F(ServiceTest, AHalfClosedClientGetsItsWholeReplyOnEveryRoute) {
    producer->limit = 3;
    struct Case {
        const char* name;
        std::string request;
        std::string ending;  // how the whole reply ends
    };
    const std::string body = R"({"notes": "x"})";
    const Case cases[] = {
        {"JSON reply", head("GET", "/health") + "\r\n", "{\"a\":\"\\u2014\",\"z\":1}\n"},
        {"page", head("GET", "/") + "\r\n", "</title>\u2014"},
        {"static file", head("GET", "/static/app.js") + "\r\n", "export const x = 1;\n"},
        {"not found", head("GET", "/nothing") + "\r\n", "</html>\n"},
        {"body", head("POST", "/echo") + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
         "{\"body\":{\"notes\":\"x\"}}\n"},
        {"event stream", head("GET", "/stream") + "\r\n", "data: {\"token\": \"piece 2\\n\"}\n\n\r\n0\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `next()` compares this count with the limit, so a count left at 3 would give an empty
        // stream.
        producer->produced = 0;
        const int fd = send_raw(port, c.request);
        ASSERT_GE(fd, 0);
        // Comes straight after sending, so the service may meet the end of input before it has
        // written anything.
        shutdown(fd, SHUT_WR);
        bool closed = false;
        // Reads up to the server's close. None of these requests asks for that, yet it is
        // expected, since a client that has shut its sending side can send no further request.
        const std::string reply = read_reply(fd, &closed);
        close(fd);
        EXPECT_EQ(reply.rfind("HTTP/1.1 ", 0), 0u) << reply;
        EXPECT_TRUE(reply.ends_with(c.ending)) << reply;
        EXPECT_TRUE(closed);
    }
}

TEST_F(ServiceTest, AnEventStreamSaysOnceThatItEndsItsConnectionAndDoes) {
    producer->limit = 2;
    // A client that would keep the connection: the stream ends it all the same.
    const int fd = send_raw(port, head("GET", "/stream") + "Connection: keep-alive\r\n\r\n");
    ASSERT_GE(fd, 0);
    bool closed = false;
    const std::string reply = read_reply(fd, &closed);
    close(fd);
    EXPECT_TRUE(closed) << "the socket is closed after the last chunk";
    EXPECT_TRUE(reply.ends_with("\r\n0\r\n\r\n")) << reply;
    // The two extra characters keep the line end of the last header, so that each searched line,
    // which includes its "\r\n", matches in the last place as well.
    const std::string headers = reply.substr(0, reply.find("\r\n\r\n") + 2);
    for (const char* name : {"Connection: close\r\n", "Content-Type: text/event-stream; charset=utf-8\r\n",
                             "Cache-Control: no-cache\r\n", "X-Accel-Buffering: no\r\n", "Transfer-Encoding: chunked\r\n"}) {
        const auto first = headers.find(name);
        EXPECT_NE(first, std::string::npos) << name << headers;
        // The search starts just after the first hit, so a header written twice is caught.
        EXPECT_EQ(headers.find(name, first + 1), std::string::npos) << name << headers;
    }
    EXPECT_EQ(headers.find("Keep-Alive"), std::string::npos) << headers;
    EXPECT_EQ(headers.find("Content-Length"), std::string::npos) << headers;
}

// A stream is written by a writer of its own: a client that reads slowly never
// holds up the producer, and one that takes nothing at all is given up.
TEST_F(ServiceTest, AStalledReaderHoldsUpNeitherTheProducerNorTheService) {
    // Shortened to one second so that the stream is given up within the five seconds the test
    // waits.
    app->set_stalled_client_limit(1s);
    // A producer with no pause and no limit, so only the service can end its stream.
    auto big = std::make_shared<CountingProducer>();
    app->route("GET", "/big", [big](const Request&) { return event_stream_reply(big); });

    // Reads nothing, with a receive buffer far smaller than the stream.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, because TCP settles the scale of its receive window during the
    // handshake.
    int small = 1024;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request = head("GET", "/big") + "\r\n";
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the whole test program.
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    // The producer runs at its own pace: five thousand events (150 kB) are far
    // more than the socket's buffers hold.
    for (int i = 0; i < 500 && big->produced < 5000; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_GE(big->produced, 5000);
    // Nothing taken for a second: the stream ends and its producer is told.
    for (int i = 0; i < 500 && !big->stopped; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(big->stopped);
    auto res = client().Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // The socket stays open until here, so the stop seen above came from the stall and not from a
    // closed connection.
    close(fd);
}

// A page that loads many files opens many connections at once; none of them may
// wait for a retransmitted connection request (a second or more).
TEST_F(ServiceTest, BurstsOfConnectionsAreAcceptedAtOnce) {
    int waited = 0;
    // Ten bursts of twenty connections make the 200 named in the message at the end.
    for (int burst = 0; burst < 10; ++burst) {
        std::vector<std::thread> connects;
        std::atomic<int> slow{0};
        for (int i = 0; i < 20; ++i) {
            connects.emplace_back([&] {
                const auto began = std::chrono::steady_clock::now();
                // Sends nothing, so what is timed is in effect the connect alone.
                const int fd = testing::send_raw_text(port, "");
                // The limit lies just under the second after which a lost connection request is
                // usually repeated, so one retransmission is enough to count as slow.
                if (fd < 0 || std::chrono::steady_clock::now() - began >= 900ms) ++slow;
                if (fd >= 0) close(fd);
            });
        }
        // The threads hold references to `slow`, so they have to finish before it is read and
        // before it goes out of scope.
        for (auto& thread : connects) thread.join();
        waited += slow;
    }
    EXPECT_EQ(waited, 0) << "connects of 200 that waited a second or failed";
}

TEST(ServicePort, APortTakenOnTheWildcardAddressIsReported) {
    // Another program listens on every address of a port; the service asks for
    // the loopback address of the same port.
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at zero, so the system picks a free one and `getsockname` reads it back
    // below.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The socket has to listen and not just be bound: on Linux, sockets that both set SO_REUSEADDR
    // may share a port as long as none of them listens.
    ASSERT_EQ(listen(other, 8), 0);
    socklen_t length = sizeof address;
    getsockname(other, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    TempDir dir;
    App app((dir.path() / "t").string(), (dir.path() / "s").string());
    try {
        // If this returns without an exception, the service did not notice the other program, and
        // the next line fails the test.
        app.run("127.0.0.1", port);
        ADD_FAILURE() << "the service listened beside the other program";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("is another program using the port?"), std::string::npos);
    }
    close(other);
}

TEST_F(ServiceTest, ASlowStreamDoesNotDelayOtherRequests) {
    // Ten events 300 ms apart keep the stream busy for about three seconds, far longer than five
    // quick requests should take.
    producer->pause = 300ms;
    producer->limit = 10;
    std::thread slow([&] { client().Get("/stream"); });
    // A head start, so that the stream is under way before the first of the other requests.
    std::this_thread::sleep_for(50ms);
    for (int i = 0; i < 5; ++i) {
        auto res = client().Get("/health");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
    EXPECT_LT(producer->produced, 10);  // the stream was still running meanwhile
    slow.join();
}

TEST_F(ServiceTest, NothingIsCompressedWhateverTheClientOffers) {
    producer->limit = 3;
    for (const char* path : {"/health", "/", "/static/app.js", "/nothing", "/stream"}) {
        SCOPED_TRACE(path);
        // Asking for the connection to be closed lets `read_reply` finish at the server's close
        // instead of waiting out its two-second timeout.
        const int fd = send_raw(port, head("GET", path) + testing::browser_header_lines(port) + "Connection: close\r\n\r\n");
        ASSERT_GE(fd, 0);
        const std::string reply = read_reply(fd);
        close(fd);
        const std::size_t body = reply.find("\r\n\r\n");
        ASSERT_NE(body, std::string::npos) << reply;
        // Only the head is searched, so words in a body cannot upset the checks.
        const std::string headers = reply.substr(0, body);
        EXPECT_EQ(headers.find("Content-Encoding"), std::string::npos) << headers;
        EXPECT_EQ(headers.find("Vary"), std::string::npos) << headers;
    }
}

TEST_F(ServiceTest, EachEventReachesABrowserWhenItIsProduced) {
    // The whole stream takes about 1.5 seconds, which leaves a wide gap between the first event
    // and the last.
    producer->pause = 300ms;
    producer->limit = 5;
    const int fd = send_raw(port, head("GET", "/stream") + testing::browser_header_lines(port) + "\r\n");
    ASSERT_GE(fd, 0);
    // The head and the first event, while the producer has yet to make the rest.
    const std::string first = read_reply(fd, nullptr, [](const std::string& text) {
        // Looks for the blank line from `data: ` onwards, so reading stops once the first event is
        // complete, even if it came in pieces.
        return text.find("data: ") != std::string::npos && text.find("\n\n", text.find("data: ")) != std::string::npos;
    });
    // If the service held events back until the stream ended, all five would have been made by
    // now.
    EXPECT_LT(producer->produced, 5);
    EXPECT_NE(first.find("Transfer-Encoding: chunked"), std::string::npos) << first;
    EXPECT_EQ(first.find("Content-Encoding"), std::string::npos) << first;
    // The event is one chunk of its own: its size line and the frame, nothing
    // more (the line end that closes the chunk comes with the next one).
    const std::string frame = "data: {\"token\": \"piece 0\\n\"}\n\n";
    char size_line[16];
    // Chunk sizes are written in hexadecimal: this frame is 30 bytes long, so the line is
    // "1e\r\n".
    std::snprintf(size_line, sizeof size_line, "%zx\r\n", frame.size());
    // The blank line that ends the headers, the size and the frame must follow each other
    // directly, with nothing after them; a second event in the same chunk would change the size.
    EXPECT_TRUE(first.ends_with("\r\n\r\n" + std::string(size_line) + frame)) << first;
    close(fd);
}

TEST_F(ServiceTest, RefusedRequestsAreAnsweredBeforeTheirBodyIsRead) {
    struct Case {
        const char* name;
        std::string headers;  // after the request line and Host
        int status;           // 0: accepted, the body is then sent and read
    };
    const std::string p = std::to_string(port);
    // Far more than is ever sent: the cases state this length and stop after the headers.
    const std::string huge = "Content-Length: 500000000\r\n";
    // The origin is judged before the size, so another site's huge post gets 403 and not 413. A
    // number too big for 64 bits is still a number and counts as too large, while `12abc` is
    // malformed. Two lengths are refused even when they agree. A body that is chunked or has no
    // stated length gets 411, since its size cannot be checked in advance.
    const Case cases[] = {
        {"another site's post", "Origin: http://evil.example\r\n" + huge, 403},
        {"a cross-site fetch", "Sec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: no-cors\r\n" + huge, 403},
        {"a body over the limit", huge, 413},
        {"one byte over the limit", "Content-Length: " + std::to_string(MAX_BODY_BYTES + 1) + "\r\n", 413},
        {"a length beyond 64 bits", "Content-Length: 99999999999999999999999\r\n", 413},
        {"a length that is no number", "Content-Length: 12abc\r\n", 400},
        {"a length given twice", "Content-Length: 5\r\nContent-Length: 5\r\n", 400},
        {"a chunked body", "Transfer-Encoding: chunked\r\n", 411},
        {"a body of unstated length", "", 411},
        {"a compressed body", "Content-Encoding: gzip\r\nContent-Length: 100\r\n", 415},
        {"asks to continue, another site's", "Expect: 100-continue\r\nOrigin: http://evil.example\r\n" + huge, 403},
        {"asks to continue, too large", "Expect: 100-continue\r\n" + huge, 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the head is sent: a server that read the body would still be waiting.
        const int fd = send_raw(port, head("POST", "/size") + c.headers + "\r\n");
        ASSERT_GE(fd, 0);
        bool closed = false;
        const std::string reply = read_reply(fd, &closed);
        close(fd);
        EXPECT_EQ(reply.rfind("HTTP/1.1 " + std::to_string(c.status) + " ", 0), 0u) << reply;
        // A client that asks to continue must get the refusal itself; a 100 first would invite it
        // to send the body.
        EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << reply;
        EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << reply;
        EXPECT_NE(reply.find("<h1>" + std::to_string(c.status) + " "), std::string::npos) << reply;
        // The connection cannot be used again, because the unsent body would be taken for the next
        // request.
        EXPECT_TRUE(closed) << "the server ends the connection after the refusal";
    }

    // A body at the limit is read, and so is one that waited to be told to continue.
    const std::string at_limit(MAX_BODY_BYTES, ' ');
    // Replacing the first two spaces with `{}` keeps the length exactly at the limit and the text
    // valid JSON. Together with the refused row that is one byte longer, this fixes the limit as
    // inclusive.
    auto res = client().Post("/size", std::string(at_limit).replace(0, 2, "{}"), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "{\"bytes\":" + std::to_string(MAX_BODY_BYTES) + "}\n");
    const int fd = send_raw(port, head("POST", "/size") + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    ASSERT_GE(fd, 0);
    // The interim reply is only a status line and a blank line, so reading stops there; waiting
    // for a close would run into the timeout.
    EXPECT_EQ(read_reply(fd, nullptr, [](const std::string& text) { return text.ends_with("\r\n\r\n"); }),
              "HTTP/1.1 100 Continue\r\n\r\n");
    // The body goes out only after the 100 has arrived, so the service must have answered on the
    // strength of the headers alone.
    send(fd, "{}", 2, MSG_NOSIGNAL);
    // JSON replies end in a line feed after the closing brace, which marks the end here without
    // waiting for the connection to close.
    EXPECT_NE(read_reply(fd, nullptr, [](const std::string& text) { return text.ends_with("}\n"); }).find("{\"bytes\":2}"),
              std::string::npos);
    close(fd);
}

TEST_F(ServiceTest, HeadAnswersLikeGetOnlyWhereGetChangesNothing) {
    auto c = client();
    for (const char* path : {"/", "/health", "/static/app.js"}) {
        auto res = c.Head(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_TRUE(res->body.empty()) << path;
    }
    // The route has a GET handler, but running it for a HEAD would change state, so the method is
    // refused as if it did not exist and Allow names GET alone.
    auto head_reply = c.Head("/change");
    ASSERT_TRUE(head_reply);
    EXPECT_EQ(head_reply->status, 405);
    EXPECT_EQ(head_reply->get_header_value("Allow"), "GET");
    // A 405 alone would not prove that the handler stayed idle; the counter does, and the GET
    // below shows that it works.
    EXPECT_EQ(changes, 0);
    auto get_reply = c.Get("/change");
    ASSERT_TRUE(get_reply);
    EXPECT_EQ(get_reply->status, 200);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace quillmere
