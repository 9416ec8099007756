// The download stream's producer, driven directly against a local origin with
// short time-outs: the events of a download with and without a length, the
// failures that delete the temporary file and leave the model alone, a client
// that goes away, one download at a time, and what follows the load. Instance
// creation is replaced through the model manager's seam; the real load of a
// tiny GGUF file is in download_route_test.cpp.
#include "host/log.h"
#include "model/model_download.h"
#include "model/model_manager.h"
#include "model/sha256.h"
#include "origin.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <future>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::BodySpec;
using testing::MIB;
using testing::NEVER;
using testing::TempDir;

// The second value is the limit on silence, quoted in the failure text as "no data received for
// 400 milliseconds". The origin's stalls have to last longer than that for the stall cases to
// work.
constexpr DownloadTimeouts QUICK{2s, 400ms};

// The percentage is passed as Json and not as a double, so the integers 0 and 100 of the fixed
// events stay distinct from 35.0 or 100.0 when written.
Json progress(const char* stage, Json pct, const std::string& msg) {
    return Json{{"stage", stage}, {"pct", std::move(pct)}, {"msg", msg}};
}
const Json CONNECTING = progress("download", 0, "Connecting to download server…");
const Json LOADING = progress("load", 100, "Loading model into memory — this may take a minute…");
const Json DONE = Json{{"done", true}, {"msg", "AI model ready!"}};
// An error event has no stage or percentage, and in these tests it is the last event of its
// stream.
Json error(const std::string& text) { return Json{{"error", text}}; }

// Events as written on the wire, so 35.0 and 35 or 0 and 0.0 differ.
std::vector<std::string> texts(const std::vector<Json>& events) {
    std::vector<std::string> out;
    for (const Json& event : events) out.push_back(write_event_json(event));
    return out;
}

std::string sha256_of(const std::string& bytes) {
    Sha256 hash;
    hash.update(bytes.data(), bytes.size());
    return hash.hex_digest();
}

// Runs a stream to its end, which next() signals with an empty optional. The limit turns an
// endless stream into a failure instead of a hang; ADD_FAILURE is used because the ASSERT macros
// cannot appear in a function that returns a value.
std::vector<Json> drain(EventProducer& producer) {
    std::vector<Json> events;
    while (auto event = producer.next()) {
        events.push_back(*event);
        if (events.size() > 2000) {
            ADD_FAILURE() << "the stream does not end";
            break;
        }
    }
    return events;
}

// Calls the producer without the HTTP service, so nothing is fetched until a test asks for the
// next event and the state between two events can be examined. The factory counts creations and
// checks that the load is given the final path, never the temporary one.
class DownloadStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        prepare_data_dir();
        init_model_state();
        set_instance_factory([this](const std::string& path, Layers) {
            EXPECT_EQ(path, MODEL_PATH);
            ++creations;
            return std::make_shared<ModelInstance>();
        });
    }
    // The factory holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { set_instance_factory(nullptr); }

    // The address contains the origin's port, so origin.start() has to come before this call.
    std::shared_ptr<EventProducer> stream(const std::string& path) {
        return progress_stream(origin.url(path), QUICK);
    }
    std::string temp_path() const { return MODEL_PATH + ".download"; }
    bool exists(const std::string& path) const { return std::filesystem::exists(path); }
    // Calls the health handler directly, since no service is running in these tests.
    std::string status() const { return health(Request{}).json["status"]; }

    TempDir home;
    testing::Origin origin;
    std::atomic<int> creations{0};
};

