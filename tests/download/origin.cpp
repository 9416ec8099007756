// Local stand-ins for the model hub. See origin.h.
#include "origin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gguf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace quillmere::testing {

namespace {

// Largest amount handed to a socket at once, and so the step in which the count of sent bytes
// grows.
constexpr std::size_t SLICE = 64 * 1024;

// The value depends on the offset alone, so the sender and the expected text can produce it
// separately. Offsets 0, 1 and 2 give 0, 131 and 11. The same place one MiB further on differs by
// 199 modulo 251, so pieces that were swapped or written twice do not compare equal.
char pattern_byte(std::uint64_t offset) { return static_cast<char>((offset * 131 + offset / MIB * 7) % 251); }

// The body's bytes from `offset` up to `end` (one slice at most), after `head`.
std::string slice(std::uint64_t offset, std::uint64_t end, const std::string& head) {
    // The offset has to be below the end, because the unsigned difference would wrap and yield a
    // full slice.
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(end - offset, SLICE)), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint64_t at = offset + i;
        bytes[i] = at < head.size() ? head[static_cast<std::size_t>(at)] : pattern_byte(at);
    }
    return bytes;
}

// The page's start has four bytes like the GGUF magic, so it is rejected for its content and not
// for being too short.
std::string head_of(std::uint64_t size, bool gguf) { return gguf ? model_head(size) : std::string("<htm"); }

// ggml and gguf hand out plain pointers with their own free functions; these deleters let
// unique_ptr call them, also when an exception leaves the function.
struct GgufFree {
    void operator()(gguf_context* context) const { gguf_free(context); }
};
struct GgmlFree {
    void operator()(ggml_context* context) const { ggml_free(context); }
};

// The header of a GGUF file with one 8-bit tensor of `elements` elements.
std::string gguf_header(std::int64_t elements) {
    // The last value is no_alloc: the tensor is described but gets no memory, so a header for a 96
    // MiB body costs next to nothing. The first is the room for such descriptions, here two of
    // them.
    const ggml_init_params params{2 * ggml_tensor_overhead(), nullptr, true};
    const std::unique_ptr<ggml_context, GgmlFree> tensors(ggml_init(params));
    // GGML_TYPE_I8 takes one byte per element, so the number of elements is also the number of
    // data bytes.
    ggml_tensor* weights = ggml_new_tensor_1d(tensors.get(), GGML_TYPE_I8, elements);
    ggml_set_name(weights, "weights");
    const std::unique_ptr<gguf_context, GgufFree> gguf(gguf_init_empty());
    gguf_set_val_str(gguf.get(), "general.architecture", "llama");
    gguf_add_tensor(gguf.get(), weights);
    std::string head(gguf_get_meta_size(gguf.get()), '\0');
    gguf_get_meta_data(gguf.get(), head.data());
    return head;
}

