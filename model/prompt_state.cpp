// The system-prompt state file. Its layout, in the machine's own byte order (the
// file never leaves the machine that wrote it):
//
//   "QMSTATE1"                 8 bytes
//   key length, key text       u32, bytes (PromptStateKey::text)
//   token count, tokens        u32, i32 each
//   state size, state          u64, bytes (llama_state_seq_get_data of sequence 0)
//   SHA-256 of all the above   64 hexadecimal digits
#include "model/prompt_state.h"

#include "model/model_instance.h"
#include "model/sha256.h"

#include <gguf.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#ifndef QUILLMERE_LLAMA_VERSION
// Fallback for a build that does not define the version. The value goes into the key, so state
// files written with and without a defined version do not match each other.
#define QUILLMERE_LLAMA_VERSION "unknown"
#endif

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// Listed character by character, so there is no terminating zero and sizeof MAGIC is 8, the number
// of bytes written and compared.
constexpr char MAGIC[8] = {'Q', 'M', 'S', 'T', 'A', 'T', 'E', '1'};
constexpr std::size_t DIGEST_LENGTH = 64;

std::string sha256_of(const void* data, std::size_t size) {
    Sha256 hash;
    hash.update(data, size);
    return hash.hex_digest();
}

// The bytes of a GGUF file before its tensor data: header, metadata and tensor table.
std::string gguf_meta_sha256(const std::string& path) {
    // With no_alloc set and no ctx to fill, only the header, metadata and tensor table are parsed;
    // the weights stay on disk.
    gguf_init_params params{};
    params.no_alloc = true;
    params.ctx = nullptr;
    std::unique_ptr<gguf_context, decltype(&gguf_free)> gguf(gguf_init_from_file(path.c_str(), params), gguf_free);
    if (!gguf) throw std::runtime_error("the model file's header cannot be read");
    const std::size_t meta_size = gguf_get_meta_size(gguf.get());
    std::ifstream file(path, std::ios::binary);
    Sha256 hash;
    std::vector<char> buffer(1 << 20);
    // Hashes in pieces of at most 1 MiB: a meta_size of 2.5 MiB takes three rounds of 1, 1 and 0.5
    // MiB. A short read throws, so a partial header never yields a digest.
    for (std::size_t left = meta_size; left > 0;) {
        const std::size_t n = std::min(left, buffer.size());
        if (!file.read(buffer.data(), static_cast<std::streamsize>(n))) throw std::runtime_error("the model file's header cannot be read");
        hash.update(buffer.data(), n);
        left -= n;
    }
    return hash.hex_digest();
}

