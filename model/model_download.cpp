// The model download stream. The transfer is one libcurl easy handle in a multi
// handle of its own, driven only from inside next(): each call runs it until the
// next piece of DOWNLOAD_PIECE_SIZE bytes has been written to the temporary
// download file, and the write callback then pauses it (CURL_WRITEFUNC_PAUSE)
// until the service asks for the next event. A client that has gone therefore
// costs at most the piece in flight, and memory stays at one receive buffer
// whatever the size of the file. When the length is not announced no event is
// due while the body arrives, so the whole body is received in one call.
//
// The body must begin with the GGUF magic, so an error page or a captive portal
// answered with status 200 fails at once. Before the finished file is moved onto
// the model, it must read as a GGUF file (header, metadata and tensor table) whose
// size is what its tensors need, and where the hub published the file's SHA-256
// (a large file's redirect carries it in X-Linked-Etag) the bytes, hashed as they
// arrived, must match it. A file that fails is deleted; the model stays.
//
// Threading: a stream and its libcurl callbacks run on the request's thread
// only. g_download_running is the one value shared between streams; a stream
// claims it for its whole length. No exception leaves a libcurl callback: each
// catches, keeps the message for next() to report and returns libcurl's abort
// value.
#include "model/model_download.h"

#include "model/model_manager.h"
#include "model/prompt_state.h"
#include "model/sha256.h"

#include <curl/curl.h>
#include <gguf.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view MODEL_FILE_MAGIC = "GGUF";
constexpr long MAX_REDIRECTS = 10;
constexpr long RECEIVE_BUFFER_SIZE = 128 * 1024;
constexpr double BYTES_PER_MB = 1048576.0;

std::atomic<bool> g_download_running{false};  // true while one stream holds the download

struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlMultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string errno_text(int error) { return std::error_code(error, std::generic_category()).message(); }

void init_curl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("the HTTP client cannot be initialised");
        }
    });
}

// One transfer: an easy handle inside a multi handle of its own. Destroying it
// closes the connection.
class Transfer {
public:
    Transfer() : multi_(curl_multi_init()), easy_(curl_easy_init()) {
        if (!multi_ || !easy_) throw std::runtime_error("the HTTP client cannot create a transfer");
    }
    ~Transfer() {
        if (added_) curl_multi_remove_handle(multi_.get(), easy_.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy() const { return easy_.get(); }
    CURLM* multi() const { return multi_.get(); }

    template <typename Value>
    void set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
        if (result != CURLE_OK) {
            throw std::runtime_error(std::string("the HTTP client refused a setting: ") + curl_easy_strerror(result));
        }
    }
    void start() {
        const CURLMcode result = curl_multi_add_handle(multi_.get(), easy_.get());
        if (result != CURLM_OK) throw std::runtime_error(curl_multi_strerror(result));
        added_ = true;
    }

private:
    std::unique_ptr<CURLM, CurlMultiDeleter> multi_;
    std::unique_ptr<CURL, CurlEasyDeleter> easy_;
    bool added_ = false;
};

// Holds the single download of the process while it is held.
class DownloadClaim {
public:
    DownloadClaim() : held_(!g_download_running.exchange(true)) {}
    ~DownloadClaim() { release(); }
    DownloadClaim(const DownloadClaim&) = delete;
    DownloadClaim& operator=(const DownloadClaim&) = delete;

