// The GPU attempt on Linux, through ggml's Vulkan backend of the private runtime,
// on Mesa's software Vulkan device (lavapipe). ggml leaves devices of the CPU type
// out unless told to use them, so the tests name it explicitly: the Vulkan loader
// sees only Mesa's software driver, and ggml is told to use its first device.
//
// Which devices ggml sees is settled when its backends load, once per process, so
// each case runs in a child process of its own (a death test that exits 0 when all
// held) with the environment it needs set before anything is loaded.
#include "host/log.h"
#include "model/model_instance.h"
#include "model/model_manager.h"
#include "note/chat_layout.h"
#include "note/completion.h"
#include "support/note_model.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace quillmere {
namespace {

const char* const SOFTWARE_DRIVER = "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json";

// Ends the child: 0 when every check held, 1 with the failures on standard error.
[[noreturn]] void finish(const std::vector<std::string>& failures) {
    for (const std::string& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
    std::fflush(stderr);
    _exit(failures.empty() ? 0 : 1);
}

std::vector<std::string> log_lines() {
    std::istringstream text(testing::read_text(log_path()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        const auto message = line.find("] ");
        if (message != std::string::npos) lines.push_back(line.substr(message + 2));
    }
    return lines;
}

bool logged(const std::string& line) {
    for (const std::string& entry : log_lines()) {
        if (entry == line) return true;
    }
    return false;
}

// The first tokens of a short note under greedy sampling (temperature 0), and its
// pieces. The prompt is short: the software device runs every shader on the
// processor, and the whole system prompt would take it minutes.
std::vector<llama_token> greedy_note(ModelInstance& instance, int tokens, std::vector<std::string>* pieces = nullptr) {
    SamplingSettings settings;
    settings.temperature = 0.0f;
    settings.seed = 7;
    settings.max_new_tokens = tokens;
    std::lock_guard lock(instance.completion_lock);
    const std::string brief = "Write a SOAP note.";
    const std::string laid_out = lay_out_chat(instance.model.get(), brief, "Client reports better sleep this week.");
    Completion completion(instance, tokenize_chat(instance.model.get(), brief, laid_out), settings);
    completion.start();
    while (auto piece = completion.next_piece()) {
        if (pieces && !piece->empty()) pieces->push_back(*piece);
    }
    return completion.generated_tokens();
}

// A data directory in a temporary home, with the tiny gemma4-family model in place.
void prepare_home(const std::filesystem::path& home) {
    setenv("HOME", home.c_str(), 1);
    prepare_data_dir();
    init_model_state();
    std::filesystem::create_directories(MODEL_DIR);
    write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
}

class VulkanTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "fast");
        if (!std::filesystem::exists(SOFTWARE_DRIVER)) {
            GTEST_SKIP() << "Mesa's software Vulkan driver is not installed (" << SOFTWARE_DRIVER
                         << "; scripts/setup installs mesa-vulkan-drivers)";
        }
    }
    testing::TempDir home;
};

TEST_F(VulkanTest, TheModelLoadsOnTheSoftwareDeviceStreamsANoteAndMatchesTheProcessor) {
    EXPECT_EXIT(
        {
            setenv("VK_ICD_FILENAMES", SOFTWARE_DRIVER, 1);
            setenv("GGML_VK_VISIBLE_DEVICES", "0", 1);
            prepare_home(home.path());
            std::vector<std::string> failures;
            _preload_model_bg();
            const auto gpu = get_llm();
            if (!gpu) finish({"no model loaded: " + model_error().value_or("no error recorded")});
            for (const char* line : {"Attempting GPU load (Vulkan)…", "Model loaded (GPU path)."}) {
                if (!logged(line)) failures.push_back(std::string("not logged: ") + line);
            }
            std::vector<std::string> pieces;
            const auto on_gpu = greedy_note(*gpu, 6, &pieces);
            if (pieces.empty()) failures.push_back("the note on the GPU path streamed no text");
            const auto cpu = create_model_instance(MODEL_PATH, Layers::None);
            const auto on_cpu = greedy_note(*cpu, 6);
            if (on_gpu != on_cpu) failures.push_back("the GPU path's first tokens differ from the CPU path's");
            finish(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(VulkanTest, WithoutAUsableDeviceTheLoadFallsBackToTheProcessorAndSaysWhy) {
    EXPECT_EXIT(
        {
            // Only the software device, which ggml leaves out when not told otherwise.
            setenv("VK_ICD_FILENAMES", SOFTWARE_DRIVER, 1);
            unsetenv("GGML_VK_VISIBLE_DEVICES");
            prepare_home(home.path());
            _preload_model_bg();
            std::vector<std::string> failures;
            if (!get_llm()) failures.push_back("no model loaded: " + model_error().value_or("no error recorded"));
            for (const char* line : {"Attempting GPU load (Vulkan)…",
                                     "GPU load failed: no GPU device available (the Vulkan backend found no usable "
                                     "device) — falling back to CPU",
                                     "Model loaded (CPU path)."}) {
                if (!logged(line)) failures.push_back(std::string("not logged: ") + line);
            }
            finish(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quillmere
