// The model manager in-process, with instance creation replaced through its
// seam: the fallback, the failures, one attempt at a time, the status rule and
// reload; and with the real creation of the tiny model: which path the log
// reports, and a warm-up that cannot start.
#include "host/log.h"
#include "model/model_manager.h"
#include "note/generation.h"
#include "support/note_model.h"
#include "support/program.h"

#include <ggml-backend.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;

// A gate that blocks creations until opened.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    int waiting = 0;

    void pass() {
        std::unique_lock guard(lock);
        ++waiting;
        changed.notify_all();
        changed.wait(guard, [&] { return open; });
    }
    void wait_for_arrival() {
        std::unique_lock guard(lock);
        changed.wait_for(guard, 10s, [&] { return waiting > 0; });
    }
    void release() {
        std::lock_guard guard(lock);
        open = true;
        changed.notify_all();
    }
};

class ModelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("HOME", home.path().c_str(), 1);
        prepare_data_dir();
        init_model_state();
        std::filesystem::create_directories(MODEL_DIR);
    }
    void TearDown() override { set_instance_factory(nullptr); }

    void write_model(std::size_t bytes = 5 * 1048576 + 262144) {
        std::ofstream(MODEL_PATH, std::ios::binary) << std::string(bytes, 'm');
    }
    std::vector<std::string> log_lines() const {
        std::vector<std::string> messages;
        std::istringstream in(testing::read_text(log_path()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() > 22 && line[0] == '[') messages.push_back(line.substr(22));
        }
        return messages;
    }
    Json health_now() const { return health(Request{}).json; }

    TempDir home;
    std::atomic<int> creations{0};
};

TEST_F(ModelManagerTest, WithoutAFileThereIsNothingToLoad) {
    EXPECT_EQ(get_llm(), nullptr);
    EXPECT_EQ(log_lines(), std::vector<std::string>{"Model file not found at " + MODEL_PATH});
    EXPECT_EQ(write_reply_json(health_now()),
              "{\"error\":null,\"model_exists\":false,\"model_loaded\":false,\"status\":\"needs_download\"}\n");
    _preload_model_bg();
    EXPECT_EQ(log_lines().back(), "No model file on disk at " + MODEL_PATH + " — waiting for download.");
}

TEST_F(ModelManagerTest, TheFallbackAndTheFailuresEachLogAndRecordAsTheyShould) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ModelInstance>(Layers)> create;
        bool loaded;
        std::vector<std::string> lines;  // after "Attempting GPU load (<backend>)…"
        std::optional<std::string> error;
        std::string status;
    };
    const auto ok = [](Layers) { return std::make_shared<ModelInstance>(); };
    const auto gpu_fails = [](Layers layers) {
        if (layers == Layers::All) throw ModelLoadError("no GPU here");
        return std::make_shared<ModelInstance>();
    };
    const auto both_fail = [](Layers layers) -> std::shared_ptr<ModelInstance> {
        throw ModelLoadError(layers == Layers::All ? "no GPU here" : "bad file");
    };
    const auto unexpected = [](Layers) -> std::shared_ptr<ModelInstance> { throw std::logic_error("surprise"); };
    const Case cases[] = {
        {"GPU succeeds", ok, true, {"Model loaded (GPU path).", "Model ready."}, std::nullopt, "ready"},
        {"GPU fails, CPU succeeds", gpu_fails, true,
         {"GPU load failed: no GPU here — falling back to CPU", "Model loaded (CPU path).", "Model ready."},
         std::nullopt, "ready"},
        {"both fail", both_fail, false,
         {"GPU load failed: no GPU here — falling back to CPU", "CPU load ALSO failed: bad file",
          "Model preload did not succeed. error=Model load failed: bad file"},
         "Model load failed: bad file", "error"},
        {"unexpected failure", unexpected, false,
         {"Unexpected model load error: surprise", "Model preload did not succeed. error=surprise"}, "surprise",
         "error"},
    };
    write_model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        init_model_state();
        std::filesystem::remove(log_path());
        set_instance_factory([&](const std::string& path, Layers layers) {
            EXPECT_EQ(path, MODEL_PATH);
            return c.create(layers);
        });
        _preload_model_bg();
        std::vector<std::string> expected = {"Pre-loading model into memory…",
                                             "Starting model load from " + MODEL_PATH + " (5 MB)",
                                             "Inference library ready.",
                                             std::string("Attempting GPU load (") + gpu_backend_name() + ")…"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(log_lines(), expected);
        EXPECT_EQ(model_error(), c.error);
        const Json h = health_now();
        EXPECT_EQ(h["status"], c.status);
        EXPECT_EQ(h["model_loaded"], c.loaded);
        EXPECT_FALSE(model_loading());
        // Failures that carry a trace put it on the lines after the message.
        const std::string text = testing::read_text(log_path());
        EXPECT_EQ(text.find("Stack trace") != std::string::npos, !c.loaded);
    }
}

