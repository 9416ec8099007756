// The shared parts of the note generation benchmarks; see bench_support.h.
#include "bench_support.h"

#include "note/completion.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "support/note_model.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>

namespace quillmere::bench {
namespace {

namespace fs = std::filesystem;

// The notes field is blank because record_with_notes fills it in. The text has to stay valid JSON,
// since Json::parse throws on a syntax error.
constexpr const char* REFERENCE_RECORD = R"json({
  "client_id": "J.D.",
  "session_date": "2024-03-05",
  "session_type": "Telehealth (video)",
  "duration": 50,
  "cpt_code": "90834",
  "diagnosis_codes": ["F41.1", "F32.0"],
  "treatment_goals": "  Reduce worry episodes to 2 per week.\n",
  "notes": "",
  "mental_status": {"Appearance": "Well-groomed", "Mood": "", "Orientation": "X3: Oriented to person, place, and time"},
  "assessment_scores": {"GAD-7": 12, "PHQ-9": ""},
  "interventions": ["CBT", "Diaphragmatic breathing"],
  "safety_assessment": {
    "denies_all_risk": false,
    "areas": [{"area": "Suicidal ideation", "level": "Low", "intent_to_act": " Denied ",
               "plan_to_act": "", "protective_factors": "Family support"}]
  }
})json";

// Cuts the text at every byte that is not a letter or digit and keeps the case. "GAD-7: 12" gives
// "GAD" and "12"; the lone "7" is dropped.
void add_words(const std::string& text, std::set<std::string>& words) {
    std::string word;
    // The added space ends the last word, which would otherwise never be inserted.
    for (const char c : text + " ") {
        // The cast matters for bytes of multi-byte characters: isalnum is undefined for negative
        // values.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else {
            if (word.size() >= 2) words.insert(word);
            word.clear();
        }
    }
}

// Owns one socket, so that every throw in streamed_note still closes it.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

}  // namespace

const std::string SYSTEM(SYSTEM_PROMPT);
const char* const REFERENCE_NOTES = "Client reports work stress; practiced breathing in session.";
// Each starts with a space because it is appended directly to the full stop of REFERENCE_NOTES.
const std::vector<std::string> NOTE_VARIATIONS = {
    " Sleep onset improved on two nights.",
    " Discussed a conflict with a sibling; used role play.",
    " Worry episodes down to four this week.",
    " Reports better sleep after the breathing practice.",
    " Missed one homework exercise because of a deadline.",
};

Json record_with_notes(const std::string& notes) {
    Json record = Json::parse(REFERENCE_RECORD);
    record["notes"] = notes;
    return record;
}

// Only the words of the options are read here, so the path is a placeholder. The set drops
// duplicates and sorts, which gives the same list on every call.
std::vector<std::string> note_words() {
    const TinyGgufOptions options = note_model_options("unused");
    std::set<std::string> words(options.words.begin(), options.words.end());
    add_words(build_user_prompt(record_with_notes(REFERENCE_NOTES)), words);
    for (const std::string& variation : NOTE_VARIATIONS) add_words(variation, words);
    return {words.begin(), words.end()};
}

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// REQUIRES: at least one value. Works on its own copy, so the caller's values stay in run order
// for printing. For 3, 1, 10, 2 the sorted middle pair is 2 and 3, giving 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Goes to standard error, which QuietStdout leaves alone, so progress still shows while standard
// output is silenced.
void progress(const std::string& bench, const std::string& text) { std::cerr << bench << ": " << text << std::endl; }

ScratchHome::ScratchHome() {
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "quillmere-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
    path_ = pattern;
}

ScratchHome::~ScratchHome() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

QuietStdout::QuietStdout() {
    // Text already buffered belongs to the real output; unflushed, it would end up in /dev/null.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ < 0 || null < 0) throw std::runtime_error("cannot redirect standard output");
    dup2(null, STDOUT_FILENO);
    close(null);
}

QuietStdout::~QuietStdout() {
    // Flushed before the descriptor is restored, or text buffered during the quiet spell would
    // appear after all.
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
}

// The token lists and the saved state are emptied together with the context's memory, so that none
// of them describes tokens the context no longer holds.
void forget_prompt_cache(ModelInstance& instance) {
    llama_memory_clear(llama_get_memory(instance.context.get()), true);
    instance.cached_tokens.clear();
    instance.checkpoint_tokens.clear();
    instance.checkpoint_state.clear();
}

