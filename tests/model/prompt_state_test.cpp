// The system-prompt state file: which files are taken (the key, whole files only),
// what the key is made of, its removal with a replaced model, and, on the production family through the real loader
// and POST /generate, that the warm-up writes it, a later load restores it, notes
// never change it and nothing of a note reaches it.
#include "model/model_instance.h"
#include "host/log.h"
#include "model/model_download.h"
#include "model/model_manager.h"
#include "model/prompt_state.h"
#include "note/completion.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "download/origin.h"
#include "support/note_model.h"
#include "support/note_service.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Checks the saved system-prompt state at two levels. The file tests write a state under a key,
// then alter the key or the bytes and expect a refusal that also deletes the file. The program
// tests load a tiny model, warm it and compare file bytes, cached tokens and generated notes
// between restored, cold and repaired instances. Wherever a case needs a valid file it must be
// written again, since a refused read removes it.
const std::string SYSTEM(SYSTEM_PROMPT);

std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

PromptStateKey sample_key() {
    // Fixed values make the key independent of any model file; both hashes have the 64 hex digits
    // of a SHA-256.
    PromptStateKey key;
    key.model_size = 5u << 20;
    key.model_mtime = 1700000000123456789;
    key.model_meta_sha256 = std::string(64, 'a');
    key.system_sha256 = std::string(64, 'b');
    key.llama_build = "1:0.7.0 (0123456789abcdef)";
    key.context = "n_ctx 8192, n_batch 2048, n_ubatch 512, n_seq_max 1, layers cpu";
    return key;
}

PromptState sample_state() {
    PromptState state;
    state.tokens = {2, 105, 9731, 107, 4, 42};
    // The 5000 bytes far outweigh the six tokens, so that half the file's size falls inside the
    // state when the damage cases cut or flip there. The cast wraps the pattern: i = 37 gives 259,
    // stored as 3.
    for (int i = 0; i < 5000; ++i) state.state.push_back(static_cast<std::uint8_t>(i * 7));
    return state;
}

TEST(PromptStateFile, IsTakenOnlyUnderTheKeyItWasWrittenFor) {
    TempDir dir;
    const fs::path path = dir.path() / "state";
    const PromptStateKey key = sample_key();
    ASSERT_TRUE(write_prompt_state(path, key, sample_state()));
    const auto read = read_prompt_state(path, key);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tokens, sample_state().tokens);
    EXPECT_EQ(read->state, sample_state().state);
    EXPECT_EQ(fs::directory_iterator(dir.path())->path(), path) << "a temporary file was left behind";

    // Each entry alters a single field, so a key comparison that left this field out would fail
    // under its name.
    const struct {
        const char* name;
        std::function<void(PromptStateKey&)> change;
    } changes[] = {
        {"model size", [](PromptStateKey& k) { ++k.model_size; }},
        {"model modification time", [](PromptStateKey& k) { k.model_mtime += 1; }},
        {"model header and metadata", [](PromptStateKey& k) { k.model_meta_sha256[10] = 'c'; }},
        {"system prompt", [](PromptStateKey& k) { k.system_sha256[0] = 'c'; }},
        {"llama.cpp build", [](PromptStateKey& k) { k.llama_build = "1:0.8.0 (0123456789abcdef)"; }},
        {"context parameters", [](PromptStateKey& k) { k.context.replace(k.context.find("8192"), 4, "4096"); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // The refused read of the previous round deleted the file, so each round starts from a new
        // one.
        ASSERT_TRUE(write_prompt_state(path, key, sample_state()));
        PromptStateKey other = key;
        change.change(other);
        EXPECT_FALSE(read_prompt_state(path, other));
        EXPECT_FALSE(fs::exists(path)) << "a stale file stays";
    }
}

TEST(PromptStateFile, MissingTruncatedAndCorruptFilesAreNotTakenAndAreDeleted) {
    TempDir dir;
    const fs::path path = dir.path() / "state";
    const PromptStateKey key = sample_key();
    EXPECT_FALSE(read_prompt_state(path, key));
    EXPECT_FALSE(fs::exists(path)) << "reading a missing file made one";

    ASSERT_TRUE(write_prompt_state(path, key, sample_state()));
    const std::string whole = bytes_of(path);
    // XOR with 0x10 flips one bit, so the byte is sure to differ whatever it held, and the length
    // stays the same.
    const auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    // The first five cases change the length and the last four keep it, so a size check alone
    // could not refuse them all.
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"the header only", whole.substr(0, 12)},
        {"cut in the middle of the state", whole.substr(0, whole.size() / 2)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"one byte too many", whole + "x"},
        {"a byte of the key changed", flipped(20)},
        {"a byte of the state changed", flipped(whole.size() / 2)},
        {"a byte of the checksum changed", flipped(whole.size() - 3)},
        {"another file altogether", "GGUF" + whole.substr(4)},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        write_bytes(path, file.bytes);
        EXPECT_FALSE(read_prompt_state(path, key));
        EXPECT_FALSE(fs::exists(path));
    }
}

