// The HTTP service on cpp-httplib: the only file that includes httplib.h.
//
// Every accepted connection gets a detached thread of its own, without limit, so
// a stream that stays open for minutes blocks nothing else. Routing is ours:
// exact method and path, the service's own 404 and 405 pages, static files kept
// inside the static folder. Before routing, and before any of a body is read,
// requests that a web page elsewhere could have made the browser send (a foreign
// Host, Origin or fetch site) are refused with 403, so no other site can drive
// the service or read its replies; a body that is too large, or whose size is not
// stated up front, is refused too. The connection of a refused request is closed.
// Nothing is compressed. Handlers and event producers run on their connection's
// thread only; an event stream's bytes are written by a writer thread of its own
// (service/connection_io.h), so that a client that reads slowly never holds up
// its producer.
//
// A client has gone only when a write to it fails or it resets the connection:
// a client that shuts its sending side after its request (as some command-line
// tools do) still reads the whole reply.
#include "service/http.h"
#include "service/connection_io.h"
#include "service/http_info.h"
#include "service/pages.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include <netinet/tcp.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "host/log.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// A connection that has sent no complete request for this long is closed.
constexpr int IDLE_CONNECTION_SECONDS = 5;
// A stream's client that takes nothing for this long is taken to have gone.
constexpr std::chrono::milliseconds STALLED_CLIENT_LIMIT{30000};

// The longest listen queue the system allows.
int system_backlog() {
    std::ifstream configured("/proc/sys/net/core/somaxconn");
    long value = 0;
    if (configured >> value && value > 0) return static_cast<int>(std::min<long>(value, INT_MAX));
    return SOMAXCONN;
}

// Whether a program already accepts connections on host:port. BSD sockets let a
// socket with SO_REUSEADDR bind a specific address while another program listens
// on the wildcard address of that port; the program would then silently take the
// loopback connections meant for the other one. A connection that succeeds (or
// that waits, in a full queue) means the port is taken.
bool someone_listens(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool listening = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        listening = true;
    } else if (errno == EINPROGRESS) {
        pollfd polled{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (poll(&polled, 1, 1000) == 0) {
            listening = true;
        } else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0) {
            listening = error == 0;
        }
    }
    close(fd);
    return listening;
}

// Headers that every page and static file carries.
const std::vector<std::pair<std::string, std::string>> PAGE_HEADERS = {
    {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
};

// TaskQueue::enqueue returns void up to cpp-httplib 0.14 and, from 0.15 on, bool
// (false when the task was refused); the override takes whichever the library declares.
using EnqueueResult = decltype(std::declval<httplib::TaskQueue&>().enqueue(std::function<void()>()));

class ThreadPerConnection : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(std::atomic<int>& active) : active_(active) {}
    EnqueueResult enqueue(std::function<void()> fn) override {
        ++active_;
        std::thread([fn = std::move(fn), &active = active_] {
            fn();
            --active;
        }).detach();
        return static_cast<EnqueueResult>(true);  // accepted; void() with the older library
    }
    void shutdown() override {}

private:
    std::atomic<int>& active_;
};

std::string content_type_for(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},  {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"}, {".mjs", "text/javascript; charset=utf-8"},
        {".json", "application/json"},          {".txt", "text/plain; charset=utf-8"},
        {".svg", "image/svg+xml"},              {".png", "image/png"},
        {".ico", "image/x-icon"},               {".woff2", "font/woff2"},
    };
    const auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