// The port is left at 0, so the system picks a free one and getsockname reads it back. On failure
// the socket is closed before the exception leaves.
int loopback_listener(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 4) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        throw std::runtime_error("cannot listen on a loopback port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

// The tensor is sized to fill what the header leaves. For 3000000 bytes, header and tensor data
// together make exactly 3000000, the number the size check quotes in its messages.
std::string model_head(std::uint64_t size) {
    // The header's size does not depend on the tensor's size.
    const std::size_t head = gguf_header(1).size();
    if (size <= head) throw std::invalid_argument("a model body must be longer than its header");
    return gguf_header(static_cast<std::int64_t>(size - head));
}

// Builds in memory the bytes that serve sends. For 3000000 bytes that is 45 full slices and a last
// one of 50880.
std::string body_text(std::uint64_t size, bool gguf) {
    const std::string head = head_of(size, gguf);
    std::string text;
    for (std::uint64_t offset = 0; offset < size; offset += SLICE) text += slice(offset, size, head);
    return text;
}

Origin::~Origin() {
    // A handler may still be waiting in stall(), and joining the server thread would wait for it.
    // The thread is joinable only if start() was called, which not every test does.
    release();
    if (thread_.joinable()) {
        server.stop();
        thread_.join();
    }
}

void Origin::serve(const std::string& path, BodySpec body) {
    // The head is built once, when the route is added, and shared by its replies. A size too small
    // for a model therefore throws here and not inside a request.
    const auto head = std::make_shared<const std::string>(head_of(body.size, body.gguf));
    server.Get(path, [this, body, head](const httplib::Request&, httplib::Response& res) {
        // Writes the next slice; false ends the reply and closes the connection.
        auto provide = [this, body, head](std::uint64_t offset, httplib::DataSink& sink) {
            if (offset >= body.cut_after) return false;
            if (offset >= body.stall_after) {
                stall();
                return false;
            }
            // The slice stops at whichever limit comes first, so a cut or stall falls on its exact
            // byte. With a cut at 2 MiB + 1000, the last slice has 1000 bytes.
            const std::uint64_t end = std::min({body.size, body.cut_after, body.stall_after});
            const std::string bytes = slice(offset, end, *head);
            if (!sink.write(bytes.data(), bytes.size())) return false;
            // Counted after a successful write: these bytes went to the socket, though the client
            // need not have read them.
            sent += bytes.size();
            return true;
        };
        auto finished = [this](bool whole) {
            // The server library passes false when the body did not go out whole, whether the
            // provider gave up or a write failed. Nothing here clears the flag, so it speaks for
            // all replies so far.
            if (!whole) reply_broken = true;
        };
        if (body.announce_length) {
            res.set_content_provider(
                static_cast<std::size_t>(body.size), "application/octet-stream",
                [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provide(offset, sink); },
                finished);
        } else {
            res.set_chunked_content_provider("application/octet-stream",
                                             [provide, size = body.size](std::size_t offset, httplib::DataSink& sink) {
                                                 // Without a length the provider has to announce the
                                                 // end itself. This test comes first because slice()
                                                 // needs an offset below the size.
                                                 if (offset >= size) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return provide(offset, sink);
                                             },
                                             finished);
        }
    });
}

void Origin::stall(std::chrono::milliseconds limit) {
    std::unique_lock guard(lock_);
    // Returns at the release or at the limit, whichever is first. A release is permanent, so later
    // stalls do not wait at all.
    changed_.wait_for(guard, limit, [&] { return released_; });
}

void Origin::release() {
    std::lock_guard guard(lock_);
    released_ = true;
    changed_.notify_all();
}

void Origin::start() {
    // A write to a client that stops reading blocks this long: far beyond any
    // wait in the tests, so a reply breaks early only when the client closes.
    server.set_write_timeout(60, 0);
    port_ = server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot listen on a loopback port");
    // The port is bound before the thread starts, so url() is correct from then on. The loop below
    // waits until the server runs, so neither a request nor the destructor's stop() can come too
    // early.
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string Origin::url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

bool Origin::wait_for_broken_reply(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reply_broken && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The flag is read once more, so a break noticed right at the deadline still counts.
    return reply_broken;
}

RawOrigin::RawOrigin(std::string reply) {
    listener_ = loopback_listener(port_);
    thread_ = std::thread([this, reply = std::move(reply)] {
        pollfd waiting{listener_, POLLIN, 0};
        // Waking every 50 ms lets the destructor end the thread even if no client ever connects.
        while (!ending_ && poll(&waiting, 1, 50) == 0) {
        }
        if (ending_) return;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        std::string head;
        char buffer[4096];
        // The request is read up to its blank line before the reply, since closing a socket with
        // unread data can reset the connection and lose what was sent.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of ending the
        // process with SIGPIPE.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_RDWR);
        close(connection);
    });
}

RawOrigin::~RawOrigin() {
    // The listener is closed after the join because the thread polls and accepts on it.
    ending_ = true;
    thread_.join();
    close(listener_);
}

std::string RawOrigin::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The system has just given out this port and its listener is closed again, so a connection to it
// is refused.
int closed_port() {
    int port = 0;
    close(loopback_listener(port));
    return port;
}

}  // namespace quillmere::testing