// Copies the value's memory as it is. The type's width is therefore part of the file layout:
// callers cast to the same fixed-width type that parse() reads back.
template <typename T>
void append(std::vector<std::uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Reads the file's fields in order; every read checks that the bytes are there.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <typename T>
    T value() {
        T result;
        // Copied rather than cast, because a field that follows key text of arbitrary length may
        // not be aligned.
        std::memcpy(&result, take(sizeof result), sizeof result);
        return result;
    }
    const std::uint8_t* take(std::size_t n) {
        // Since used_ never exceeds size_, the subtraction cannot wrap, whereas used_ + n could
        // for a huge length read from the file. With size_ 100 and used_ 90, n = 10 passes and n =
        // 11 throws.
        if (n > size_ - used_) throw std::runtime_error("truncated");
        const std::uint8_t* at = data_ + used_;
        used_ += n;
        return at;
    }
    bool at_end() const { return used_ == size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// The file's bytes become the state's own: no second copy of the state is made.
std::optional<PromptState> parse(std::vector<std::uint8_t> bytes, const PromptStateKey& key) {
    // The length test comes first: it keeps memcmp inside the buffer and the subtraction below
    // from wrapping. The smallest size let through is 8 + 64 = 72 bytes.
    if (bytes.size() < sizeof MAGIC + DIGEST_LENGTH || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) return std::nullopt;
    const std::size_t body = bytes.size() - DIGEST_LENGTH;
    // The digest is checked before any length field is interpreted.
    if (sha256_of(bytes.data(), body) != std::string(bytes.begin() + static_cast<long>(body), bytes.end())) return std::nullopt;
    try {
        Reader reader(bytes.data() + sizeof MAGIC, body - sizeof MAGIC);
        const auto key_length = reader.value<std::uint32_t>();
        const auto* key_text = reader.take(key_length);
        if (std::string(reinterpret_cast<const char*>(key_text), key_length) != key.text()) return std::nullopt;
        PromptState saved;
        saved.tokens.resize(reader.value<std::uint32_t>());
        std::memcpy(saved.tokens.data(), reader.take(saved.tokens.size() * sizeof(llama_token)), saved.tokens.size() * sizeof(llama_token));
        const auto state_size = reader.value<std::uint64_t>();
        const auto* state = reader.take(state_size);
        // Bytes left over after the state mean the layout is not the expected one, even though the
        // digest matched.
        if (!reader.at_end() || saved.tokens.empty() || state_size == 0) return std::nullopt;
        // With a 200-byte key and 1000 four-byte tokens, the offset is 8 + 4 + 200 + 4 + 4000 + 8
        // = 4224. The resize cuts off the digest and the erase moves the state to the front, all
        // in the same buffer.
        const auto offset = state - bytes.data();
        bytes.resize(static_cast<std::size_t>(offset) + state_size);
        bytes.erase(bytes.begin(), bytes.begin() + offset);
        saved.state = std::move(bytes);
        return saved;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

// parse() compares this text as a whole, so changing a label, the order or a number's format makes
// every existing state file stale.
std::string PromptStateKey::text() const {
    return "model_size=" + std::to_string(model_size) + ";model_mtime=" + std::to_string(model_mtime) +
           ";model_meta_sha256=" + model_meta_sha256 + ";system_sha256=" + system_sha256 + ";llama_build=" + llama_build +
           ";context=" + context;
}

PromptStateKey prompt_state_key(const ModelInstance& instance, const std::string& system) {
    if (!instance.context) throw std::runtime_error("the instance has no context");
    PromptStateKey key;
    key.model_size = fs::file_size(instance.model_path);
    key.model_mtime = static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(fs::last_write_time(instance.model_path).time_since_epoch()).count());
    // The weights are not hashed; a change to them alone shows only through the size or
    // modification time above.
    key.model_meta_sha256 = gguf_meta_sha256(instance.model_path);
    key.system_sha256 = sha256_of(system.data(), system.size());
    // The version names the build; the system information names the backends and
    // the processor features it runs with, which shape the numbers it computes.
    const char* system_info = llama_print_system_info();
    // The system information can be long, so the first 16 hexadecimal digits of its hash stand for
    // it.
    key.llama_build = std::string(QUILLMERE_LLAMA_VERSION) + " (" +
                      sha256_of(system_info, std::strlen(system_info)).substr(0, 16) + ")";
    const llama_context* context = instance.context.get();
    // The layers entry keeps a state saved by a GPU instance from being restored after a load that
    // fell back to the CPU.
    key.context = "n_ctx " + std::to_string(llama_n_ctx(context)) + ", n_batch " + std::to_string(llama_n_batch(context)) +
                  ", n_ubatch " + std::to_string(llama_n_ubatch(context)) + ", n_seq_max " +
                  std::to_string(llama_n_seq_max(context)) + ", layers " + (instance.layers == Layers::All ? "gpu" : "cpu");
    return key;
}

std::optional<PromptState> read_prompt_state(const fs::path& path, const PromptStateKey& key) {
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream file(path, std::ios::binary);
        // A file that cannot be opened leaves bytes empty; parse() then rejects it and it is
        // removed like a damaged one.
        if (file) bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    auto saved = parse(std::move(bytes), key);
    if (!saved) remove_prompt_state(path);
    return saved;
}

bool write_prompt_state(const fs::path& path, const PromptStateKey& key, const PromptState& saved) {
    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates calls within one, so no two
    // writers share a temporary file. It lies in the target's directory, which lets the rename
    // replace the target in one step.
    const fs::path temporary = path.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    std::vector<std::uint8_t> head(MAGIC, MAGIC + sizeof MAGIC);
    const std::string key_text = key.text();
    append(head, static_cast<std::uint32_t>(key_text.size()));
    head.insert(head.end(), key_text.begin(), key_text.end());
    append(head, static_cast<std::uint32_t>(saved.tokens.size()));
    const auto* tokens = reinterpret_cast<const std::uint8_t*>(saved.tokens.data());
    head.insert(head.end(), tokens, tokens + saved.tokens.size() * sizeof(llama_token));
    append(head, static_cast<std::uint64_t>(saved.state.size()));
    Sha256 hash;
    hash.update(head.data(), head.size());
    // Hashing head and state in turn gives the digest parse() computes over the joined bytes,
    // without copying the state into head.
    hash.update(saved.state.data(), saved.state.size());
    const std::string digest = hash.hex_digest();

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    // The chain stops at the first failure. fflush must precede fsync, which only covers data
    // already handed to the system, and both precede the rename, so the final name never refers to
    // unwritten contents.
    bool written = std::fwrite(head.data(), 1, head.size(), file) == head.size() &&
                   std::fwrite(saved.state.data(), 1, saved.state.size(), file) == saved.state.size() &&
                   std::fwrite(digest.data(), 1, digest.size(), file) == digest.size() && std::fflush(file) == 0 &&
                   fsync(fileno(file)) == 0;
    // fclose stands first so that it runs even after a failed write; its own failure also counts.
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written) fs::rename(temporary, path, error);
    if (!written || error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void remove_prompt_state(const fs::path& path) {
    // The error_code overload does not throw, and a file that is already gone is no error.
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace quillmere