    bool held() const { return held_; }
    void release() {
        if (held_) {
            held_ = false;
            g_download_running = false;
        }
    }

private:
    bool held_;
};

Json progress_event(const char* stage, Json pct, const std::string& msg) {
    Json event = Json::object();
    event["stage"] = stage;
    event["pct"] = std::move(pct);
    event["msg"] = msg;
    return event;
}

Json error_event(const std::string& text) {
    Json event = Json::object();
    event["error"] = text;
    return event;
}

Json done_event() {
    Json event = Json::object();
    event["done"] = true;
    event["msg"] = "AI model ready!";
    return event;
}

// Whole MB, ties to even (the default rounding mode).
long long whole_mb(std::uint64_t bytes) {
    return static_cast<long long>(std::nearbyint(static_cast<double>(bytes) / BYTES_PER_MB));
}

Json download_event(std::uint64_t downloaded, std::uint64_t total) {
    const double percent = static_cast<double>(downloaded) / static_cast<double>(total) * 100.0;
    const double pct = std::nearbyint(percent * 10.0) / 10.0;  // a double: written 35.0, 100.0
    return progress_event("download", pct,
                          std::to_string(whole_mb(downloaded)) + " MB of " + std::to_string(whole_mb(total)) + " MB");
}

std::string duration_text(std::chrono::milliseconds duration) {
    if (duration.count() % 1000 == 0) return std::to_string(duration.count() / 1000) + " seconds";
    return std::to_string(duration.count()) + " milliseconds";
}

// The value of a Content-Length header: digits only, blanks around them allowed.
// A header line's value without the blanks around it (and the line's own end).
std::string_view header_value(std::string_view raw) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!raw.empty() && blank(raw.front())) raw.remove_prefix(1);
    while (!raw.empty() && blank(raw.back())) raw.remove_suffix(1);
    return raw;
}

std::uint64_t parse_content_length(std::string_view raw) {
    raw = header_value(raw);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (raw.empty() || error != std::errc{} || end != raw.data() + raw.size()) {
        throw std::runtime_error("the server announced a Content-Length that is not a whole number");
    }
    return value;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// The SHA-256 in an X-Linked-Etag value (quoted, perhaps weak), in lower case, or
// nothing when the value is no SHA-256.
std::optional<std::string> published_sha256(std::string_view value) {
    value = header_value(value);
    if (value.starts_with("W/")) value.remove_prefix(2);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.size() != 64) return std::nullopt;
    std::string digest;
    for (const char c : value) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        digest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digest;
}

struct GgufFree {
    void operator()(gguf_context* context) const { gguf_free(context); }
};

// Reads the file at `path` as GGUF, header, metadata and tensor table, and checks
// that its size is what the tensors need (their data, each padded to the file's
// alignment). Throws with the reason when it is not such a file.
void check_gguf_file(const std::string& path, std::uint64_t size) {
    const gguf_init_params params{true, nullptr};  // the tables only, no tensor data
    const std::unique_ptr<gguf_context, GgufFree> gguf(gguf_init_from_file(path.c_str(), params));
    if (!gguf) {
        throw std::runtime_error("the file received is not a GGUF model: its header, metadata or tensor table "
                                 "cannot be read");
    }
    const std::int64_t tensors = gguf_get_n_tensors(gguf.get());
    if (tensors <= 0) throw std::runtime_error("the file received is a GGUF file without tensors");
    const std::uint64_t alignment = gguf_get_alignment(gguf.get());
    // The tensors lie one after the other from the data offset, in table order.
    const std::uint64_t last_end =
        gguf_get_tensor_offset(gguf.get(), tensors - 1) + gguf_get_tensor_size(gguf.get(), tensors - 1);
    const std::uint64_t data = gguf_get_data_offset(gguf.get());
    const std::uint64_t needed = data + last_end;
    const std::uint64_t padded = data + (last_end + alignment - 1) / alignment * alignment;
    if (size < needed || size > padded) {
        throw std::runtime_error("the file received has " + std::to_string(size) + " bytes where its tensors need " +
                                 std::to_string(needed));
    }
}

// The loader returned no model: the error it recorded, or why there is none.
std::string load_error_text() {
    const auto error = model_error();
    if (error && !error->empty()) return *error;
    if (model_loading()) return "Model is still loading — please wait a moment.";
    std::error_code ignored;
    if (!fs::exists(MODEL_PATH, ignored)) return "Model load failed: the model file is missing.";
    return "Model load failed: no reason was recorded.";
}

class DownloadStream final : public EventProducer {
public:
    DownloadStream(std::string url, DownloadTimeouts timeouts)
        : url_(std::move(url)), timeouts_(timeouts), temp_path_(MODEL_PATH + ".download") {}

    bool claimed() const { return claim_.held(); }

    std::optional<Json> next() override {
        switch (phase_) {
            case Phase::Connect:
                phase_ = Phase::Receive;
                return progress_event("download", 0, "Connecting to download server…");
            case Phase::Receive:
                return receive();
            case Phase::Place:
                return place();
            case Phase::Load:
                return load();
            case Phase::Ended:
                break;
        }
        return std::nullopt;
    }