bool read_file(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

// The file that GET /static/{relative} names, or nothing when the path is
// absolute, climbs out of the folder, or names no regular file.
std::optional<fs::path> static_file(const fs::path& folder, const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const fs::path requested(relative);
    if (requested.is_absolute() || requested.has_root_name()) return std::nullopt;
    const fs::path joined = (folder / requested).lexically_normal();
    const fs::path base = folder.lexically_normal();
    const auto [base_end, joined_pos] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    if (base_end != base.end()) return std::nullopt;
    std::error_code error;
    // Resolve links too, so a link inside the folder cannot lead elsewhere.
    const fs::path real = fs::canonical(joined, error);
    const fs::path real_base = fs::canonical(base, error);
    if (error) return std::nullopt;
    const auto [rb_end, r_pos] = std::mismatch(real_base.begin(), real_base.end(), real.begin(), real.end());
    if (rb_end != real_base.end()) return std::nullopt;
    if (!fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

void set_html(httplib::Response& res, int status, const std::string& html) {
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

std::string header(const httplib::Request& req, const char* name) {
    return req.has_header(name) ? req.get_header_value(name) : std::string();
}

std::string lower_case(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The library compresses a reply whenever the request's Accept-Encoding allows
// it, and a compressor holds an event stream back until it ends. Loopback gains
// nothing from compression, so the header is dropped before the library looks at
// it. The hooks receive the library's own request object as const; it is not a
// const object, so removing a header from it is sound.
void ignore_accept_encoding(const httplib::Request& req) {
    const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
}

// Why the body of a request is refused before any of it is read, or nothing. A
// body of unstated length (chunked, or read up to the end of the connection) and
// a compressed body could grow without bound as the library reads them; a stated
// length above MAX_BODY_BYTES is refused outright.
std::optional<int> body_refusal(const httplib::Request& req) {
    if (req.has_header("Transfer-Encoding")) return 411;
    const std::string encoding = lower_case(header(req, "Content-Encoding"));
    if (!encoding.empty() && encoding != "identity") return 415;
    if (!req.has_header("Content-Length")) {
        const bool body_is_read = req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
                                  req.method == "DELETE";
        return body_is_read ? std::optional<int>(411) : std::nullopt;
    }
    if (req.get_header_value_count("Content-Length") > 1) return 400;
    const std::string text = header(req, "Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size()) return 400;
    if (error == std::errc::result_out_of_range || length > MAX_BODY_BYTES) return 413;
    return std::nullopt;
}

// The port and address of one end of a socket, or nothing for a socket that is
// not TCP over IPv4 or IPv6.
std::optional<std::pair<std::string, int>> socket_end(int fd, bool peer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(fd, generic, &length) : getsockname(fd, generic, &length)) != 0) return std::nullopt;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        return std::make_pair(std::string(text), static_cast<int>(ntohs(v4->sin_port)));
    }
    if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        return std::make_pair(std::string(text), static_cast<int>(ntohs(v6->sin6_port)));
    }
    return std::nullopt;
}

// The socket that serves this request, found by its two ends, or -1. The library
// does not hand its socket to handlers; the connection's thread keeps it open
// until the reply has been written, so it stays valid while a stream runs.
int connection_socket(const httplib::Request& req) {
    if (req.local_port <= 0 || req.remote_port <= 0) return -1;
    const auto matches = [&](int fd) {
        const auto local = socket_end(fd, false);
        if (!local || local->second != req.local_port) return false;
        const auto remote = socket_end(fd, true);
        return remote && remote->second == req.remote_port && remote->first == req.remote_addr;
    };
    // A connection's requests are served on one thread, one after another: the
    // socket found for the first is asked first for the next, so the search
    // below runs once per connection, not once per request.
    thread_local int last_found = -1;
    if (last_found >= 0 && matches(last_found)) return last_found;
    const auto found = [](int fd) { return last_found = fd; };
    std::error_code error;
    for (fs::directory_iterator it("/proc/self/fd", error), end; !error && it != end; it.increment(error)) {
        int fd = -1;
        try {
            fd = std::stoi(it->path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        if (matches(fd)) return found(fd);
    }
    if (!error) return -1;
    // No /proc (macOS): try every descriptor the process may have.
    const long limit = std::min<long>(sysconf(_SC_OPEN_MAX), 65536);
    for (int fd = 0; fd < limit; ++fd) {
        if (matches(fd)) return found(fd);
    }
    return -1;
}

// The library takes a client whose input has ended for one that has gone, and
// writes it nothing. Such a client may only have shut its sending side after its
// request and still wait for the reply: the reply is written here, and the
// connection, which can carry no further request, is ended.
void answer_half_closed_client(const httplib::Request& req, const httplib::Response& res, int fd,
                               std::chrono::milliseconds stall_limit) {
    const int status = res.status > 0 ? res.status : 404;
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + reason_phrase(status) + "\r\n";
    for (const auto& [name, value] : res.headers) {
        if (name == "Connection" || name == "Content-Length" || name == "Keep-Alive") continue;
        reply += name + ": " + value + "\r\n";
    }
    reply += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (req.method != "HEAD") reply += res.body;
    send_all(fd, reply, stall_limit);
    shutdown(fd, SHUT_RDWR);
}

}  // namespace

// Set on a connection's thread when its reply was an event stream.
static thread_local bool streamed = false;

struct App::Impl {
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
        Effect effect;
    };

    fs::path templates_dir;
    fs::path static_dir;
    std::vector<Route> routes;
    httplib::Server server;
    std::atomic<int> active_connections{0};
    std::atomic<int> port{5001};
    std::thread background;
    int listening_socket = -1;
    // How long a stream's client may take nothing before it is given up.
    std::chrono::milliseconds stall_limit{STALLED_CLIENT_LIMIT};

    // Gives the listening socket the longest queue of waiting connections the
    // system allows: a page that loads many files opens many connections at once,
    // and a connection that finds the queue full waits a second to try again.
    void raise_backlog() const {
        if (listening_socket >= 0) ::listen(listening_socket, system_backlog());
    }

    bool allowed_request(const httplib::Request& req) const {
        // A repeated header could mean one thing here and another to whoever sent it.
        for (const char* name : {"Host", "Origin", "Sec-Fetch-Site"}) {
            if (req.get_header_value_count(name) > 1) return false;
        }
        const std::string p = std::to_string(port.load());
        const std::string host = header(req, "Host");
        if (host != "127.0.0.1:" + p && host != "localhost:" + p) return false;
        if (req.has_header("Origin")) {
            const std::string origin = header(req, "Origin");
            if (origin != "http://127.0.0.1:" + p && origin != "http://localhost:" + p) return false;
        }
        const std::string site = lower_case(header(req, "Sec-Fetch-Site"));
        if (site == "cross-site" || site == "same-site") {
            const bool top_level_page = req.method == "GET" && req.path == "/" &&
                                        lower_case(header(req, "Sec-Fetch-Mode")) == "navigate";
            if (!top_level_page) return false;
        }
        return true;
    }

    // The status with which a request is refused before routing, or nothing.
    std::optional<int> refusal(const httplib::Request& req) const {
        if (!allowed_request(req)) return 403;
        return body_refusal(req);
    }

    // Answers a refused request with the service's page for `status` and ends its
    // connection without reading what may follow: once the page is written (or the
    // library lets go of a reply without one, to HEAD), the connection is shut for
    // reading, so the library finds its end instead of a body to read or to drain.
    // Not before: a connection shut for reading looks gone, and nothing would be
    // written to it.
    static void refuse(const httplib::Request& req, httplib::Response& res, int status) {
        res.status = status;
        res.set_header("Connection", "close");
        const auto page = std::make_shared<const std::string>(error_page(status));
        const int fd = connection_socket(req);
        const auto stop_reading = [fd] {
            if (fd >= 0) shutdown(fd, SHUT_RD);
        };
        res.set_content_provider(
            page->size(), "text/html; charset=utf-8",
            [page, stop_reading](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const bool written = sink.write(page->data() + offset, length);
                stop_reading();
                return written;
            },
            [stop_reading](bool) { stop_reading(); });
    }

    void dispatch(const httplib::Request& req, httplib::Response& res) {
        const bool head = req.method == "HEAD";
        const std::string method = head ? "GET" : req.method;

        if (req.path.starts_with("/static/")) {
            if (method != "GET") {
                res.set_header("Allow", "GET");
                return set_html(res, 405, error_page(405));
            }
            return serve_static(req.path.substr(8), res);
        }
        std::string allow;
        for (const Route& route : routes) {
            if (route.path != req.path) continue;
            // HEAD answers like GET only where GET changes nothing.
            if (route.method == method && !(head && route.effect == Effect::ChangesState)) return call(route, req, res);
            allow += (allow.empty() ? "" : ", ") + route.method;
        }
        if (allow.empty()) return set_html(res, 404, error_page(404));
        res.set_header("Allow", allow);
        set_html(res, 405, error_page(405));
    }

    void serve_static(const std::string& relative, httplib::Response& res) {
        std::string bytes;
        const auto file = static_file(static_dir, relative);
        if (!file || !read_file(*file, bytes)) return set_html(res, 404, error_page(404));
        for (const auto& [name, value] : PAGE_HEADERS) res.set_header(name, value);
        res.status = 200;
        res.set_content(std::move(bytes), content_type_for(*file));
    }

    void call(const Route& route, const httplib::Request& req, httplib::Response& res) {
        Request request;
        request.method = route.method;
        request.path = req.path;
        // The body is the request's alone and the library is done with it: moved,
        // not copied, so a large body is held once. The hooks' request object is
        // not a const object (see ignore_accept_encoding).
        request.body = std::move(const_cast<httplib::Request&>(req).body);
        for (const auto& [name, value] : req.headers) request.headers.emplace(lower_case(name), value);
        try {
            Reply reply = route.handler(request);
            if (reply.kind == Reply::Kind::Events && req.method != "HEAD") {
                const int fd = connection_socket(req);
                if (fd < 0) throw std::runtime_error("the connection's socket cannot be found");
                auto connection = std::make_shared<StreamConnection>(fd, stall_limit);
                reply.events->client_gone = [connection] { return connection->client_gone(); };
                std::optional<Json> first = reply.events->next();
                streamed = true;
                return stream_events(*connection, reply, *reply.events, std::move(first));
            }
            send(std::move(reply), res);
        } catch (const BadRequest&) {
            set_html(res, 400, error_page(400));
        } catch (const std::exception& failure) {
            report_failure(route, with_stack_trace(failure.what()));
            set_html(res, 500, error_page(500));
        } catch (...) {
            report_failure(route, "unknown failure");
            set_html(res, 500, error_page(500));
        }
    }

    static void report_failure(const Route& route, const std::string& what) {
        std::cerr << "Failure in handler for " << route.method << " " << route.path << ": " << what << std::endl;
    }

    static void send(Reply reply, httplib::Response& res) {
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        switch (reply.kind) {
            case Reply::Kind::Json:
                res.set_content(write_reply_json(reply.json), "application/json");
                break;
            case Reply::Kind::Page:
                for (const auto& [name, value] : PAGE_HEADERS) res.set_header(name, value);
                res.set_content(std::move(reply.body), "text/html; charset=utf-8");
                break;
            case Reply::Kind::Attachment:
                if (!res.has_header("Content-Disposition")) {
                    std::string safe;
                    for (char c : reply.filename) safe += (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') ? c : '_';
                    res.set_header("Content-Disposition", "attachment; filename=\"" + safe + "\"");
                }
                res.set_content(std::move(reply.body), reply.content_type);
                break;
            case Reply::Kind::Events:
                // HEAD: the stream's headers, and no producer is asked for anything.
                res.set_header("Cache-Control", "no-cache");
                res.set_header("X-Accel-Buffering", "no");
                res.set_header("Content-Type", "text/event-stream; charset=utf-8");
                break;
        }
    }

    Reply index_page() const {
        Reply reply;
        reply.kind = Reply::Kind::Page;
        if (!read_file(templates_dir / "index.html", reply.body)) {
            throw std::runtime_error("the page template index.html cannot be read");
        }
        return reply;
    }

    void configure() {
        server.new_task_queue = [this] { return new ThreadPerConnection(active_connections); };
        // Only SO_REUSEADDR: the library's default also sets SO_REUSEPORT, which
        // would let a second copy of the program share the port unnoticed. Where
        // SO_REUSEADDR lets a specific address be bound beside another program's
        // wildcard listener (BSD sockets, macOS), run() looks for such a listener
        // first. The listening socket is kept to give it the system's backlog.
        server.set_socket_options([this](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listening_socket = static_cast<int>(sock);
        });
        server.set_write_timeout(stall_limit.count() / 1000, (stall_limit.count() % 1000) * 1000);
        // A connection that sends nothing, or stops in the middle of its request,
        // is closed after a few seconds: idle connections must not use up the
        // descriptors that the next request needs.
        server.set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
        server.set_read_timeout(IDLE_CONNECTION_SECONDS, 0);
        // Each event is one small write that must leave at once, not wait for the
        // acknowledgement of the one before.
        server.set_tcp_nodelay(true);
        server.set_payload_max_length(MAX_BODY_BYTES);
        // Both run before any of a body is read: the first for a request that asks
        // to be told before it sends its body, the second for every request.
        server.set_expect_100_continue_handler([this](const httplib::Request& req, httplib::Response& res) {
            ignore_accept_encoding(req);
            const auto status = refusal(req);
            if (!status) return 100;
            refuse(req, res, *status);
            return *status;
        });
        server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            ignore_accept_encoding(req);
            const auto status = refusal(req);
            if (!status) return httplib::Server::HandlerResponse::Unhandled;
            refuse(req, res, *status);
            return httplib::Server::HandlerResponse::Handled;
        });
        const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            streamed = false;
            dispatch(req, res);
            if (streamed) return;  // the stream has written its reply and ended the connection
            const int fd = connection_socket(req);
            if (fd >= 0 && peer_sent_end(fd)) answer_half_closed_client(req, res, fd, stall_limit);
        };
        server.Get(".*", handler);
        server.Post(".*", handler);
        server.Put(".*", handler);
        server.Patch(".*", handler);
        server.Delete(".*", handler);
        server.Options(".*", handler);
        // The library's own error replies (a malformed request line, say) pass here.
        server.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
            ignore_accept_encoding(req);
            if (res.body.empty() && !res.has_header("Content-Type")) set_html(res, res.status, error_page(res.status));
        });
    }
};

