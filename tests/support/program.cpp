// Test support for tests that start the real program. See program.h.
#include "support/program.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace quillmere::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device seed;
    // The process id and a random number keep test programs that run side by side out of each
    // other's directories.
    path_ = fs::temp_directory_path() / ("quillmere-test-" + std::to_string(getpid()) + "-" + std::to_string(seed()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overloads keep a failed cleanup from throwing out of the destructor. Owner
    // rights are added first because a test may have taken them from the directory, which would
    // block the removal.
    std::error_code error;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
}

// A file that cannot be opened reads as empty text, so output may be asked for before the program
// has created it.
std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void write_text(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// True when GET /health gets an HTTP reply of any status. Connecting may take 200 ms and each read
// one second.
bool port_in_use(int port) {
    httplib::Client probe("127.0.0.1", port);
    probe.set_connection_timeout(0, 200000);
    probe.set_read_timeout(1, 0);
    return static_cast<bool>(probe.Get("/health"));
}

void require_port_free() {
    // A fatal failure leaves only this function, but when it is called from SetUp, GoogleTest then
    // skips the test body.
    ASSERT_FALSE(port_in_use(5001)) << "Port 5001 is taken by another program; these tests need it free.";
}

// The caller owns the returned socket and must close it; -1 means the connection failed.
int send_raw_text(int port, const std::string& text) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    // MSG_NOSIGNAL turns a connection closed by the other side into an error return instead of a
    // SIGPIPE that would end the test program.
    send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    return fd;
}

int send_raw_request(int port, const std::string& method, const std::string& path, const std::string& body) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
    if (!body.empty()) request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return send_raw_text(port, request + "\r\n" + body);
}

httplib::Headers browser_headers(int port) {
    return {
        {"Accept", "*/*"},
        {"Accept-Encoding", "gzip, deflate, br, zstd"},
        {"Accept-Language", "en-US,en;q=0.9"},
        {"Origin", "http://127.0.0.1:" + std::to_string(port)},
        {"Sec-Fetch-Site", "same-origin"},
        {"Sec-Fetch-Mode", "cors"},
        {"Sec-Fetch-Dest", "empty"},
    };
}

// Built from the same list as the client's headers, so raw and library requests look alike. The
// empty line that ends the headers is left to the caller.
std::string browser_header_lines(int port) {
    std::string lines;
    for (const auto& [name, value] : browser_headers(port)) lines += name + ": " + value + "\r\n";
    return lines;
}

Program::Program(const fs::path& home, std::string executable, int standard_output) : home_(home) {
    const std::string out = (home / "stdout.txt").string();
    const std::string err = (home / "stderr.txt").string();
    const std::string home_value = home.string();
    pid_ = fork();
    if (pid_ == 0) {
        // A process group of its own keeps a Ctrl-C meant for the tests from reaching the program
        // directly.
        setpgid(0, 0);
        const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A descriptor passed by the caller takes the place of stdout.txt, which then stays empty.
        dup2(standard_output >= 0 ? standard_output : out_fd, 1);
        dup2(err_fd, 2);
        ::signal(SIGPIPE, SIG_DFL);
        setenv("HOME", home_value.c_str(), 1);
        // Blocked and ignored signals survive exec, so both are reset to keep the test runner's
        // settings out of the program.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers copied from the test process,
        // and wait_exit then reports 127.
        _exit(127);
    }
}

Program::~Program() {
    if (running()) {
        // SIGKILL cannot be caught or ignored; the wait after it collects the process, so that no
        // zombie is left.
        kill(pid_, SIGKILL);
        wait_exit(std::chrono::seconds(5));
    }
}

bool Program::wait_ready(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // A program that has already ended stops the wait at once instead of using up the limit.
        if (!running()) return false;
        if (port_in_use(5001)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The result is stored because a child can be collected only once; later calls return the stored
// value. An exit code of 3 gives 3, death by SIGKILL gives -9, and no value means the limit passed
// first.
std::optional<int> Program::wait_exit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!status_) {
        int raw = 0;
        const pid_t done = waitpid(pid_, &raw, WNOHANG);
        if (done == pid_) {
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
            break;
        }
        // Tested after waitpid, so a limit of zero still checks once, which running() relies on.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void Program::signal(int signal_number) { kill(pid_, signal_number); }

bool Program::running() {
    if (status_) return false;
    return !wait_exit(std::chrono::milliseconds(0)).has_value();
}

std::string Program::stdout_text() const { return read_text(home_ / "stdout.txt"); }
std::string Program::stderr_text() const { return read_text(home_ / "stderr.txt"); }
fs::path Program::log_path() const { return home_ / ".quillmere_app" / "app.log"; }

// Lines without a stamp are joined to the message before them, so a message logged over two lines
// comes back as one entry. Such lines ahead of the first stamp are dropped.
std::vector<std::string> Program::log_messages() const {
    std::vector<std::string> messages;
    std::istringstream in(read_text(log_path()));
    std::string line;
    while (std::getline(in, line)) {
        // "[YYYY-MM-DDTHH:MM:SS] " is 22 characters; continuation lines have no stamp.
        if (line.size() >= 22 && line[0] == '[' && line[20] == ']') {
            messages.push_back(line.substr(22));
        } else if (!messages.empty()) {
            messages.back() += "\n" + line;
        }
    }
    return messages;
}

httplib::Client Program::client() const {
    httplib::Client client("127.0.0.1", 5001);
    client.set_read_timeout(30, 0);
    return client;
}

}  // namespace quillmere::testing