// The same loaded instance is used throughout while its file changes on disk, so the key has to be
// taken from the file at each call and not remembered from the load.
TEST(PromptStateFile, TheKeyFollowsTheModelFileAndTheSystemPrompt) {
    TempDir dir;
    const fs::path model = dir.path() / "model.gguf";
    write_note_model(model);
    init_inference_library();
    const auto instance = create_model_instance(model.string(), Layers::None);
    const PromptStateKey key = prompt_state_key(*instance, SYSTEM);
    EXPECT_EQ(prompt_state_key(*instance, SYSTEM).text(), key.text()) << "the key is not stable";
    EXPECT_EQ(key.model_size, fs::file_size(model));
    EXPECT_NE(key.context.find("8192"), std::string::npos) << key.context;
    // A single added space is enough, as the prompt enters the key through its hash.
    EXPECT_NE(prompt_state_key(*instance, SYSTEM + " ").system_sha256, key.system_sha256);

    const auto modified = fs::last_write_time(model);
    fs::last_write_time(model, modified + std::chrono::seconds(3));
    EXPECT_NE(prompt_state_key(*instance, SYSTEM).model_mtime, key.model_mtime);

    // One byte of the metadata (a key's name) changed, size and time kept.
    std::string bytes = bytes_of(model);
    const auto at = bytes.find("general.architecture");
    ASSERT_NE(at, std::string::npos);
    // Offset 19 is the last letter of the 20-character name, so "architecture" becomes
    // "architecturf" and no length in the file changes.
    bytes[at + 19] = 'f';
    write_bytes(model, bytes);
    // Writing the file moved its modification time. Putting the old one back leaves the metadata
    // hash as the part that can tell the edit.
    fs::last_write_time(model, modified);
    const PromptStateKey edited = prompt_state_key(*instance, SYSTEM);
    EXPECT_EQ(edited.model_size, key.model_size);
    EXPECT_EQ(edited.model_mtime, key.model_mtime);
    EXPECT_NE(edited.model_meta_sha256, key.model_meta_sha256);

    write_bytes(model, bytes + "tail");
    EXPECT_NE(prompt_state_key(*instance, SYSTEM).model_size, key.model_size);
}

// The production family, as the program runs it: loaded by the loader, warmed by
// the warm-up, notes through POST /generate.
class PromptStateProgramTest : public testing::NoteServiceTest {
protected:
    // Generates a short note directly on an instance. The fixed seed and the limit of 12 tokens
    // make the results of two instances comparable: equal tokens mean that the way the system part
    // got into the context made no difference.
    std::vector<llama_token> note_tokens(ModelInstance& instance) {
        SamplingSettings settings;
        settings.seed = 99;
        settings.max_new_tokens = 12;
        // Held from before the completion is built until its tokens are read, so nothing else uses
        // the instance's context in between.
        std::lock_guard lock(instance.completion_lock);
        Completion completion(instance, SYSTEM, build_user_prompt(Json{{"notes", "Client reports better sleep."}}), settings);
        completion.start();
        // The loop body is empty because next_piece does the generating; the pieces are dropped
        // and the tokens collected afterwards.
        while (completion.next_piece()) {
        }
        return completion.generated_tokens();
    }
    // Warms in the calling thread, so the state file can be checked as soon as this returns. It
    // takes the completion lock itself, and the caller must not hold it.
    static void warm(ModelInstance& instance) {
        std::lock_guard lock(instance.completion_lock);
        warm_prompt_prefix(instance, SYSTEM);
    }
};