TEST_F(DownloadStreamTest, ADownloadReportsEachPieceThenLoads) {
    struct Case {
        const char* name;
        BodySpec body;
        bool redirected;
        std::vector<Json> progress;  // between the connecting and the loading event
        bool hash_published = false; // the redirect carries the body's SHA-256, as the hub's does
    };
    std::vector<Json> ten_pieces;
    // Multiplying by 10.0 keeps the percentage a floating-point number, so the first piece is
    // written 10.0 and not 10.
    for (int i = 1; i <= 10; ++i) {
        ten_pieces.push_back(progress("download", i * 10.0, std::to_string(i) + " MB of 10 MB"));
    }
    const std::vector<Json> three_million = {progress("download", 35.0, "1 MB of 3 MB"),
                                             progress("download", 69.9, "2 MB of 3 MB"),
                                             progress("download", 100.0, "3 MB of 3 MB")};
    // Sizes are shown in whole MiB with ties going to the even number, while percentages use the
    // exact bytes. With 2.5 MiB, the first piece is 1 / 2.5 = 40.0 % and reads "1 MB of 2 MB"; the
    // last half piece has its own event, "2 MB of 2 MB" at 100.0. With 3.5 MiB, the first piece is
    // 28.57 %, written 28.6, and the total reads 4 MB.
    const Case cases[] = {
        {"three million bytes", {.size = 3000000}, false, three_million},
        {"ten whole pieces", {.size = 10 * MIB}, false, ten_pieces},
        {"2.5 MB rounds to 2 (ties to even)",
         {.size = 5 * MIB / 2},
         false,
         {progress("download", 40.0, "1 MB of 2 MB"), progress("download", 80.0, "2 MB of 2 MB"),
          progress("download", 100.0, "2 MB of 2 MB")}},
        {"3.5 MB rounds to 4 (ties to even)",
         {.size = 7 * MIB / 2},
         false,
         {progress("download", 28.6, "1 MB of 4 MB"), progress("download", 57.1, "2 MB of 4 MB"),
          progress("download", 85.7, "3 MB of 4 MB"), progress("download", 100.0, "4 MB of 4 MB")}},
        {"no Content-Length: no progress while the body arrives",
         {.size = 3000000, .announce_length = false},
         false,
         {}},
        {"through a redirect", {.size = 3000000}, true, three_million},
        {"through a redirect that publishes the SHA-256", {.size = 3000000}, true, three_million, true},
    };
    // All routes are added before the origin starts, so the handler table does not change while
    // the server thread reads it.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string path = "/model-" + std::to_string(i);
        origin.serve(path, cases[i].body);
        // The digest is computed from body_text, which yields the same bytes that serve sends for
        // this size. An empty digest means that the redirect carries no hash header.
        const std::string digest = cases[i].hash_published ? sha256_of(testing::body_text(cases[i].body.size)) : "";
        origin.server.Get("/moved-" + std::to_string(i), [path, digest](const httplib::Request&, httplib::Response& res) {
            // The hash is quoted because the header has the form of an ETag. It travels on the
            // redirect and not on the reply that carries the body.
            if (!digest.empty()) res.set_header("X-Linked-Etag", "\"" + digest + "\"");
            res.set_redirect(path);
        });
    }
    origin.start();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The previous case left an instance loaded, and a download over a loaded model creates no
        // new one. Without this reset the count below would stay at 0 from the second case on.
        init_model_state();
        creations = 0;
        std::filesystem::remove(MODEL_PATH);
        // A stale temporary file, longer than the body, is emptied and written afresh.
        std::filesystem::create_directories(MODEL_DIR);
        // For a body of 3000000 bytes, a file that was overwritten but not emptied would keep
        // 1194304 of these bytes at its end and fail the comparison below.
        testing::write_text(temp_path(), std::string(4 * MIB, 'x'));

        const auto producer = stream((c.redirected ? "/moved-" : "/model-") + std::to_string(i));
        std::vector<Json> expected = {CONNECTING};
        expected.insert(expected.end(), c.progress.begin(), c.progress.end());
        expected.push_back(LOADING);
        expected.push_back(DONE);
        EXPECT_EQ(texts(drain(*producer)), texts(expected));

        // The comparison is made inside EXPECT_TRUE so that a mismatch prints the short message
        // and not megabytes of body.
        EXPECT_TRUE(testing::read_text(MODEL_PATH) == testing::body_text(c.body.size)) << "the file in place";
        EXPECT_FALSE(exists(temp_path()));
        EXPECT_EQ(creations, 1);
        EXPECT_EQ(status(), "ready");
    }
}

