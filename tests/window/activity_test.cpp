// A model load and the warm-up that follows it are work the user waits for: the
// window keeps the system from throttling the process (or the Mac from idle sleep)
// while they run, just as while a note is written.
#include "host/log.h"
#include "host/user_activity.h"
#include "model/model_manager.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>

namespace quillmere {
namespace {

using namespace std::chrono_literals;

// Holds a load inside instance creation until released.
struct LoadGate {
    std::mutex lock;  // guards the two flags
    std::condition_variable changed;
    bool arrived = false;
    bool open = false;

    void pass() {
        std::unique_lock hold(lock);
        arrived = true;
        changed.notify_all();
        changed.wait(hold, [&] { return open; });
    }
    bool wait_for_arrival() {
        std::unique_lock hold(lock);
        return changed.wait_for(hold, 10s, [&] { return arrived; });
    }
    void release() {
        std::lock_guard hold(lock);
        open = true;
        changed.notify_all();
    }
};

TEST(LoadActivity, ALoadAndTheWarmUpAfterItAreUserActivities) {
    testing::TempDir home;
    const char* earlier_home = std::getenv("HOME");
    const std::optional<std::string> restore = earlier_home ? std::optional<std::string>(earlier_home) : std::nullopt;
    setenv("HOME", home.path().c_str(), 1);
    prepare_data_dir();
    init_model_state();
    std::filesystem::create_directories(MODEL_DIR);
    std::ofstream(MODEL_PATH, std::ios::binary) << "GGUF";

    LoadGate gate;
    set_instance_factory([&](const std::string&, Layers) {
        gate.pass();
        return std::make_shared<ModelInstance>();
    });
    // The warm-up keeps its copy of the instance until it has finished, as the real
    // one does on its thread.
    std::mutex warm_lock;  // guards `warming`
    std::shared_ptr<ModelInstance> warming;
    set_instance_loaded_hook([&](std::shared_ptr<ModelInstance> instance) {
        std::lock_guard hold(warm_lock);
        warming = std::move(instance);
    });

    ASSERT_EQ(running_activities(), 0);
    auto load = std::async(std::launch::async, [] { return get_llm(); });
    ASSERT_TRUE(gate.wait_for_arrival());
    EXPECT_EQ(running_activities(), 1) << "a load in progress is no user activity";
    gate.release();
    const auto loaded = load.get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(running_activities(), 1) << "the warm-up after a load is no user activity";
    {
        std::lock_guard hold(warm_lock);
        EXPECT_EQ(warming.get(), loaded.get());
        warming.reset();
    }
    EXPECT_EQ(running_activities(), 0) << "the activity outlived the warm-up";

    set_instance_loaded_hook(nullptr);
    set_instance_factory(nullptr);
    if (restore) {
        setenv("HOME", restore->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

}  // namespace
}  // namespace quillmere