TEST_F(PromptStateProgramTest, TheWarmUpWritesItALaterLoadRestoresItAndNotesNeverTouchIt) {
    write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
    const fs::path path = PROMPT_STATE_PATH;
    ASSERT_EQ(path.parent_path(), fs::path(MODEL_DIR).parent_path()) << "not beside the log";
    auto first = get_llm();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(fs::exists(path)) << "written before any warm-up";
    warm(*first);
    ASSERT_TRUE(fs::exists(path));
    // These bytes and this time are the reference for the rest of the test: notes, a restore and a
    // repair are all measured against them.
    const std::string written = bytes_of(path);
    const auto written_at = fs::last_write_time(path);
    EXPECT_EQ(prompt_state_report()["size_bytes"], written.size());

    // Notes with a client's details, streamed through the service.
    const std::string client_text = "Zephyrine Quallbrook reports nightmares about the flood";
    // Two clients in a row, so the second note also runs on an instance that has already served
    // another.
    for (const char* initials : {"Z.Q.", "A.B."}) {
        const auto reply = post(Json{{"client_id", initials}, {"notes", client_text}}.dump());
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
        EXPECT_TRUE(testing::events_of(reply->body).back().contains("done")) << reply->body;
    }
    EXPECT_EQ(bytes_of(path), written) << "a note changed the state file";
    EXPECT_EQ(fs::last_write_time(path), written_at);
    EXPECT_EQ(written.find("Zephyrine"), std::string::npos);
    EXPECT_EQ(written.find("Z.Q."), std::string::npos);

    // A later load takes the file instead of reading the system part; its notes are
    // those of a load that read it.
    auto restored = create_model_instance(MODEL_PATH, Layers::None);
    warm(*restored);
    // A restore leaves exactly the checkpoint's tokens in the cache, while reading the system part
    // leaves one more, so equality shows that the file was used.
    EXPECT_EQ(restored->cached_tokens, first->checkpoint_tokens) << "the system part was read again";
    EXPECT_EQ(fs::last_write_time(path), written_at) << "a valid file was written again";
    // Never warmed, so its first note has to read the system part itself.
    auto cold = create_model_instance(MODEL_PATH, Layers::None);
    EXPECT_EQ(note_tokens(*restored), note_tokens(*cold));

    // A damaged file is read past and written anew, byte for byte what the first
    // warm-up wrote.
    std::string damaged = written;
    // One flipped bit in the middle, with the length unchanged.
    damaged[damaged.size() / 2] ^= 0x01;
    write_bytes(path, damaged);
    auto after_damage = create_model_instance(MODEL_PATH, Layers::None);
    warm(*after_damage);
    // Equal bytes also require that saving the same state twice gives the same file.
    EXPECT_EQ(bytes_of(path), written);
    EXPECT_EQ(note_tokens(*after_damage), note_tokens(*cold));
}

TEST_F(PromptStateProgramTest, AFileThatLlamaCppRefusesFallsBackToReadingTheSystemPart) {
    write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
    auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    warm(*instance);
    // A whole file under the right key whose state llama.cpp cannot take.
    auto saved = read_prompt_state(PROMPT_STATE_PATH, prompt_state_key(*instance, SYSTEM));
    ASSERT_TRUE(saved);
    const std::string good = bytes_of(PROMPT_STATE_PATH);
    // The shortened state is written through write_prompt_state, which makes a well-formed file
    // around it. The file's own checks therefore pass, and the refusal has to come from llama.cpp
    // when the state is loaded.
    saved->state.resize(saved->state.size() / 3);
    ASSERT_TRUE(write_prompt_state(PROMPT_STATE_PATH, prompt_state_key(*instance, SYSTEM), *saved));
    auto next = create_model_instance(MODEL_PATH, Layers::None);
    warm(*next);
    // The one extra token is the mark of a system part that was read and not restored.
    EXPECT_EQ(next->cached_tokens.size(), next->checkpoint_tokens.size() + 1) << "the system part was not read";
    // The fallback also replaced the refused file with a good one, identical to the first.
    EXPECT_EQ(bytes_of(PROMPT_STATE_PATH), good);
    EXPECT_EQ(note_tokens(*next), note_tokens(*create_model_instance(MODEL_PATH, Layers::None)));
}

// The state of an old model must not outlive it: a download that puts a new file
// in its place removes the state file; one that fails leaves both alone.
TEST(PromptStateFile, GoesWithTheModelThatADownloadReplaces) {
    TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    prepare_data_dir();
    init_model_state();
    // The served bytes are not a loadable model, so any load gets an empty instance from this
    // factory.
    set_instance_factory([](const std::string&, Layers) { return std::make_shared<ModelInstance>(); });
    testing::Origin origin;
    origin.serve("/model", {.size = 2000000});
    origin.start();
    const auto download = [&](const std::string& path) {
        const auto producer = progress_stream(origin.url(path), {std::chrono::seconds(5), std::chrono::seconds(5)});
        // Draining the stream to its end lets the download finish or fail before the checks run.
        while (producer->next()) {
        }
    };
    fs::create_directories(MODEL_DIR);
    testing::write_text(MODEL_PATH, "GGUF the old model");
    testing::write_text(PROMPT_STATE_PATH, "the old model's state");
    // The origin serves only "/model", so this download fails and the old model's state must stay.
    download("/missing");
    EXPECT_TRUE(fs::exists(PROMPT_STATE_PATH)) << "a failed download removed it";
    download("/model");
    EXPECT_EQ(testing::read_text(MODEL_PATH), testing::body_text(2000000));
    EXPECT_FALSE(fs::exists(PROMPT_STATE_PATH));
    // The factory and the model state are shared by the whole process, so both are reset for the
    // tests that follow.
    set_instance_factory(nullptr);
    init_model_state();
}

}  // namespace
}  // namespace quillmere