TEST_F(DownloadStreamTest, ProgressEventsAreWrittenWithOneDecimal) {
    origin.serve("/model", {.size = 3000000});
    origin.start();
    const auto producer = stream("/model");
    EXPECT_EQ(write_event_json(*producer->next()),
              R"({"stage": "download", "pct": 0, "msg": "Connecting to download server\u2026"})");
    EXPECT_EQ(write_event_json(*producer->next()), R"({"stage": "download", "pct": 35.0, "msg": "1 MB of 3 MB"})");
    EXPECT_EQ(write_event_json(*producer->next()), R"({"stage": "download", "pct": 69.9, "msg": "2 MB of 3 MB"})");
    EXPECT_EQ(write_event_json(*producer->next()), R"({"stage": "download", "pct": 100.0, "msg": "3 MB of 3 MB"})");
}

TEST_F(DownloadStreamTest, AFailedDownloadKeepsNothingAndLeavesTheModelAlone) {
    struct Case {
        const char* name;
        std::string url;
        // Counts the events between the connecting event and the error, and so tells how far the
        // download got before it failed.
        int progress_events;
        std::string error;  // the full text, or its beginning when `prefix`
        bool prefix = false;
    };
    origin.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
    });
    // Two whole pieces are reported. The 1000 bytes after them never fill a third, and the
    // connection closes with about 3 MiB still owed.
    origin.serve("/cut", {.size = 5 * MIB, .cut_after = 2 * MIB + 1000});
    // The five bytes past the first piece arrive, then nothing does, so one progress event comes
    // before the silence limit ends the download.
    origin.serve("/stalls-in-body", {.size = 5 * MIB, .stall_after = MIB + 5});
    // The handler waits before it returns, so not even the status line is sent. The silence limit
    // has to cover this wait as well as one inside the body.
    origin.server.Get("/stalls-before-headers", [this](const httplib::Request&, httplib::Response& res) {
        origin.stall();
        res.set_content("GGUF", "application/octet-stream");
    });
    // The announced size is plausible, but the body begins with "<htm". It is refused before its
    // first progress event, so a large page is not fetched to the end.
    origin.serve("/page-with-length", {.size = 3000000, .gguf = false});
    origin.server.Get("/captive-portal", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><body>Please sign in to the network</body></html>", "text/html");
    });
    // These two bytes agree with the magic as far as they go, so a check that compared only what
    // had arrived would accept them.
    origin.server.Get("/two-bytes", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("GG", "application/octet-stream");
    });
    origin.server.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("", "application/octet-stream");
    });
    // Whole as far as HTTP goes, and beginning with the magic, but no model.
    const std::string model = testing::body_text(3000000);
    origin.server.Get("/only-the-magic", [](const httplib::Request&, httplib::Response& res) {
        // The first four bytes are exchanged for the magic and the length stays 100000. The start
        // therefore passes and one progress event is sent, but the pattern bytes that follow
        // cannot be read as a header.
        res.set_content("GGUF" + testing::body_text(100000, false).substr(4), "application/octet-stream");
    });
    origin.server.Get("/short-of-its-tensors", [&model](const httplib::Request&, httplib::Response& res) {
        // Content-Length matches the shortened body, so the transfer itself succeeds. Comparing
        // the size with what the tensor table calls for is what finds the missing 1000 bytes.
        res.set_content(model.substr(0, model.size() - 1000), "application/octet-stream");
    });
    origin.server.Get("/longer-than-its-tensors", [&model](const httplib::Request&, httplib::Response& res) {
        res.set_content(model + std::string(4096, 'j'), "application/octet-stream");
    });
    origin.serve("/model", {.size = 3000000});
    origin.server.Get("/published-another-hash", [](const httplib::Request&, httplib::Response& res) {
        // The value has the 64 hex digits of a SHA-256, so it is taken as a hash. The redirect
        // leads to a valid model, which leaves the digest as the only thing wrong.
        res.set_header("X-Linked-Etag", "\"" + std::string(64, 'a') + "\"");
        res.set_redirect("/model");
    });
    origin.start();
    // These replies are sent byte for byte, because an ordinary server library would not produce
    // them. The body has exactly 12 bytes, so a parser that read "12abc" as 12 would find the
    // reply complete. Each RawOrigin answers one connection, which is enough for the one case that
    // uses it.
    testing::RawOrigin bad_length("HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\nConnection: close\r\n\r\nGGUF00000000");
    testing::RawOrigin bad_redirect("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/model\r\nContent-Length: 0\r\n\r\n");

    const std::string not_a_model = "Download failed: the file received is not a GGUF model";
    const std::string unreadable = not_a_model + ": its header, metadata or tensor table cannot be read";
    const std::string no_data = "Download failed: no data received for 400 milliseconds";
    // Where the prefix flag is set, the rest of the text comes from the cause of the failure, so
    // the test asks only that something follows. The other texts must match in full, which keeps
    // "not a GGUF model" apart from the longer message that starts with the same words.
    const Case cases[] = {
        {"404", origin.url("/missing"), 0, "Download failed: The requested URL returned error: 404"},
        {"connection cut after two pieces", origin.url("/cut"), 2, "Download failed: ", true},
        {"stall after one piece", origin.url("/stalls-in-body"), 1, no_data},
        {"stall before the headers", origin.url("/stalls-before-headers"), 0, no_data},
        {"not a GGUF body, length announced", origin.url("/page-with-length"), 0, not_a_model},
        {"error page served with status 200", origin.url("/captive-portal"), 0, not_a_model},
        {"body shorter than the magic", origin.url("/two-bytes"), 0, not_a_model},
        {"empty body", origin.url("/empty"), 0, not_a_model},
        {"Content-Length not a whole number", bad_length.url("/model"), 0, "Download failed: ", true},
        {"redirect to another protocol", bad_redirect.url("/model"), 0, "Download failed: ", true},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(testing::closed_port()) + "/model", 0,
         "Download failed: ", true},
        {"only the magic is right", origin.url("/only-the-magic"), 1, unreadable},
        {"whole, but short of what its tensors need", origin.url("/short-of-its-tensors"), 3,
         "Download failed: the file received has 2999000 bytes where its tensors need 3000000"},
        {"longer than what its tensors need", origin.url("/longer-than-its-tensors"), 3,
         "Download failed: the file received has 3004096 bytes where its tensors need 3000000"},
        {"not the SHA-256 the hub published", origin.url("/published-another-hash"), 3,
         "Download failed: the file received does not match the SHA-256 the server published for it"},
    };
    std::filesystem::create_directories(MODEL_DIR);
    const std::string old_model = "GGUF the model that was here before";
    // The old file has other contents than any body served here, so a replacement by a failed
    // download would show.
    testing::write_text(MODEL_PATH, old_model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A stale temporary file goes too, even when the download fails before creating its own.
        testing::write_text(temp_path(), "stale");
        const auto producer = progress_stream(c.url, QUICK);
        const std::vector<Json> events = drain(*producer);
        // The two extra events are the connecting event and the error. This has to be an ASSERT,
        // because the lines below index into the list.
        ASSERT_EQ(events.size(), static_cast<std::size_t>(c.progress_events) + 2);
        EXPECT_EQ(events.front(), CONNECTING);
        for (int i = 1; i <= c.progress_events; ++i) EXPECT_EQ(events[i]["stage"], "download");
        // If the last event is not an error this gives an empty string, so the case fails on the
        // comparison and not with an exception.
        const std::string text = events.back().value("error", "");
        if (c.prefix) {
            EXPECT_EQ(text.rfind(c.error, 0), 0u) << text;
            EXPECT_GT(text.size(), c.error.size()) << "the failure's own message follows";
        } else {
            EXPECT_EQ(text, c.error);
        }
        EXPECT_FALSE(exists(temp_path()));
        EXPECT_EQ(testing::read_text(MODEL_PATH), old_model);
        EXPECT_EQ(creations, 0);
        // The failure belongs to the download and not to the model, so the status still describes
        // the file on disk. A failed load, by contrast, turns it to "error".
        EXPECT_EQ(status(), "exists");
    }
}

