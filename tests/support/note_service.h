// Tests of POST /generate against an in-process service: the note routes on a free
// loopback port of the test's own, HOME in a temporary directory, an empty model
// state, nothing that warms a loaded instance behind the test's back, and short
// notes. Helpers read event streams from the service's replies and raw sockets.
#pragma once

#include "service/http.h"
#include "service/json.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillmere::testing {

class NoteServiceTest : public ::testing::Test {
protected:
    static constexpr int TOKEN_LIMIT = 48;  // keeps each note short on a tiny model

    void SetUp() override;
    void TearDown() override;

    // A client that sends what a browser's fetch sends.
    httplib::Client client() const;
    httplib::Result post(const std::string& body, const char* type = "application/json");
    // A raw connection that posts a note, to read its stream at its own pace
    // (path /slow-generate: each event 300 ms late, as a slow model's would be).
    int open_stream(const std::string& body, const std::string& path = "/generate") const;
    // The same with the headers a browser sends.
    int open_browser_stream(const std::string& body) const;

    TempDir home;
    std::unique_ptr<App> app;
    int port = 0;
};

// Splits a stream body into its events, checking the framing of each.
std::vector<Json> events_of(const std::string& body);
// What has arrived on a socket so far (empty once it is closed).
std::string read_some(int fd);
// Reads until `marker` has arrived or the socket is closed.
std::string read_until(int fd, const std::string& marker);

}  // namespace quillmere::testing
