// Socket work below the HTTP library: telling a client that has reset its
// connection from one that has only shut its sending side, writing bytes to a
// client with a limit on how long it may take nothing, and writing an event
// stream's chunks from a writer thread of the stream's own. The HTTP library is
// not seen here. Internal to service/; threading as each item says.
#pragma once

#include "service/http.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace quillmere {

// Whether the other end has reset the connection (or it is otherwise broken),
// asked without reading or writing. An end of input is not enough: a client that
// has shut only its sending side is still there to read the reply. Any thread.
bool peer_has_reset(int fd);

// Whether the client has shut its sending side: the end of its input waits to be
// read. Any thread.
bool peer_sent_end(int fd);

// Writes all of `bytes` to a socket, waiting while the client's buffers are
// full, but for no more than `stall_limit` at a time. False when the client has
// gone or takes nothing for that long.
bool send_all(int fd, std::string_view bytes, std::chrono::milliseconds stall_limit);

// Writes what the socket takes of `bytes` without waiting: how many bytes it
// took, or SEND_FAILED when the client has gone.
inline constexpr std::size_t SEND_FAILED = static_cast<std::size_t>(-1);
std::size_t send_now(int fd, std::string_view bytes);

// The reason phrase of a status the service sends.
const char* reason_phrase(int status);

// One event stream's connection: the bytes waiting for the client, the thread
// that writes them, and what the producer's client check asks. Each event is
// written the moment it is made, as far as the client's buffers take it; what
// they do not take waits here for the writer thread, which writes it as fast as
// the client reads. So the producer works at its own pace and a slow reader only
// lets bytes wait (a note is tens of kilobytes). A client that takes nothing for
// the stall limit is given up, as is one whose socket fails.
//
// The line end that closes a chunk is sent with the next chunk, not at once. It
// is the one thing the stream can write without saying anything, and it tells a
// client that has shut its sending side (and still reads) from one that has
// closed the connection: when the end of the client's input shows while nothing
// else waits to be written, it is sent, and a closed connection answers it with a
// reset. So a producer that writes nothing for long (text the model keeps
// hidden) still learns that its client has closed.
//
// Threading: push_event(), push_end() and finish() are called by the request's
// thread, client_gone() by any thread; bytes are written under `lock_` (without
// waiting) or by the writer thread, never by two at once. `lock_` guards
// pending_, owes_line_end_, writing_ and closing_.
class StreamConnection {
public:
    // More than this waiting, and push_event() waits for the client to take some.
    static constexpr std::size_t MAX_WAITING_BYTES = 8 * 1048576;

    StreamConnection(int fd, std::chrono::milliseconds stall_limit);
    ~StreamConnection() { stop_writer(); }
    StreamConnection(const StreamConnection&) = delete;
    StreamConnection& operator=(const StreamConnection&) = delete;

    void start_writer() { writer_ = std::thread([this] { run(); }); }
    // Waits until the writer has written what it can and has ended.
    void stop_writer() {
        {
            std::lock_guard hold(lock_);
            closing_ = true;
        }
        changed_.notify_all();
        if (writer_.joinable()) writer_.join();
        serving_ = false;
    }

    // The stream's head (empty after the first event) and one event as its chunk.
    void push_event(const std::string& head, const std::string& frame) {
        char size[20];
        std::snprintf(size, sizeof size, "%zx\r\n", frame.size());
        std::unique_lock hold(lock_);
        changed_.wait(hold, [&] { return pending_.size() < MAX_WAITING_BYTES || write_failed_; });
        if (write_failed_) return;
        std::string bytes = owes_line_end_ ? "\r\n" : "";
        bytes += head + size + frame;
        owes_line_end_ = true;
        send_or_queue(bytes);
    }
    // The head (when no event came before) and the last chunk.
    void push_end(const std::string& head) {
        std::lock_guard hold(lock_);
        if (write_failed_) return;
        std::string bytes = owes_line_end_ ? "\r\n" : "";
        bytes += head + "0\r\n\r\n";
        owes_line_end_ = false;
        send_or_queue(bytes);
    }
    // Waits until everything pushed has been written; false when the client has gone.
    bool finish() {
        std::unique_lock hold(lock_);
        changed_.wait(hold, [&] { return (pending_.empty() && !writing_) || write_failed_; });
        return !write_failed_;
    }

    bool write_failed() const { return write_failed_; }

    bool client_gone() {
        if (!serving_ || write_failed_) return true;
        if (peer_has_reset(fd_)) return true;
        if (peer_sent_end(fd_)) send_line_end_now();
        return false;
    }

    int fd() const { return fd_; }

private:
    // REQUIRES: lock_ is held. Bytes that nothing waits before are written at once,
    // as far as the client's buffers take them without waiting (the usual case:
    // each event leaves the moment it is made, with no hand-over); the rest waits
    // for the writer thread.
    void send_or_queue(std::string bytes) {
        if (pending_.empty() && !writing_) {
            const std::size_t sent = send_now(fd_, bytes);
            if (sent == SEND_FAILED) {
                write_failed_ = true;
                changed_.notify_all();
                return;
            }
            bytes.erase(0, sent);
        }
        if (bytes.empty()) return;
        pending_ += bytes;
        changed_.notify_all();
    }

    void send_line_end_now() {
        std::lock_guard hold(lock_);
        if (!owes_line_end_ || !pending_.empty() || writing_ || write_failed_) return;
        owes_line_end_ = false;
        send_or_queue("\r\n");
    }

    void run() {
        std::unique_lock hold(lock_);
        for (;;) {
            changed_.wait(hold, [&] { return !pending_.empty() || closing_; });
            if (pending_.empty()) return;
            std::string bytes = std::move(pending_);
            pending_.clear();
            writing_ = true;
            hold.unlock();
            const bool written = send_all(fd_, bytes, stall_limit_);
            hold.lock();
            writing_ = false;
            if (!written) write_failed_ = true;
            changed_.notify_all();
            if (!written) return;
        }
    }

    const int fd_;
    const std::chrono::milliseconds stall_limit_;
    std::atomic<bool> serving_{true};  // false once the stream has ended: fd may be gone
    std::atomic<bool> write_failed_{false};
    std::mutex lock_;
    std::condition_variable changed_;
    std::string pending_;
    bool owes_line_end_ = false;  // the last chunk written still needs its line end
    bool writing_ = false;
    bool closing_ = false;
    std::thread writer_;
};

// Sends an event stream on the connection's socket: the status line and the
// headers together with the first event (which the handler's thread has already
// taken from the producer, so nothing was sent before it existed), then one chunk
// per event as the producer hands them over, the last chunk, and the end of the
// connection. The producer is asked for its next event as soon as the last one
// has been handed to the writer, not once it has been written.
//
// The connection is not kept for another request. A browser that cancels a reply
// on a connection it could reuse goes on reading the rest for a few seconds, to
// keep the connection: a stopped note's stream would then look read, and its
// producer would hold the model, until the browser gave up. On a connection that
// ends with the reply, a cancel closes it at once.
void stream_events(StreamConnection& connection, const Reply& reply, EventProducer& producer,
                   std::optional<Json> first);

}  // namespace quillmere
