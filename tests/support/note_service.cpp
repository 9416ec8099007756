// The in-process note service of note_service.h.
#include "support/note_service.h"

#include "host/log.h"
#include "model/model_manager.h"
#include "note/generation.h"
#include "support/paced_events.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace quillmere::testing {

void NoteServiceTest::SetUp() {
    // Replaced before the calls below, so that what they look up through HOME lands in the
    // temporary directory.
    setenv("HOME", home.path().c_str(), 1);
    prepare_data_dir();
    init_model_state();
    set_instance_loaded_hook(nullptr);
    set_generation_seed(4321);
    set_generation_token_limit(TOKEN_LIMIT);
    std::filesystem::create_directories(MODEL_DIR);
    app = std::make_unique<App>((home.path() / "t").string(), (home.path() / "s").string());
    app->route("GET", "/health", health);
    app->route("GET", "/reload-model", reload_model_route);
    app->route("POST", "/generate", generate);
    // A reply without events passes through unchanged; otherwise the producer is wrapped so that
    // each event comes 300 ms later.
    app->route("POST", "/slow-generate", [](const Request& request) {
        using namespace std::chrono_literals;
        Reply reply = generate(request);
        if (reply.events) reply.events = std::make_shared<PacedEvents>(reply.events, 300ms);
        return reply;
    });
    // The routes are in place before the service starts, and the clients use the port it returns.
    port = app->start_in_background();
}

void NoteServiceTest::TearDown() {
    // The service goes first, while the settings its requests ran with still stand. Those settings
    // belong to the process, not to the fixture, so they are put back for the next test.
    app.reset();
    set_generation_token_limit(2048);
    set_generation_logit_bias({});
    set_instance_factory(nullptr);
    set_instance_loaded_hook(nullptr);
    init_model_state();  // drops the loaded instance before the model file goes
}

httplib::Client NoteServiceTest::client() const {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(60, 0);
    c.set_default_headers(browser_headers(port));
    return c;
}

httplib::Result NoteServiceTest::post(const std::string& body, const char* type) {
    return client().Post("/generate", body, type);
}

int NoteServiceTest::open_stream(const std::string& body, const std::string& path) const {
    return send_raw_request(port, "POST", path, body);
}

// Content-Length counts the bytes of the body, and the empty line after it ends the headers.
int NoteServiceTest::open_browser_stream(const std::string& body) const {
    return send_raw_text(port, "POST /generate HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                   "\r\nContent-Type: application/json\r\n" + browser_header_lines(port) +
                                   "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

// For "data: {}\n\n" the end is found at 8, the two characters from 6 are parsed, and the next
// event starts at 10.
std::vector<Json> events_of(const std::string& body) {
    std::vector<Json> events;
    std::size_t at = 0;
    while (at < body.size()) {
        EXPECT_EQ(body.compare(at, 6, "data: "), 0) << body.substr(at, 40);
        const std::size_t end = body.find("\n\n", at);
        EXPECT_NE(end, std::string::npos);
        // EXPECT_NE does not stop the function, so this break keeps npos out of the arithmetic
        // below.
        if (end == std::string::npos) break;
        const std::string line = body.substr(at + 6, end - at - 6);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        events.push_back(parse_json(line));
        at = end + 2;
    }
    return events;
}

// Blocks until something arrives; a closed connection and a failed read both give an empty string.
std::string read_some(int fd) {
    char buffer[8192];
    const auto n = recv(fd, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Searches all the text gathered so far, so a marker split between two reads is still found. The
// result may run past the marker, or lack it if the connection ended first.
std::string read_until(int fd, const std::string& marker) {
    std::string text;
    while (text.find(marker) == std::string::npos) {
        const std::string more = read_some(fd);
        if (more.empty()) break;
        text += more;
    }
    return text;
}

}  // namespace quillmere::testing