TEST_F(ModelManagerTest, AnEmptyErrorTextReportsExists) {
    // An unexpected failure records its message alone, here the empty text.
    write_model();
    set_instance_factory([](const std::string&, Layers) -> std::shared_ptr<ModelInstance> { throw std::runtime_error(""); });
    EXPECT_EQ(get_llm(), nullptr);
    const Json h = health_now();
    EXPECT_EQ(h["status"], "exists");
    EXPECT_EQ(h["error"], "");
}

TEST_F(ModelManagerTest, OneAttemptAtATimeAndHealthAnswersDuringIt) {
    write_model();
    Gate gate;
    set_instance_factory([&](const std::string&, Layers) {
        ++creations;
        gate.pass();
        return std::make_shared<ModelInstance>();
    });
    auto first = std::async(std::launch::async, get_llm);
    gate.wait_for_arrival();
    const std::size_t lines_before = log_lines().size();
    EXPECT_EQ(get_llm(), nullptr);  // returns at once, logs nothing
    EXPECT_EQ(log_lines().size(), lines_before);
    EXPECT_EQ(health_now()["status"], "loading");
    EXPECT_TRUE(model_loading());
    // A reload during the attempt: the new preload finds it running.
    reload_model_route(Request{});
    for (int i = 0; i < 200 && log_lines().back().rfind("Model preload did not succeed", 0) != 0; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(log_lines().back(), "Model preload did not succeed. error=None");
    gate.release();
    const auto instance = first.get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(get_llm(), instance);  // held: the same instance, nothing logged
    EXPECT_EQ(health_now()["status"], "ready");
}

TEST_F(ModelManagerTest, ConcurrentCallersStartExactlyOneAttempt) {
    write_model();
    Gate gate;
    set_instance_factory([&](const std::string&, Layers) {
        ++creations;
        gate.pass();
        return std::make_shared<ModelInstance>();
    });
    std::vector<std::future<std::shared_ptr<ModelInstance>>> callers;
    for (int i = 0; i < 8; ++i) callers.push_back(std::async(std::launch::async, get_llm));
    gate.wait_for_arrival();
    std::this_thread::sleep_for(50ms);
    gate.release();
    int with_model = 0;
    for (auto& caller : callers) with_model += caller.get() != nullptr;
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(with_model, 1);
}

TEST_F(ModelManagerTest, AHeldInstanceOutlivesItsFileAndAReload) {
    write_model();
    set_instance_factory([&](const std::string&, Layers) {
        ++creations;
        return std::make_shared<ModelInstance>();
    });
    const auto held = get_llm();
    ASSERT_NE(held, nullptr);
    std::filesystem::remove(MODEL_PATH);
    Json h = health_now();
    EXPECT_EQ(h["status"], "needs_download");
    EXPECT_EQ(h["model_loaded"], true);
    EXPECT_EQ(get_llm(), held);

    // Reload with the file gone: the manager lets go, the holder keeps its instance.
    const Json reply = reload_model_route(Request{}).json;
    EXPECT_EQ(write_reply_json(reply), "{\"status\":\"reloading\"}\n");
    for (int i = 0; i < 200 && log_lines().back().rfind("No model file on disk", 0) != 0; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(health_now()["model_loaded"], false);
    EXPECT_EQ(held.use_count(), 1);

    // Reload with the file back: a new instance beside the held one.
    write_model();
    reload_model_route(Request{});
    for (int i = 0; i < 300 && health_now()["status"] != "ready"; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(health_now()["status"], "ready");
    EXPECT_NE(get_llm(), held);
    EXPECT_EQ(creations, 2);
}

TEST_F(ModelManagerTest, AFileThatVanishesBeforeItsSizeIsReadPassesTheFailureUp) {
    // A directory at the model path passes the existence test but has no file
    // size: it stands in for a file that vanished between the two.
    std::filesystem::create_directories(MODEL_PATH);
    EXPECT_THROW(get_llm(), std::filesystem::filesystem_error);
    EXPECT_FALSE(model_loading());
    EXPECT_EQ(model_error(), std::nullopt);
}

TEST_F(ModelManagerTest, TheGpuPathIsReportedOnlyWhereThereIsAGpu) {
    // The real creation, on a machine with or without a GPU device.
    set_instance_factory(nullptr);
    write_note_model(MODEL_PATH);
    init_inference_library();
    bool gpu = false;
    for (std::size_t i = 0; i < ggml_backend_dev_count(); ++i) {
        const enum ggml_backend_dev_type type = ggml_backend_dev_type(ggml_backend_dev_get(i));
        gpu = gpu || type == GGML_BACKEND_DEVICE_TYPE_GPU || type == GGML_BACKEND_DEVICE_TYPE_IGPU;
    }
    _preload_model_bg();
    const auto lines = log_lines();
    ASSERT_GE(lines.size(), 3u);
    const std::vector<std::string> tail(lines.end() - (gpu ? 2 : 3), lines.end());
    if (gpu) {
        EXPECT_EQ(tail, (std::vector<std::string>{"Model loaded (GPU path).", "Model ready."}));
    } else {
        // The reason says whether the backend is missing or found no usable device.
        const std::string backend = gpu_backend_name();
        const std::string reason = ggml_backend_reg_by_name(backend.c_str())
                                       ? "no GPU device available (the " + backend + " backend found no usable device)"
                                       : "no GPU device available (the " + backend + " backend is not installed)";
        EXPECT_EQ(tail, (std::vector<std::string>{"GPU load failed: " + reason + " — falling back to CPU",
                                                  "Model loaded (CPU path).", "Model ready."}));
    }
    EXPECT_EQ(health_now()["status"], "ready");
}

// Loads a model in a process where no thread can be started, with the warm-up as
// the after-load hook, and exits 0 when the model is loaded, no error recorded and
// the instance not left warming; 2 when threads cannot be forbidden here.
[[noreturn]] void load_where_no_thread_can_start(const std::shared_ptr<ModelInstance>& instance) {
    // The limit on processes binds every user but root.
    if (getuid() == 0 && setuid(65534) != 0) std::_Exit(2);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) std::_Exit(2);
    try {
        std::thread([] {}).join();
        std::_Exit(2);
    } catch (const std::system_error&) {
    }
    set_instance_factory([instance](const std::string&, Layers) { return instance; });
    set_instance_loaded_hook(warm_in_background);
    const bool loaded = get_llm() == instance;
    const Json h = health(Request{}).json;
    const bool reported = h["status"] == "ready" && h["model_loaded"] == true && h["error"].is_null();
    std::_Exit(loaded && reported && !model_error() && !instance->warming ? 0 : 1);
}

TEST_F(ModelManagerTest, AWarmUpThatCannotStartLeavesTheModelLoadedAndRecordsNoError) {
#ifndef __linux__
    GTEST_SKIP() << "only Linux counts threads against the limit on processes";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write_note_model(MODEL_PATH);
    init_inference_library();
    const auto instance = create_model_instance(MODEL_PATH, Layers::None);
    EXPECT_EXIT(load_where_no_thread_can_start(instance), ::testing::ExitedWithCode(0), "");
}

TEST(ThreadCount, OneLessThanTheProcessorsAndAtLeastOne) {
    EXPECT_EQ(thread_count_for(1), 1);
    EXPECT_EQ(thread_count_for(2), 1);
    EXPECT_EQ(thread_count_for(8), 7);
    EXPECT_EQ(thread_count_for(0), 3);
}

}  // namespace
}  // namespace quillmere