FirstToken time_first_token(ModelInstance& instance, const std::string& user, bool cold) {
    // Taken before forget_prompt_cache, which requires it, and held until the result is returned.
    std::lock_guard lock(instance.completion_lock);
    if (cold) forget_prompt_cache(instance);
    // Started after the lock and the clearing, so neither a wait nor the reset counts as prompt
    // time.
    const auto begin = Clock::now();
    SamplingSettings settings;
    settings.seed = 1;
    Completion completion(instance, SYSTEM, user, settings);
    completion.start();
    // The first token is the one sampled once the prompt is read, whether it shows or
    // not: a random model may open a thought channel and show nothing for thousands
    // of tokens.
    completion.next_piece();
    // Braced initialisers are evaluated left to right, so the clock is read before the counts are
    // fetched.
    return {seconds_between(begin, Clock::now()), completion.prompt_token_count(), completion.reused_token_count()};
}

NoteRun streamed_note(int port, const std::string& path, const std::string& body) {
    Descriptor socket_fd(socket(AF_INET, SOCK_STREAM, 0));
    if (socket_fd.fd < 0) throw std::runtime_error("cannot open a socket");
    // An hour without data makes recv fail, which ends the run with an exception instead of a
    // hang.
    timeval limit{3600, 0};
    setsockopt(socket_fd.fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_fd.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to the service");
    }
    // "Connection: close" matters to the last read loop, which runs until the service closes the
    // connection.
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    // send may accept only part of the request, so the rest is offered again.
    for (std::size_t sent = 0; sent < request.size();) {
        // With MSG_NOSIGNAL a connection closed by the service is reported as an error; otherwise
        // SIGPIPE would end the process.
        const auto n = send(socket_fd.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("cannot send the request");
        sent += static_cast<std::size_t>(n);
    }

    // Each event is one chunk holding "data: {...}\n\n"; a JSON string never
    // holds an unescaped quote, so `data: {"` marks the start of an event.
    const std::string mark = "data: {\"";
    NoteRun run;
    std::string received;
    std::size_t scanned = 0;
    std::optional<Clock::time_point> first;
    std::optional<Clock::time_point> done;
    char buffer[16384];
    while (!done) {
        const auto n = recv(socket_fd.fd, buffer, sizeof buffer, 0);
        if (n <= 0) throw std::runtime_error("the stream ended before its done event");
        // Read before the scan, so parsing time stays out of the figure. Events that arrive in one
        // read share this time.
        const auto arrived = Clock::now();
        received.append(buffer, static_cast<std::size_t>(n));
        // Waits for the whole status line before judging it, since the first read may hold only
        // part of it.
        if (!received.starts_with("HTTP/1.1 200") && received.find("\r\n") != std::string::npos) {
            throw std::runtime_error(path + " answered " + received.substr(0, received.find("\r\n")));
        }
        // A break leaves scanned unchanged, so an incomplete event is found again once more bytes
        // have arrived.
        for (std::size_t at; (at = received.find(mark, scanned)) != std::string::npos; scanned = at + 1) {
            // Six characters tell the kinds apart: a token event gives token" and a done event
            // gives done": with its colon.
            const std::string kind = received.substr(at + mark.size(), 6);
            if (kind.size() < 6) break;  // the rest of the event is still on its way
            if (kind == "token\"") {
                if (!first) first = arrived;
                ++run.events;
            } else if (kind.starts_with("done\"")) {
                done = arrived;
            } else {
                const std::size_t end = received.find('\n', at);
                if (end == std::string::npos) break;  // read the whole event first
                // Skips the six characters of "data: " so that the message holds only the event's
                // JSON.
                throw std::runtime_error("the stream ended with " + received.substr(at + 6, end - at - 6));
            }
        }
    }
    while (recv(socket_fd.fd, buffer, sizeof buffer, 0) > 0) {
        // The closing chunk; the service then closes the connection.
    }
    if (!first) throw std::runtime_error("the stream sent no token event");
    // Runs from the first token event to the done event, so reading the prompt is left out. The
    // tokens and outside_decode fields stay 0, as the stream does not tell them.
    run.seconds = seconds_between(*first, *done);
    return run;
}

// Counts events, not generated tokens. n events span n - 1 gaps: 128 events in 12.7 s give 127 /
// 12.7 = 10 per second. With fewer than two events there is no gap, and the rate is 0.
double rate(const NoteRun& run) { return run.events > 1 ? (run.events - 1) / run.seconds : 0.0; }

}  // namespace quillmere::bench
