// Socket work below the HTTP library; see connection_io.h.
#include "service/connection_io.h"

#include "host/log.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <iostream>

namespace quillmere {
namespace {

#ifdef MSG_NOSIGNAL
// MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE,
// whose default action ends the process. MSG_DONTWAIT keeps each call from blocking whatever mode
// the socket is in, which lets StreamConnection call send_now() while it holds its lock.
constexpr int SEND_FLAGS = MSG_NOSIGNAL | MSG_DONTWAIT;
#else
constexpr int SEND_FLAGS = MSG_DONTWAIT;  // SO_NOSIGPIPE is set on the socket instead
#endif

}  // namespace

bool peer_has_reset(int fd) {
    // No events are requested because poll() reports POLLERR, POLLHUP and POLLNVAL regardless;
    // input waiting to be read therefore does not wake it.
    pollfd polled{fd, 0, 0};
    // The zero timeout makes this a snapshot. A failed poll() also answers false, so a connection
    // is reported as reset only on positive evidence.
    if (poll(&polled, 1, 0) <= 0) return false;
    return (polled.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
}

// A short count means the socket's buffer is full, and the caller must keep the rest. With 5000
// bytes and room for 3000, the first send takes 3000, the second reports EAGAIN, and 3000 is
// returned. Empty input returns 0 without touching the socket.
std::size_t send_now(int fd, std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, SEND_FLAGS);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        // A signal arrived before anything was transferred, so the same offset is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Bytes accepted earlier in this call are not reported: after a failure the connection is
        // given up, so the caller has no use for a partial count.
        return SEND_FAILED;
    }
    return sent;
}

// Alternates between writing what fits and sleeping until the socket has room. StreamConnection's
// writer thread calls it with the lock released, so the waits here do not hold up client_gone() or
// an event being queued.
bool send_all(int fd, std::string_view bytes, std::chrono::milliseconds stall_limit) {
    while (true) {
        const std::size_t sent = send_now(fd, bytes);
        if (sent == SEND_FAILED) return false;
        bytes.remove_prefix(sent);
        if (bytes.empty()) return true;
        pollfd polled{fd, POLLOUT, 0};
        // The limit covers one wait and starts afresh after each round, so a slow client that
        // keeps taking bytes may take far longer in total. With a limit of 10 seconds, a client
        // that makes room every 9 seconds is never given up.
        const int ready = poll(&polled, 1, static_cast<int>(stall_limit.count()));
        if (ready < 0 && errno == EINTR) continue;
        // Zero means the stall limit passed with no room in the buffer. The error flags are
        // checked as well because poll() can return a positive count for a broken socket.
        if (ready <= 0 || (polled.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    }
}

bool peer_sent_end(int fd) {
    pollfd polled{fd, POLLIN, 0};
    // With nothing to read and no end of input, poll() returns 0 and the client counts as still
    // sending.
    if (poll(&polled, 1, 0) <= 0) return false;
    char byte = 0;
    // recv() returns 0 only at the end of the input. MSG_PEEK leaves a waiting byte in place for
    // whoever reads the socket next; such a byte gives 1, so an end that lies behind unread data
    // is not noticed yet. An error gives -1 and also answers false.
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// The descriptor is borrowed: the destructor stops the writer thread but does not close it. No
// thread runs until start_writer() is called.
StreamConnection::StreamConnection(int fd, std::chrono::milliseconds stall_limit) : fd_(fd), stall_limit_(stall_limit) {
#ifndef MSG_NOSIGNAL
    int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_NOSIGPIPE, &yes, sizeof yes);
#endif
}

// Returns string literals, so the pointer stays valid for the whole run. A status missing from the
// table still gets a phrase, which keeps the status line well formed.
const char* reason_phrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 415: return "Unsupported Media Type";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Unknown";
    }
}

// Runs on the request's thread and returns only when the stream is over. Each turn hands one event
// to the connection and then asks the producer for the next; an empty optional is the normal end.
// The loop can also end through a failed write or an exception from the producer, and these differ
// in whether the last chunk is sent and whether the producer must be told to stop.
void stream_events(StreamConnection& connection, const Reply& reply, EventProducer& producer,
                   std::optional<Json> event) {
    // The head is only built here. It travels in the same push as the first event, or with the
    // last chunk when there is no event at all.
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason_phrase(reply.status) + "\r\n";
    head += "Content-Type: text/event-stream; charset=utf-8\r\n";
    head += "Cache-Control: no-cache\r\nX-Accel-Buffering: no\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    // The length of the stream is not known in advance, so chunked framing marks where the body
    // ends, and a client can tell a complete stream from one cut short.
    head += "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n";

    bool ended = false;  // the producer has ended (or failed) of itself
    connection.start_writer();
    for (;;) {
        // If the very first event is already empty, the head is still unsent and push_end() sends
        // it with the zero-size chunk, giving a valid reply with an empty body.
        if (!event) {
            ended = true;
            connection.push_end(head);
            break;
        }
        connection.push_event(head, event_frame(*event));
        // Later pushes must carry an empty head, or the status line and headers would appear again
        // inside the body.
        head.clear();
        // The client is lost while the producer may still have work to do, so `ended` stays false
        // and the producer is stopped below.
        if (connection.write_failed()) break;
        try {
            event = producer.next();
        } catch (const std::exception& failure) {
            // Producers report their own failures as error events; one that
            // escapes anyway ends the stream without a proper close.
            std::cerr << "Failure in an event stream: " << with_stack_trace(failure.what()) << std::endl;
            // The producer is finished, so it needs no stop(). push_end() is skipped, and the
            // missing last chunk shows the client that the stream was cut short.
            ended = true;
            break;
        }
    }
    // The order matters: finish() waits until the queued bytes are written or the write has
    // failed, then stop_writer() joins the thread and makes client_gone() answer true without
    // touching the descriptor. Only after that may the socket be shut down, or bytes still waiting
    // would be lost.
    connection.finish();
    connection.stop_writer();
    // Reached with `ended` false only when the loop was left because of a failed write.
    if (!ended) producer.stop();
    // Ends the connection after the last chunk; the library, finding it shut,
    // writes nothing more and closes it.
    shutdown(connection.fd(), SHUT_RDWR);
}

}  // namespace quillmere
