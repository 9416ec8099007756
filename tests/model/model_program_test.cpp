// The model manager inside the real program: start-up without the model file,
// and with a file that is not a model.
#include "support/program.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::Program;
using testing::TempDir;

// Runs the real program on a temporary home and checks it from outside, through /health,
// /reload-model, its exit code and its log. The model file has to be in place before the program
// starts, because the load under test is the one at start-up. The log is read only after SIGTERM
// and a clean exit, when no more lines can follow.
class ModelProgramTest : public ::testing::Test {
protected:
    void SetUp() override { testing::require_port_free(); }
    std::filesystem::path model_path() const {
        return home.path() / ".quillmere_app" / "models" / "google_gemma-4-E4B-it-Q4_K_M.gguf";
    }
    // Polls /health until `status` or a time-out; returns the last body.
    std::string wait_for_status(Program& program, const std::string& status) {
        std::string body;
        // At most 300 tries 50 ms apart, about 15 seconds plus the requests themselves. A failed
        // request keeps the previous body, so a time-out still returns something for the failure
        // message.
        for (int i = 0; i < 300; ++i) {
            auto res = program.client().Get("/health");
            if (res) body = res->body;
            if (body.find("\"status\":\"" + status + "\"") != std::string::npos) break;
            std::this_thread::sleep_for(50ms);
        }
        return body;
    }
    TempDir home;
};

TEST_F(ModelProgramTest, WithoutTheFileItWaitsForADownload) {
    Program program(home.path());
    ASSERT_TRUE(program.wait_ready());
    auto res = program.client().Get("/health");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "{\"error\":null,\"model_exists\":false,\"model_loaded\":false,\"status\":\"needs_download\"}\n");
    auto reload = program.client().Get("/reload-model");
    ASSERT_TRUE(reload);
    EXPECT_EQ(reload->body, "{\"status\":\"reloading\"}\n");
    // The reload is answered before its preload has necessarily logged, so the preload gets a
    // moment before the program is stopped.
    std::this_thread::sleep_for(200ms);
    program.signal(SIGTERM);
    ASSERT_EQ(program.wait_exit(), 0);
    const auto messages = program.log_messages();
    const std::string waiting = "No model file on disk at " + model_path().string() + " — waiting for download.";
    // One line comes from start-up and one from the reload.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), waiting), 2);
}

TEST_F(ModelProgramTest, AFileThatIsNotAModelEndsInError) {
    // The program has not run yet in this fresh home, so the models directory has to be made here.
    std::filesystem::create_directories(model_path().parent_path());
    testing::write_text(model_path(), "this is not a GGUF file");
    Program program(home.path());
    ASSERT_TRUE(program.wait_ready());
    const std::string body = wait_for_status(program, "error");
    EXPECT_NE(body.find("\"error\":\"Model load failed: "), std::string::npos) << body;
    EXPECT_NE(body.find("\"model_exists\":true,\"model_loaded\":false"), std::string::npos) << body;
    program.signal(SIGTERM);
    ASSERT_EQ(program.wait_exit(), 0);
    const auto messages = program.log_messages();
    const auto has_prefix = [&](const std::string& prefix) {
        // rfind with position 0 matches only at the start, which leaves the reason after the
        // prefix free to vary.
        return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
    };
    // Both attempts must show up: the GPU failure leads to the CPU attempt, and only the second
    // failure becomes the recorded error.
    EXPECT_TRUE(has_prefix("GPU load failed: "));
    EXPECT_TRUE(has_prefix("CPU load ALSO failed: "));
    EXPECT_TRUE(has_prefix("Model preload did not succeed. error=Model load failed: "));
}

}  // namespace
}  // namespace quillmere