TEST_F(DownloadStreamTest, AClientThatGoesAwayStopsTheTransfer) {
    // Far more than the socket buffers between the two ends can hold.
    const std::uint64_t total = 96 * MIB;
    origin.serve("/model", {.size = total});
    origin.start();
    auto producer = stream("/model");
    EXPECT_EQ(*producer->next(), CONNECTING);
    EXPECT_EQ(producer->next()->value("msg", ""), "1 MB of 96 MB");
    EXPECT_EQ(producer->next()->value("msg", ""), "2 MB of 96 MB");
    // Pieces are fetched inside next(), so during this pause data can collect in socket buffers
    // but none may reach the file. The exact file size checked further down depends on that.
    std::this_thread::sleep_for(300ms);  // nobody asks: the transfer must not advance
    producer->stop();

    // The connection is closed: the origin's next write fails, long before the end.
    ASSERT_TRUE(origin.wait_for_broken_reply(10s));
    EXPECT_LT(origin.sent.load(), total / 2);
    // The temporary file stays with exactly the bytes reported; nothing is placed.
    EXPECT_EQ(std::filesystem::file_size(temp_path()), 2 * MIB);
    EXPECT_FALSE(exists(MODEL_PATH));
    EXPECT_EQ(status(), "needs_download");
    EXPECT_EQ(creations, 0);

    // The stopped stream no longer holds the download: a new one starts afresh.
    producer.reset();
    // The first event after "connecting" is "1 MB" again, so the 2 MiB left by the stopped stream
    // are not resumed.
    auto again = stream("/model");
    EXPECT_EQ(*again->next(), CONNECTING);
    EXPECT_EQ(again->next()->value("msg", ""), "1 MB of 96 MB");
    // This stream is destroyed without a call to stop(), which must end it just as well. The file
    // shrinks from 2 MiB to the one piece written since, because it was emptied at the new start.
    again.reset();
    EXPECT_EQ(std::filesystem::file_size(temp_path()), MIB);
}

