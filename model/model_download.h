// The model download stream: GET /download-model fetches the model file into
// MODEL_PATH, reporting progress as events while the bytes arrive, and then
// loads it with the loader on the same thread.
//
// Threading: the handler and its producer run on the request's thread only; the
// transfer advances only inside next(). Only one download runs at a time across
// the process (a second stream is refused with a single error event). The
// producer touches the model state only through get_llm() and the manager's
// locked reads.
#pragma once

#include "service/http.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace quillmere {

// The body is read, written and reported in pieces of at most this many bytes.
inline constexpr std::size_t DOWNLOAD_PIECE_SIZE = 1048576;

struct DownloadTimeouts {
    std::chrono::milliseconds connect;  // to establish each connection (TLS included)
    std::chrono::milliseconds data;     // for each wait for data once connected
};
inline constexpr DownloadTimeouts DOWNLOAD_TIMEOUTS{std::chrono::seconds(60), std::chrono::seconds(60)};

// Creates MODEL_DIR (throws when it cannot) and returns the producer of the
// download stream for `url`. While another download runs, the producer hands
// over one error event and ends.
std::shared_ptr<EventProducer> progress_stream(const std::string& url, DownloadTimeouts timeouts);

// GET /download-model: progress_stream over MODEL_DL_URL with DOWNLOAD_TIMEOUTS.
Reply download_model_route(const Request&);

// True while a stream holds the download (the native window asks before closing).
bool model_download_running();

}  // namespace quillmere