    // The client has gone: close the connection and the temporary file, which
    // stays where it is for the next download to empty.
    void stop() override {
        transfer_.reset();
        file_.reset();
        end();
    }

private:
    enum class Phase { Connect, Receive, Place, Load, Ended };
    enum class Progress { PieceReady, Finished };

    // Receives up to the next piece; its progress event, or what follows the body.
    std::optional<Json> receive() {
        try {
            if (!transfer_) {
                start_transfer();
            } else {
                resume_transfer();
            }
            if (run_transfer() == Progress::PieceReady) return download_event(downloaded_, total_);
            finish_body();
            if (total_ != 0 && piece_filled_ > 0) {
                phase_ = Phase::Place;  // the last, shorter piece is reported before the file is placed
                return download_event(downloaded_, total_);
            }
        } catch (const std::exception& failure) {
            return fail(failure.what());
        }
        return place();
    }

    void start_transfer() {
        init_curl();
        transfer_ = std::make_unique<Transfer>();
        Transfer& t = *transfer_;
        error_buffer_[0] = '\0';
        const bool secure = url_.starts_with("https://");
        t.set(CURLOPT_ERRORBUFFER, error_buffer_);
        t.set(CURLOPT_URL, url_.c_str());
        t.set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never leaves HTTPS once the download started on it.
        t.set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        t.set(CURLOPT_FOLLOWLOCATION, 1L);
        t.set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        t.set(CURLOPT_FAILONERROR, 1L);  // a final status of 400 or above fails before any body
        t.set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
        t.set(CURLOPT_SSL_VERIFYPEER, 1L);
        t.set(CURLOPT_SSL_VERIFYHOST, 2L);
        t.set(CURLOPT_NOSIGNAL, 1L);
        t.set(CURLOPT_PROXY, "");  // no proxy from the environment
        t.set(CURLOPT_USERAGENT, "quillmere");
        t.set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_SIZE);
        t.set(CURLOPT_WRITEFUNCTION, &DownloadStream::on_body);
        t.set(CURLOPT_WRITEDATA, static_cast<void*>(this));
        t.set(CURLOPT_HEADERFUNCTION, &DownloadStream::on_header);
        t.set(CURLOPT_HEADERDATA, static_cast<void*>(this));
        t.set(CURLOPT_PREREQFUNCTION, &DownloadStream::on_connected);
        t.set(CURLOPT_PREREQDATA, static_cast<void*>(this));
        last_activity_ = Clock::now();
        t.start();
    }

    // After a piece was reported: the bytes of the last delivery beyond it start
    // the next piece, then the transfer goes on if the callback had paused it.
    void resume_transfer() {
        piece_ready_ = false;
        piece_filled_ = 0;
        last_activity_ = Clock::now();
        const std::string carried = std::move(carry_);
        carry_.clear();
        const std::size_t used = consume(carried.data(), carried.size());
        carry_.assign(carried, used);
        if (paused_ && !piece_ready_) {
            paused_ = false;
            // libcurl may deliver the data it kept right here, through on_body.
            const CURLcode resumed = curl_easy_pause(transfer_->easy(), CURLPAUSE_CONT);
            if (resumed != CURLE_OK) throw std::runtime_error(failure_text(resumed));
        }
    }

    // Runs the transfer until a piece is complete or the transfer has ended;
    // throws its failure.
    Progress run_transfer() {
        CURLM* multi = transfer_->multi();
        for (;;) {
            if (piece_ready_) return Progress::PieceReady;
            if (result_) {
                if (*result_ != CURLE_OK) throw std::runtime_error(failure_text(*result_));
                return Progress::Finished;
            }
            int running = 0;
            const CURLMcode performed = curl_multi_perform(multi, &running);
            if (performed != CURLM_OK) throw std::runtime_error(curl_multi_strerror(performed));
            int queued = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg == CURLMSG_DONE) result_ = message->data.result;
            }
            if (piece_ready_ || result_) continue;

            // Connecting has its own time-out inside libcurl; once connected, each
            // wait for data may last at most timeouts_.data.
            auto wait = std::chrono::milliseconds(1000);
            if (connected_) {
                const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_activity_);
                if (waited >= timeouts_.data) {
                    throw std::runtime_error("no data received for " + duration_text(timeouts_.data));
                }
                wait = std::min(wait, timeouts_.data - waited);
            }
            const CURLMcode polled = curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
            if (polled != CURLM_OK) throw std::runtime_error(curl_multi_strerror(polled));
        }
    }

    std::string failure_text(CURLcode result) const {
        if (callback_error_) return *callback_error_;
        std::string text = error_buffer_[0] != '\0' ? error_buffer_ : curl_easy_strerror(result);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }

    // The body has ended: it must be whole and a GGUF file.
    void finish_body() {
        transfer_.reset();
        if (!file_) start_body();  // an empty body still empties the temporary file
        if (total_ != 0 && downloaded_ != total_) {
            throw std::runtime_error("the download ended after " + std::to_string(downloaded_) + " of " +
                                     std::to_string(total_) + " bytes");
        }
        if (magic_ != MODEL_FILE_MAGIC) throw std::runtime_error("the file received is not a GGUF model");
    }

    // The first body bytes: the length from the final response, and the
    // temporary file created or emptied.
    void start_body() {
        total_ = content_length_ ? parse_content_length(*content_length_) : 0;
        std::FILE* opened = std::fopen(temp_path_.c_str(), "wb");
        if (!opened) throw std::runtime_error("cannot create the temporary download file: " + errno_text(errno));
        file_.reset(opened);
    }

    // Writes body bytes up to the end of the current piece; returns how many it took.
    std::size_t consume(const char* data, std::size_t size) {
        if (size == 0) return 0;
        if (!file_) start_body();
        if (magic_.size() < MODEL_FILE_MAGIC.size()) {
            magic_.append(data, std::min(size, MODEL_FILE_MAGIC.size() - magic_.size()));
            if (magic_.size() == MODEL_FILE_MAGIC.size() && magic_ != MODEL_FILE_MAGIC) {
                throw std::runtime_error("the file received is not a GGUF model");
            }
        }
        const std::size_t take = total_ == 0 ? size : std::min(size, DOWNLOAD_PIECE_SIZE - piece_filled_);
        if (std::fwrite(data, 1, take, file_.get()) != take) {
            throw std::runtime_error("cannot write the temporary download file: " + errno_text(errno));
        }
        if (published_sha256_) hash_.update(data, take);  // known before the body begins
        downloaded_ += take;
        piece_filled_ += take;
        if (total_ != 0 && piece_filled_ == DOWNLOAD_PIECE_SIZE) piece_ready_ = true;
        return take;
    }

    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self) noexcept {
        auto& stream = *static_cast<DownloadStream*>(self);
        const std::size_t bytes = size * count;
        try {
            stream.last_activity_ = Clock::now();
            if (stream.piece_ready_) {
                // The piece waits for its event; libcurl keeps these bytes until resumed.
                stream.paused_ = true;
                return CURL_WRITEFUNC_PAUSE;
            }
            const std::size_t used = stream.consume(data, bytes);
            stream.carry_.append(data + used, bytes - used);
            return bytes;
        } catch (const std::exception& failure) {
            stream.callback_error_ = failure.what();
        } catch (...) {
            stream.callback_error_ = "unknown failure";
        }
        return CURL_WRITEFUNC_ERROR;
    }

    // Keeps the Content-Length of the latest response (redirects pass here too).
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self) noexcept {
        auto& stream = *static_cast<DownloadStream*>(self);
        const std::size_t bytes = size * count;
        try {
            stream.last_activity_ = Clock::now();
            const std::string_view line(data, bytes);
            if (line.starts_with("HTTP/")) {
                stream.content_length_.reset();
                stream.status_ = 0;
                const std::size_t space = line.find(' ');
                if (space != std::string_view::npos) {
                    std::from_chars(line.data() + space + 1, line.data() + line.size(), stream.status_);
                }
            } else if (line == "\r\n" || line == "\n") {
                // A redirect is followed on another request, whose connecting
                // phase the connect time-out covers.
                if (stream.status_ >= 300 && stream.status_ < 400) stream.connected_ = false;
            } else if (starts_with_ignoring_case(line, "content-length:")) {
                stream.content_length_ = std::string(line.substr(15));
            } else if (starts_with_ignoring_case(line, "x-linked-etag:")) {
                // The hub's answer for a large file, before its redirect to where the
                // bytes lie; kept for the rest of the transfer.
                if (auto digest = published_sha256(line.substr(14))) stream.published_sha256_ = std::move(digest);
            }
            return bytes;
        } catch (const std::exception& failure) {
            stream.callback_error_ = failure.what();
        } catch (...) {
            stream.callback_error_ = "unknown failure";
        }
        return CURL_WRITEFUNC_ERROR;
    }

    static int on_connected(void* self, char*, char*, int, int) noexcept {
        auto& stream = *static_cast<DownloadStream*>(self);
        stream.connected_ = true;
        stream.last_activity_ = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    // Closes the temporary file, its bytes on disk, checks it and moves it onto
    // MODEL_PATH.
    std::optional<Json> place() {
        try {
            if (!file_) throw std::logic_error("no temporary download file to place");
            std::FILE* file = file_.release();
            const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
            const int flush_error = errno;
            const bool closed = std::fclose(file) == 0;
            if (!flushed || !closed) {
                throw std::runtime_error("cannot write the temporary download file: " +
                                         errno_text(flushed ? errno : flush_error));
            }
            if (published_sha256_ && hash_.hex_digest() != *published_sha256_) {
                throw std::runtime_error("the file received does not match the SHA-256 the server published for it");
            }
            check_gguf_file(temp_path_, downloaded_);
            fs::rename(temp_path_, MODEL_PATH);
            // The state the system prompt left in the old model goes with it.
            if (!PROMPT_STATE_PATH.empty()) remove_prompt_state(PROMPT_STATE_PATH);
        } catch (const std::exception& failure) {
            return fail(failure.what());
        }
        phase_ = Phase::Load;
        return progress_event("load", 100, "Loading model into memory — this may take a minute…");
    }

    std::optional<Json> load() {
        std::shared_ptr<ModelInstance> model;
        try {
            model = get_llm();
        } catch (const std::exception& failure) {
            end();
            return error_event(std::string("Model load failed: ") + failure.what());
        }
        end();
        if (model) return done_event();
        return error_event(load_error_text());
    }

    // A failure while connecting, receiving or placing: nothing of the download
    // is kept, a stale temporary file included.
    Json fail(const std::string& message) {
        transfer_.reset();
        file_.reset();
        std::error_code ignored;
        fs::remove(temp_path_, ignored);
        end();
        return error_event("Download failed: " + message);
    }

    void end() {
        phase_ = Phase::Ended;
        claim_.release();
    }

    const std::string url_;
    const DownloadTimeouts timeouts_;
    const std::string temp_path_;
    DownloadClaim claim_;
    Phase phase_ = Phase::Connect;

    FilePtr file_;
    std::uint64_t total_ = 0;
    std::uint64_t downloaded_ = 0;
    std::size_t piece_filled_ = 0;  // bytes of the current piece written
    bool piece_ready_ = false;      // a whole piece awaits its event
    bool paused_ = false;           // on_body paused the transfer
    std::string carry_;             // bytes of one delivery beyond the piece just completed
    std::string magic_;             // the first bytes of the body, up to four
    std::optional<std::string> content_length_;
    std::optional<std::string> published_sha256_;  // from the hub's X-Linked-Etag
    Sha256 hash_;                                   // of every body byte written, when published
    long status_ = 0;
    bool connected_ = false;  // a request is under way on an established connection
    Clock::time_point last_activity_;
    std::optional<CURLcode> result_;
    std::optional<std::string> callback_error_;
    char error_buffer_[CURL_ERROR_SIZE] = {};
    // Declared last, so it is destroyed before everything its callbacks use.
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace

std::shared_ptr<EventProducer> progress_stream(const std::string& url, DownloadTimeouts timeouts) {
    fs::create_directories(MODEL_DIR);  // a failure here is the service's 500, not an event
    auto stream = std::make_shared<DownloadStream>(url, timeouts);
    if (!stream->claimed()) {
        return single_event_stream(error_event("Download failed: another download is already in progress."));
    }
    return stream;
}

Reply download_model_route(const Request&) {
    return event_stream_reply(progress_stream(MODEL_DL_URL, DOWNLOAD_TIMEOUTS));
}

bool model_download_running() { return g_download_running; }

}  // namespace quillmere
