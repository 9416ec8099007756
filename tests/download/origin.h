// Local stand-ins for the model hub, on loopback ports: an httplib server whose
// handlers the tests register as small lambdas (with helpers for generated
// bodies that can be cut off or stalled), and a raw server that answers one
// request with a canned reply for what httplib would never send.
//
// Threading: handlers run on the server's threads; the counters are atomics.
// Register handlers before start().
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

namespace quillmere::testing {

inline constexpr std::uint64_t MIB = 1048576;
inline constexpr std::uint64_t NEVER = std::numeric_limits<std::uint64_t>::max();

// The bytes of a generated body of `size` bytes. A model body is a GGUF file
// whose one tensor of 8-bit integers fills all that follows its header; any other
// body begins with "<htm". The rest is a pattern that differs from piece to piece.
std::string body_text(std::uint64_t size, bool gguf = true);
// The header of such a model body: what a GGUF reader reads before the tensor data.
std::string model_head(std::uint64_t size);

struct BodySpec {
    std::uint64_t size = 0;
    bool announce_length = true;       // Content-Length, or chunked without it
    bool gguf = true;                  // a GGUF model file (else it begins "<htm")
    std::uint64_t cut_after = NEVER;   // close the connection after this many bytes
    std::uint64_t stall_after = NEVER; // send nothing more after this many bytes until released
};

class Origin {
public:
    Origin() = default;
    ~Origin();
    Origin(const Origin&) = delete;
    Origin& operator=(const Origin&) = delete;

    // Serves a generated body at `path`, a slice at a time, counting what it sent.
    void serve(const std::string& path, BodySpec body);
    // Holds the calling handler until release() or the limit.
    void stall(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void release();

    void start();
    std::string url(const std::string& path) const;
    // Waits until a reply has ended before its whole body was written.
    bool wait_for_broken_reply(std::chrono::milliseconds limit);

    httplib::Server server;
    std::atomic<std::uint64_t> sent{0};      // body bytes written successfully
    std::atomic<bool> reply_broken{false};   // a reply ended unfinished (cut, or the client left)

private:
    std::thread thread_;
    int port_ = 0;
    std::mutex lock_;  // guards released_
    std::condition_variable changed_;
    bool released_ = false;
};

// Accepts one connection, reads the request head, sends `reply` and closes.
class RawOrigin {
public:
    explicit RawOrigin(std::string reply);
    ~RawOrigin();
    RawOrigin(const RawOrigin&) = delete;
    RawOrigin& operator=(const RawOrigin&) = delete;
    std::string url(const std::string& path) const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> ending_{false};
    std::thread thread_;
};

// A loopback port on which nothing listens.
int closed_port();

}  // namespace quillmere::testing