App::App(std::string templates_dir, std::string static_dir) : impl_(std::make_unique<Impl>()) {
    impl_->templates_dir = std::move(templates_dir);
    impl_->static_dir = std::move(static_dir);
    impl_->configure();
    route("GET", "/", [impl = impl_.get()](const Request&) { return impl->index_page(); });
}

App::~App() { stop(); }

void App::route(const std::string& method, const std::string& path, Handler handler, Effect effect) {
    impl_->routes.push_back({method, path, std::move(handler), effect});
}

void App::run(const std::string& host, int port) {
    impl_->port = port;
    const std::string taken = "cannot listen on " + host + ":" + std::to_string(port) +
                              " (is another program using the port?)";
    if (someone_listens(host, port) || !impl_->server.bind_to_port(host, port)) throw std::runtime_error(taken);
    impl_->raise_backlog();
    std::cerr << "Serving on http://" << host << ":" << port << std::endl;
    impl_->server.listen_after_bind();
}

int App::start_in_background() {
    const int port = impl_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("cannot listen on a loopback port");
    impl_->raise_backlog();
    impl_->port = port;
    impl_->background = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    return port;
}

void App::set_stalled_client_limit(std::chrono::milliseconds limit) {
    impl_->stall_limit = limit;
    impl_->server.set_write_timeout(limit.count() / 1000, (limit.count() % 1000) * 1000);
}

void App::stop() {
    if (!impl_->background.joinable()) return;
    impl_->server.stop();
    impl_->background.join();
    // Connection threads are detached; wait until they have left the server.
    for (int i = 0; i < 500 && impl_->active_connections > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace quillmere

namespace quillmere {

std::string http_library_version() { return CPPHTTPLIB_VERSION; }

}  // namespace quillmere