TEST_F(DownloadStreamTest, OneDownloadAtATime) {
    origin.serve("/model", {.size = 3000000});
    origin.start();
    const auto first = stream("/model");
    EXPECT_EQ(*first->next(), CONNECTING);
    EXPECT_EQ(first->next()->value("pct", 0.0), 35.0);

    // The refusal is the second stream's only event: it does not even announce that it is
    // connecting.
    const auto second = stream("/model");
    EXPECT_EQ(texts(drain(*second)), texts({error("Download failed: another download is already in progress.")}));

    // Other failures delete the temporary file, but here it belongs to the first stream. The
    // refused one has to leave it alone, or the first could not finish and put a complete file in
    // place.
    const std::vector<Json> rest = drain(*first);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), DONE);
    EXPECT_EQ(testing::read_text(MODEL_PATH), testing::body_text(3000000));

    // Once the first has ended, the next download runs.
    const auto third = stream("/model");
    const std::vector<Json> events = drain(*third);
    EXPECT_EQ(events.front(), CONNECTING);
    EXPECT_EQ(events.back(), DONE);
}

TEST_F(DownloadStreamTest, ADownloadOverALoadedModelKeepsTheHeldInstance) {
    origin.serve("/model", {.size = 3000000});
    origin.start();
    std::filesystem::create_directories(MODEL_DIR);
    testing::write_text(MODEL_PATH, "GGUF the old model");
    // Loads an instance before the download starts, which brings the creation count to 1.
    const auto held = get_llm();
    ASSERT_NE(held, nullptr);

    const std::vector<Json> events = drain(*stream("/model"));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[events.size() - 2], LOADING);
    EXPECT_EQ(events.back(), DONE);
    // The file on disk is replaced, but the instance in memory stays. The load step finds a model
    // already loaded and reports success without creating another, so the count is still 1.
    EXPECT_EQ(get_llm(), held);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(testing::read_text(MODEL_PATH), testing::body_text(3000000));
    EXPECT_EQ(status(), "ready");
}

