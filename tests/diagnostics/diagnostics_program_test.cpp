// GET /diagnostics from the real program in development mode.
#include "support/program.h"
#include "service/json.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace quillmere {
namespace {

using testing::Program;
using testing::TempDir;

TEST(DiagnosticsProgram, ReportsPathsModeRuntimeAndLog) {
    testing::require_port_free();
    TempDir home;
    Program program(home.path());
    ASSERT_TRUE(program.wait_ready());
    auto res = program.client().Get("/diagnostics");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_NE(res->body.find("\"model_size_mb\":0,"), std::string::npos);  // the whole number 0
    const Json report = parse_json(res->body);
    const auto data_dir = home.path() / ".quillmere_app";
    EXPECT_EQ(report["log_path"], (data_dir / "app.log").string());
    EXPECT_EQ(report["model_path"], (data_dir / "models" / "google_gemma-4-E4B-it-Q4_K_M.gguf").string());
    EXPECT_EQ(report["model_exists"], false);
    EXPECT_EQ(report["frozen"], false);
    EXPECT_EQ(report["base_path"], std::filesystem::canonical(QUILLMERE_BINARY).parent_path().string());
    EXPECT_TRUE(report["error"].is_null());
    EXPECT_EQ(report.size(), 10u);
    // The system-prompt state file: where it would be, and no size before a warm-up wrote it.
    EXPECT_EQ(report["prompt_state"]["path"], (data_dir / "system_prompt.state").string());
    EXPECT_TRUE(report["prompt_state"]["size_bytes"].is_null());
    const std::string runtime = report["cxx"];
    const std::string version = runtime.substr(0, runtime.find_first_of(" \n"));
    EXPECT_NE(program.log_messages().at(1).find("cxx=" + version + " |"), std::string::npos);
    EXPECT_NE(runtime.find("C++20"), std::string::npos);
    EXPECT_NE(runtime.find("llama.cpp "), std::string::npos) << runtime;
    EXPECT_NE(report["log"].get<std::string>().find("Quillmere starting"), std::string::npos);

    // The log deleted while the program runs: the fallback text, still 200.
    std::filesystem::remove(data_dir / "app.log");
    res = program.client().Get("/diagnostics");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(parse_json(res->body)["log"].get<std::string>().rfind("(could not read log: ", 0), 0u);
    // A directory in its place: the fallback text too, not an empty log.
    std::filesystem::create_directory(data_dir / "app.log");
    res = program.client().Get("/diagnostics");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(parse_json(res->body)["log"], "(could not read log: Is a directory)");
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait_exit(), 0);
}

}  // namespace
}  // namespace quillmere
