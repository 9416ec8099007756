// Test support: start the real program with a temporary HOME, talk to it over
// HTTP on 127.0.0.1:5001, send it signals, and read its log and output.
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmere::testing {

// A temporary directory removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string read_text(const std::filesystem::path& file);
void write_text(const std::filesystem::path& file, const std::string& text);

// True when something accepts connections on 127.0.0.1:port.
bool port_in_use(int port);

// The program under test, started from `executable` with HOME set to `home`.
// Standard output and standard error go to files in `home`, or standard output
// to `standard_output` when that is a descriptor. SIGPIPE has its default action
// in the program, as when a shell starts it.
class Program {
public:
    Program(const std::filesystem::path& home, std::string executable = QUILLMERE_BINARY, int standard_output = -1);
    ~Program();  // kills the process if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Waits until the service answers /health (or any HTTP answer); false on time-out.
    bool wait_ready(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits for the process to end; its exit status, or -signal, or nothing on time-out.
    std::optional<int> wait_exit(std::chrono::milliseconds limit = std::chrono::seconds(20));
    void signal(int signal_number);
    bool running();

    std::string stdout_text() const;
    std::string stderr_text() const;
    std::filesystem::path log_path() const;
    std::vector<std::string> log_messages() const;  // entries without their time stamps

    httplib::Client client() const;
    int pid() const { return pid_; }

private:
    std::filesystem::path home_;
    int pid_ = -1;
    std::optional<int> status_;
};

// Fails the current test when port 5001 is taken before the program starts.
void require_port_free();

// Sends one raw HTTP request to 127.0.0.1:port and returns the connected socket
// (or -1), so a test can read the reply at its own pace or close it mid-reply.
// `body` non-empty: sent with its Content-Length.
int send_raw_request(int port, const std::string& method, const std::string& path, const std::string& body = "");
// The same for a request written out whole by the test (request line, headers, body).
int send_raw_text(int port, const std::string& text);

// The headers that Chromium and WebKitGTK send with a fetch from the page served on
// 127.0.0.1:port (Accept-Encoding offering gzip, deflate, br and zstd among them),
// as header lines for a raw request and as headers for an httplib client.
std::string browser_header_lines(int port);
httplib::Headers browser_headers(int port);

}  // namespace quillmere::testing
