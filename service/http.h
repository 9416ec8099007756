// The HTTP service as the rest of the program sees it: requests, replies, event
// producers and the route table. Only service/http_server.cpp includes httplib.h.
//
// Replies are never compressed, whatever the request's Accept-Encoding: every
// event reaches the client as its own chunk the moment it is produced. A request
// body must state its length and may hold at most MAX_BODY_BYTES; a request that
// the service refuses (another site's, or a body too large) is answered before
// any of its body is read.
//
// An event stream is written as fast as its client reads, by a thread of the
// stream's own, while the producer is asked for its next event as soon as it has
// handed over the last: a client that reads slowly never holds the producer up.
// A client that takes nothing for 30 seconds is given up. The connection ends
// with the stream.
//
// Threading: every connection is served on a thread of its own; a handler and
// the event producer it returns run on that thread only. The service holds no
// lock that a handler waits for.
#pragma once

#include "service/json.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

struct Request {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string> headers;  // names in lower case
};

// A pull producer of events: next() hands over the next event's JSON object, or
// nothing when the stream has ended; stop() is called once when the client has
// gone (an event handed over could not be delivered). Both run on the request's
// thread.
class EventProducer {
public:
    virtual ~EventProducer() = default;
    virtual std::optional<Json> next() = 0;
    virtual void stop() {}

    // Whether the client has gone: a write to it failed, it took nothing for too
    // long, or it reset the connection (a client that only shut its sending side
    // is still there). The service sets it before it asks for the first event; it
    // may be asked from any thread, and says yes once the stream has ended. A
    // producer that may work for long between two events (text the model keeps
    // hidden, say) asks it now and then and ends early when the answer is yes:
    // nobody would read what follows.
    std::function<bool()> client_gone = [] { return false; };
};

struct Reply {
    enum class Kind { Json, Attachment, Page, Events };
    Kind kind = Kind::Json;
    int status = 200;
    Json json;                                // Kind::Json
    std::string body;                         // Attachment and Page bytes
    std::string content_type;                 // Attachment
    std::string filename;                     // Attachment
    std::vector<std::pair<std::string, std::string>> headers;  // extra headers
    std::shared_ptr<EventProducer> events;    // Kind::Events
};

Reply json_reply(Json object, int status = 200);
Reply json_error_reply(const std::string& text, int status);
Reply attachment_reply(std::string bytes, std::string content_type, std::string filename);
Reply event_stream_reply(std::shared_ptr<EventProducer> producer);
// A stream of exactly one event: a failure that is known before the stream starts
// (a prompt too long, a second download), told the way a stream tells failures.
std::shared_ptr<EventProducer> single_event_stream(Json event);

// The body read as JSON whatever its Content-Type; throws BadRequest when it is
// empty or not valid JSON (the service answers that with its 400 page).
Json read_body(const Request& request);

using Handler = std::function<Reply(const Request&)>;

// The largest request body the service reads: far above any session record.
inline constexpr std::size_t MAX_BODY_BYTES = 16 * 1048576;

// What a GET route does besides answering. HEAD runs the GET handler of a route
// that only reads; a route that changes state answers HEAD with the 405 reply.
enum class Effect { ReadsOnly, ChangesState };

class App {
public:
    App(std::string templates_dir, std::string static_dir);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void route(const std::string& method, const std::string& path, Handler handler,
               Effect effect = Effect::ReadsOnly);

    // Listens on host:port and serves until the process ends. Throws
    // std::runtime_error when it cannot listen.
    void run(const std::string& host, int port);
    // For tests: listen on a free loopback port, serve on a thread, return the port.
    int start_in_background();
    // For tests: how long a stream's client may take nothing before the stream
    // ends (by default 30 seconds).
    void set_stalled_client_limit(std::chrono::milliseconds limit);
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One server-sent event frame: "data: ", the one-line JSON, two line feeds.
std::string event_frame(const Json& event);

}  // namespace quillmere
