// Reply forms, body reading, event frames and the service's own HTML pages.
// Pure functions; any thread.
#include "service/http.h"
#include "service/pages.h"

namespace quillmere {

// Fills in Reply values, one function for each kind, and leaves the fields a kind does not set at
// Reply's defaults. Errors pass through json_reply, which moves the object in unserialised. An
// event stream reply holds a producer to be pulled one event at a time, and event_frame turns an
// event into its text form. In the other direction, read_body turns a request into Json or throws
// BadRequest.
Reply json_reply(Json object, int status) {
    Reply reply;
    reply.kind = Reply::Kind::Json;
    reply.status = status;
    reply.json = std::move(object);
    return reply;
}

Reply json_error_reply(const std::string& text, int status) {
    Json object = Json::object();
    object["error"] = text;
    return json_reply(std::move(object), status);
}

Reply attachment_reply(std::string bytes, std::string content_type, std::string filename) {
    Reply reply;
    reply.kind = Reply::Kind::Attachment;
    reply.body = std::move(bytes);
    reply.content_type = std::move(content_type);
    reply.filename = std::move(filename);
    return reply;
}

Reply event_stream_reply(std::shared_ptr<EventProducer> producer) {
    Reply reply;
    reply.kind = Reply::Kind::Events;
    reply.events = std::move(producer);
    return reply;
}

namespace {

class SingleEvent final : public EventProducer {
public:
    explicit SingleEvent(Json event) : event_(std::move(event)) {}
    std::optional<Json> next() override {
        // Moving out of an optional leaves it engaged, so without the reset below a second call
        // would return a moved-from Json instead of the nullopt that ends the stream.
        std::optional<Json> event = std::move(event_);
        event_.reset();
        return event;
    }

private:
    std::optional<Json> event_;
};

}  // namespace

std::shared_ptr<EventProducer> single_event_stream(Json event) {
    return std::make_shared<SingleEvent>(std::move(event));
}

Json read_body(const Request& request) {
    // parse_json would refuse an empty body too, but as a syntax error at a byte position.
    if (request.body.empty()) throw BadRequest("The request body is empty.");
    return parse_json(request.body);
}

std::string event_frame(const Json& event) {
    // The writer escapes line feeds inside strings and adds none, so an event always fits one data
    // line, and the blank line ends the frame.
    return "data: " + write_event_json(event) + "\n\n";
}

// A status without a case keeps the general wording, so 503 is headed "503 Error". Nothing is
// escaped here, so titles and advice must be valid HTML text as written.
std::string error_page(int status) {
    const char* title = "Error";
    const char* advice = "The request could not be completed.";
    switch (status) {
        case 400: title = "Bad Request"; advice = "The request could not be read."; break;
        case 403: title = "Forbidden"; advice = "This request is not allowed."; break;
        case 404: title = "Not Found"; advice = "Nothing is here."; break;
        case 405: title = "Method Not Allowed"; advice = "This address does not accept that method."; break;
        case 411: title = "Length Required"; advice = "A request body must state its length."; break;
        case 413: title = "Payload Too Large"; advice = "The request body is larger than Quillmere accepts."; break;
        case 415: title = "Unsupported Media Type"; advice = "Compressed request bodies are not accepted."; break;
        case 500: title = "Internal Server Error"; advice = "Something went wrong on the server."; break;
    }
    const std::string heading = std::to_string(status) + " " + title;
    return "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + heading +
           "</title></head><body><h1>" + heading + "</h1><p>" + advice + "</p></body></html>\n";
}

}  // namespace quillmere