TEST_F(DownloadStreamTest, TheLoadAfterTheDownloadEndsTheStream) {
    struct Case {
        const char* name;
        // The load happens in the call to next() that follows the loading event, so a change made
        // here falls after the file is in place and before anything opens it.
        std::function<void()> before_load;  // runs between the loading event and the load
        bool creation_fails;
        std::string error;  // the last event's text, or its beginning when `prefix`
        bool prefix;
        std::string status;
    };
    origin.serve("/model", {.size = 3000000});
    origin.start();

    // A load that another caller started and that is still running.
    std::mutex gate_lock;
    std::condition_variable gate_changed;
    bool gate_open = false;
    bool creation_waiting = false;
    std::future<std::shared_ptr<ModelInstance>> elsewhere;
    // Starts get_llm on another thread and returns once the factory there reports that it is
    // waiting, or after 10 seconds. Without that wait the stream's own load could come first, and
    // the case would not meet a load in progress.
    const auto load_elsewhere = [&] {
        elsewhere = std::async(std::launch::async, get_llm);
        std::unique_lock guard(gate_lock);
        gate_changed.wait_for(guard, 10s, [&] { return creation_waiting; });
    };

    const Case cases[] = {
        {"the creation fails", [] {}, true, "Model load failed: bad file", false, "error"},
        {"a load elsewhere is running", load_elsewhere, false, "Model is still loading — please wait a moment.", false,
         "loading"},
        {"the file is gone", [] { std::filesystem::remove(MODEL_PATH); }, false,
         "Model load failed: the model file is missing.", false, "needs_download"},
        {"the loader fails (the file vanished under its size lookup)",
         [] {
             // A directory in the file's place passes an existence check but is no file to load.
             // The failure therefore differs from "the model file is missing", and the status
             // remains "exists".
             std::filesystem::remove(MODEL_PATH);
             std::filesystem::create_directories(MODEL_PATH);
         },
         false, "Model load failed: ", true, "exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        init_model_state();
        // remove_all also takes away a directory, which the last case puts at this path.
        std::filesystem::remove_all(MODEL_PATH);
        // The creation either throws or reports itself and waits for the gate. The gate matters to
        // the case with a load elsewhere; the cases that spoil the file are expected to fail
        // before any creation.
        set_instance_factory([&](const std::string&, Layers) -> std::shared_ptr<ModelInstance> {
            if (c.creation_fails) throw ModelLoadError("bad file");
            std::unique_lock guard(gate_lock);
            creation_waiting = true;
            gate_changed.notify_all();
            gate_changed.wait(guard, [&] { return gate_open; });
            return std::make_shared<ModelInstance>();
        });
        const auto producer = stream("/model");
        std::vector<Json> events;
        while (events.empty() || events.back() != LOADING) {
            auto event = producer->next();
            ASSERT_TRUE(event);
            events.push_back(*event);
        }
        c.before_load();
        // Exactly one event may follow the loading event. After it the stream has to be over, also
        // when the load has failed.
        const Json last = *producer->next();
        EXPECT_EQ(producer->next(), std::nullopt);
        const std::string text = last.value("error", "");
        if (c.prefix) {
            EXPECT_EQ(text.rfind(c.error, 0), 0u) << text;
            EXPECT_GT(text.size(), c.error.size());
        } else {
            EXPECT_EQ(text, c.error);
        }
        // The status has to be read before the gate opens, because "loading" holds only while the
        // other thread is kept waiting.
        EXPECT_EQ(status(), c.status);
        // The future is valid only after load_elsewhere has run, and get() makes it invalid again,
        // so the other cases skip this part.
        if (elsewhere.valid()) {
            {
                // The lock has to be released before elsewhere.get(): the waiting factory needs it
                // to wake up, and holding it here would block both threads.
                std::lock_guard guard(gate_lock);
                gate_open = true;
                gate_changed.notify_all();
            }
            EXPECT_NE(elsewhere.get(), nullptr);
        }
    }
}

TEST_F(DownloadStreamTest, AModelDirectoryThatCannotBeCreatedFailsBeforeAnyEvent) {
    testing::write_text(home.path() / "a-file", "");
    MODEL_DIR = (home.path() / "a-file" / "models").string();
    // The exception comes from progress_stream itself, before there is a producer to ask, and the
    // address is never contacted. This is what lets the service answer with a failure page instead
    // of a broken stream.
    EXPECT_THROW(progress_stream("http://127.0.0.1:9/model", QUICK), std::filesystem::filesystem_error);
    // It claimed nothing: a download with a directory to write to still runs.
    init_model_state();
    origin.start();
    // The origin has no such route, which does not matter: the connecting event comes before any
    // reply.
    const auto producer = stream("/anything");
    EXPECT_EQ(*producer->next(), CONNECTING);
}

}  // namespace
}  // namespace quillmere
