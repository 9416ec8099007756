// Note generation at the production model's real size, on this machine. A random-
// weight model in the exact shape of the production model (the gemma4 family's E4B:
// 42 layers 2560 wide, per-layer embeddings, the last 18 layers sharing keys and
// values, a vocabulary of 262,144 tokens), quantised to Q4_K_M in-process, is written
// once into a cache outside the repository and loaded through the real loader. On it,
// for the worked-example record:
//
//   - the first token with nothing cached (cold), the warm-up that the program runs in
//     the background after every load (reading the system part and writing the state
//     file, and restoring it), the first token after it (warm), and the first note
//     after a restart;
//   - per token, the time outside llama_decode, with the note's sampler and with
//     llama.cpp's sampler chain;
//   - the token rate of a note streamed through POST /generate, and in the same
//     rounds, taken in turns with it, the rate of a plain llama_decode loop at the
//     same depth (what llama-bench's tg does): their ratio is the stream's own cost,
//     whatever the machine's speed does over the run; and the note's decode time
//     inside the stream;
//   - the process's resident memory against the file and the context's cache;
//
// and, side by side, llama.cpp's own figures for the same file from llama-bench (pp of
// the prompt's length, pp of the note's own part at the system part's depth, tg at the
// system part's and at the prompt's depth, with the program's thread count):
// the physical limit. The weights are random, so the note is gibberish, but every
// weight is read and every token costs what the real model's does.
//
//   generation_real_size_bench --llama-bench PATH [--tokens N] [--rounds N] [--cache DIR]
//
// Threading: the main thread does everything but the service, which runs the
// /generate request on its connection's thread while the main thread reads the
// stream. llama-bench runs as a child process once the program's model is freed.
#include "bench_support.h"

#include "host/log.h"
#include "model/model_manager.h"
#include "model/prompt_state.h"
#include "note/completion.h"
#include "note/generation.h"
#include "note/user_prompt.h"
#include "service/http.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quillmere {
namespace {

namespace fs = std::filesystem;
using namespace bench;

const std::string BENCH = "real-size bench";
// Bumped whenever the recipe of the model changes, so a stale cached file is not used.
constexpr const char* MODEL_FILE = "gemma4-e4b-shape-random-Q4_K_M-r2.gguf";

struct Options {
    std::string llama_bench;
    int tokens = 64;
    int rounds = 4;  // of the stream and the plain decode loop, in turns
    fs::path cache;
};

fs::path default_cache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "quillmere-bench";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set");
    return fs::path(home) / ".cache" / "quillmere-bench";
}

Options read_options(int argc, char** argv) {
    Options options;
    options.cache = default_cache();
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("missing value after " + name);
        const std::string value = argv[++i];
        if (name == "--llama-bench") {
            options.llama_bench = value;
        } else if (name == "--tokens") {
            options.tokens = std::max(8, std::atoi(value.c_str()));
        } else if (name == "--rounds") {
            options.rounds = std::max(1, std::atoi(value.c_str()));
        } else if (name == "--cache") {
            options.cache = fs::absolute(value);
        } else {
            throw std::invalid_argument("unknown option " + name + " " + value);
        }
    }
    if (options.llama_bench.empty()) throw std::invalid_argument("--llama-bench PATH is required");
    return options;
}

// The production model's shape, as its file's metadata gives it.
TinyGgufOptions production_shape(const fs::path& path) {
    TinyGgufOptions options = tiny_gguf_options(TinyArchitecture::Gemma4);
    options.path = path;
    options.embedding_length = 2560;
    options.block_count = 42;
    options.head_count = 8;
    options.head_count_kv = 2;
    options.head_length = 256;
    options.global_head_length = 512;
    options.feed_forward_length = 10240;
    options.sliding_window = 512;
    options.global_layer_interval = 6;
    options.shared_kv_layers = 18;
    options.per_layer_embedding_length = 256;
    options.context_length = 131072;
    options.vocabulary_size = 262144;
    options.weights = TinyWeights::Q4_K_M;
    // Logits as peaked as a trained model's: flat ones would make every token's
    // top-p sort over the whole vocabulary cost several times what it does.
    options.logit_spread = 4.0f;
    options.words = note_words();
    return options;
}

fs::path cached_model(const fs::path& cache) {
    const fs::path path = cache / MODEL_FILE;
    if (fs::exists(path)) return path;
    fs::create_directories(cache);
    for (const auto& entry : fs::directory_iterator(cache)) {  // earlier recipes
        if (entry.path().filename().string().starts_with("gemma4-e4b-shape-random-")) fs::remove(entry.path());
    }
    progress(BENCH, "writing the model once to " + path.string() + " (several minutes)");
    TinyGgufOptions options = production_shape(path);
    int reported = -1;
    options.progress = [&reported](std::uint64_t written, std::uint64_t total) {
        const int percent = static_cast<int>(100 * written / std::max<std::uint64_t>(total, 1));
        if (percent / 10 == reported / 10) return;
        reported = percent;
        progress(BENCH, "  " + std::to_string(percent) + "% of " + std::to_string(total >> 20) + " MiB");
    };
    const auto begin = Clock::now();
    write_tiny_gguf(options);
    progress(BENCH, "written in " + std::to_string(static_cast<int>(seconds_between(begin, Clock::now()))) + " s");
    return path;
}

// A value of /proc/self/status in MiB (VmRSS, VmHWM).
double status_mib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024.0;  // kB
    }
    return 0;
}

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// llama.cpp's log is silent in the program; here it is read for the sizes of the
// key/value cache buffers that the context allocates.
std::mutex g_cache_lock;
double g_cache_mib = 0;  // guarded by g_cache_lock

void read_cache_sizes(ggml_log_level, const char* text, void*) {
    const std::string line = text ? text : "";
    const std::string mark = "KV buffer size =";
    const std::size_t at = line.find(mark);
    if (at == std::string::npos) return;
    std::lock_guard lock(g_cache_lock);
    g_cache_mib += std::atof(line.c_str() + at + mark.size());
}

// The standard output of a child process, standard error discarded.
std::string run_capture(const std::vector<std::string>& arguments) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + arguments.front());
    if (pid == 0) {
        dup2(pipe_fds[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipe_fds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(arguments.front() + " failed");
    return output;
}

// llama-bench's tokens per second for one test (-o jsonl: one object a line).
double llama_bench_rate(const Options& options, const fs::path& model, int threads, int prompt, int generated, int depth) {
    const std::string output = run_capture({options.llama_bench, "-m", model.string(), "-t", std::to_string(threads),
                                            "-p", std::to_string(prompt), "-n", std::to_string(generated), "-d",
                                            std::to_string(depth), "-r", "1", "--no-warmup", "-o", "jsonl"});
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() != '{') continue;
        const Json result = Json::parse(line);
        if (result.value("n_prompt", -1) == prompt && result.value("n_gen", -1) == generated) return result.at("avg_ts").get<double>();
    }
    throw std::runtime_error("llama-bench gave no result for pp" + std::to_string(prompt) + " tg" + std::to_string(generated));
}

struct Row {
    std::string measure;
    std::string ours;
    std::string theirs;
    std::string ratio;
    std::string target;
};

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void print_table(const std::vector<Row>& rows) {
    const auto line = [](const Row& row) {
        std::printf("| %-32s | %-12s | %-28s | %-6s | %-16s |\n", row.measure.c_str(), row.ours.c_str(), row.theirs.c_str(),
                    row.ratio.c_str(), row.target.c_str());
    };
    line({"measure", "Quillmere", "llama.cpp's own (llama-bench)", "ratio", "target"});
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(34, '-').c_str(), std::string(14, '-').c_str(),
                std::string(30, '-').c_str(), std::string(8, '-').c_str(), std::string(18, '-').c_str());
    for (const Row& row : rows) line(row);
}

// llama.cpp's own token rate at the stream's depth, as llama-bench's tg measures it:
// the note's prompt is read as a note reads it, then `tokens` tokens drawn at
// random from the vocabulary (as llama-bench draws them) are decoded one at a time
// with nothing around llama_decode. Tokens per second after the first, like the
// stream's rate.
double plain_decode_rate(ModelInstance& instance, const std::string& user, int tokens) {
    std::lock_guard lock(instance.completion_lock);
    SamplingSettings settings;
    settings.seed = 1;
    Completion completion(instance, SYSTEM, user, settings);
    completion.start();
    llama_context* context = instance.context.get();
    std::mt19937 draw(static_cast<std::uint32_t>(instance.cached_tokens.size()));
    std::uniform_int_distribution<llama_token> any_token(0, llama_vocab_n_tokens(llama_model_get_vocab(instance.model.get())) - 1);
    Clock::time_point first;
    for (int i = 0; i < tokens; ++i) {
        llama_token token = any_token(draw);
        if (llama_decode(context, llama_batch_get_one(&token, 1)) != 0) throw std::runtime_error("the plain decode loop failed");
        instance.cached_tokens.push_back(token);  // the cache holds what was decoded, as a completion keeps it
        if (i == 0) first = Clock::now();
    }
    return (tokens - 1) / seconds_between(first, Clock::now());
}

std::string verdict(bool met, const std::string& target) { return target + (met ? " met" : " MISSED"); }

int run_bench(const Options& options) {
    const auto bench_begin = Clock::now();
    const std::string load_at_start = load_average();
    const fs::path model = cached_model(options.cache);
    const double file_mib = static_cast<double>(fs::file_size(model)) / 1048576.0;
    const int threads = thread_count_for(std::thread::hardware_concurrency());

    ScratchHome home;
    setenv("HOME", home.path().c_str(), 1);
    double load_s = 0, cold_s = 0, warm_up_s = 0, warm_up_file_s = 0, warm_s = 0, restart_s = 0, streamed = 0;
    double plain_loop = 0, paired_ratio = 0, inside_decode_ms = 0;
    std::string rounds_text;
    double rss_mib = 0, peak_mib = 0, outside_ms = 0, chain_outside_ms = 0;
    std::uintmax_t state_bytes = 0;
    FirstToken cold, warm, after_restart;
    NoteRun note;
    {
        QuietStdout quiet;
        prepare_data_dir();
        init_model_state();
        set_instance_loaded_hook(nullptr);  // the warm-up is run and timed below
        fs::create_directories(MODEL_DIR);
        fs::create_symlink(model, MODEL_PATH);
        init_inference_library();
        llama_log_set(read_cache_sizes, nullptr);

        progress(BENCH, "loading the model");
        auto begin = Clock::now();
        std::shared_ptr<ModelInstance> instance = get_llm();
        load_s = seconds_between(begin, Clock::now());
        if (!instance) throw std::runtime_error("the model did not load: " + model_error().value_or("no reason given"));
        const llama_vocab* vocab = llama_model_get_vocab(instance->model.get());

        const Json record = record_with_notes(REFERENCE_NOTES);
        const std::string user = build_user_prompt(record);
        progress(BENCH, "first token, cold (the whole prompt is read)");
        cold = time_first_token(*instance, user, true);
        cold_s = cold.seconds;

        // The warm-up after a load: the first reads the system part and writes the
        // state file; the second, as after every later load, restores it.
        progress(BENCH, "the warm-up after a load, without the state file (it is written)");
        {
            std::lock_guard lock(instance->completion_lock);
            forget_prompt_cache(*instance);
            remove_prompt_state(PROMPT_STATE_PATH);
            begin = Clock::now();
            warm_prompt_prefix(*instance, SYSTEM);
            warm_up_s = seconds_between(begin, Clock::now());
        }
        std::error_code no_file;
        state_bytes = fs::file_size(PROMPT_STATE_PATH, no_file);
        if (no_file) throw std::runtime_error("the warm-up wrote no state file");
        progress(BENCH, "the warm-up after a load, with the state file");
        {
            std::lock_guard lock(instance->completion_lock);
            forget_prompt_cache(*instance);
            begin = Clock::now();
            warm_prompt_prefix(*instance, SYSTEM);
            warm_up_file_s = seconds_between(begin, Clock::now());
        }
        progress(BENCH, "first token, warm");
        warm = time_first_token(*instance, user, false);
        warm_s = warm.seconds;

        // Per token, what next_piece() spends beyond llama_decode, with the note's
        // sampler and with llama.cpp's chain.
        for (const Sampler sampler : {Sampler::Nucleus, Sampler::LlamaChain}) {
            progress(BENCH, std::string("per-token time outside decode, ") +
                                (sampler == Sampler::Nucleus ? "the note's sampler" : "llama.cpp's sampler chain"));
            std::lock_guard lock(instance->completion_lock);
            SamplingSettings settings;
            settings.seed = 1;
            settings.max_new_tokens = 16;
            settings.sampler = sampler;
            Completion completion(*instance, SYSTEM, user, settings);
            completion.start();
            const auto loop_begin = Clock::now();
            while (completion.next_piece()) {
            }
            const double loop_s = seconds_between(loop_begin, Clock::now());
            const double decode_s = std::chrono::duration<double>(completion.generation_decode_time()).count();
            const double per_token_ms = (loop_s - decode_s) / std::max<std::size_t>(1, completion.generated_tokens().size()) * 1e3;
            (sampler == Sampler::Nucleus ? outside_ms : chain_outside_ms) = per_token_ms;
        }

        // The random model must neither end its note early nor write special tokens
        // (it would repeat the last one of the prompt): every token shows as text.
        std::vector<llama_logit_bias> bias;
        for (llama_token token = 0; token < llama_vocab_n_tokens(vocab); ++token) {
            const auto attributes = llama_vocab_get_attr(vocab, token);
            if (llama_vocab_is_eog(vocab, token) || (attributes & (LLAMA_TOKEN_ATTR_CONTROL | LLAMA_TOKEN_ATTR_USER_DEFINED))) {
                bias.push_back({token, -1000.0f});
            }
        }
        set_generation_logit_bias(bias);
        set_generation_seed(1);
        set_generation_token_limit(options.tokens);
        App app((home.path() / "templates").string(), (home.path() / "static").string());
        app.route("POST", "/generate", generate);
        const int port = app.start_in_background();
        // The stream and the plain loop in turns, the first of each round alternating
        // (stream first, then the loop first, ...): the machine's speed drifts by a
        // tenth over minutes, so each ratio compares two measures taken a minute apart,
        // and a steady drift favours neither.
        std::vector<double> stream_rates, loop_rates, ratios, decode_ms;
        for (int round = 1; round <= options.rounds; ++round) {
            progress(BENCH, "round " + std::to_string(round) + " of " + std::to_string(options.rounds) + ": a note of " +
                                std::to_string(options.tokens) + " tokens streamed through /generate, and a plain decode loop");
            double loop_rate = 0;
            if (round % 2 == 0) loop_rate = plain_decode_rate(*instance, user, options.tokens);
            note = streamed_note(port, "/generate", record.dump());
            const NoteDecodeTime inside = last_note_decode_time();
            if (round % 2 == 1) loop_rate = plain_decode_rate(*instance, user, options.tokens);
            // The last token sampled is never decoded: the others were, one each.
            decode_ms.push_back(std::chrono::duration<double, std::milli>(inside.decode).count() /
                                static_cast<double>(std::max<std::size_t>(2, inside.tokens) - 1));
            stream_rates.push_back(rate(note));
            loop_rates.push_back(loop_rate);
            ratios.push_back(stream_rates.back() / loop_rates.back());
            rounds_text += "  round " + std::to_string(round) + (round % 2 ? " (stream first)" : " (loop first)  ") +
                           ": stream " + number(stream_rates.back(), 3) + " tokens/s (llama_decode " + number(decode_ms.back(), 1) +
                           " ms a token), plain loop " + number(loop_rate, 3) + " tokens/s, ratio " + number(ratios.back(), 3) + "\n";
        }
        streamed = median(stream_rates);
        plain_loop = median(loop_rates);
        paired_ratio = median(ratios);
        inside_decode_ms = median(decode_ms);
        rss_mib = status_mib("VmRSS");
        peak_mib = status_mib("VmHWM");
        app.stop();

        // A restart: the model loaded anew, its warm-up restoring the state file, then
        // the first note.
        progress(BENCH, "the first note after a restart");
        instance.reset();
        init_model_state();
        instance = get_llm();
        if (!instance) throw std::runtime_error("the model did not load again: " + model_error().value_or("no reason given"));
        begin = Clock::now();
        {
            std::lock_guard lock(instance->completion_lock);
            warm_prompt_prefix(*instance, SYSTEM);
        }
        after_restart = time_first_token(*instance, user, false);
        restart_s = seconds_between(begin, Clock::now());
        instance.reset();
        init_model_state();  // the model is freed before llama-bench maps it
    }

    // The prompt's two parts: the system part every note shares, the note's own.
    const int system_tokens = warm.reused_tokens;
    const int user_tokens = cold.prompt_tokens - system_tokens;
    progress(BENCH, "llama-bench: pp" + std::to_string(cold.prompt_tokens));
    const double pp = llama_bench_rate(options, model, threads, cold.prompt_tokens, 0, 0);
    progress(BENCH, "llama-bench: pp" + std::to_string(user_tokens) + " at depth " + std::to_string(system_tokens));
    const double pp_user = llama_bench_rate(options, model, threads, user_tokens, 0, system_tokens);
    progress(BENCH, "llama-bench: tg" + std::to_string(options.tokens) + " at depth " + std::to_string(system_tokens));
    const double tg_system = llama_bench_rate(options, model, threads, 0, options.tokens, system_tokens);
    progress(BENCH, "llama-bench: tg" + std::to_string(options.tokens) + " at depth " + std::to_string(cold.prompt_tokens));
    const double tg = llama_bench_rate(options, model, threads, 0, options.tokens, cold.prompt_tokens);
    double cache_mib = 0;
    {
        std::lock_guard lock(g_cache_lock);
        cache_mib = g_cache_mib;
    }

    const double pp_seconds = cold.prompt_tokens / pp;
    const double pp_user_seconds = user_tokens / pp_user;
    const double warm_ratio = warm_s / cold_s;
    const double restart_ratio = restart_s / cold_s;
    const double stream_ratio = streamed / tg;
    const double stream_ratio_system = streamed / tg_system;
    const std::string tg_name = "tg" + std::to_string(options.tokens);
    const double memory_ratio = peak_mib / (file_mib + cache_mib);
    std::printf("Note generation at the production model's real size, on this machine\n");
    std::printf("  model:   %s, %.0f MiB: random weights in E4B's exact shape (gemma4, 42 layers, 2560 wide,\n"
                "           per-layer embeddings, 18 layers sharing keys and values, 262,144 tokens), Q4_K_M\n",
                model.string().c_str(), file_mib);
    std::printf("  prompt:  the worked example, %d tokens; %d of them (the system part) restored when warm\n",
                cold.prompt_tokens, warm.reused_tokens);
    std::printf("  note:    %d tokens streamed, %d token events; %d rounds of the stream and a plain decode loop\n",
                options.tokens, note.events, options.rounds);
    std::printf("  threads: %d of %u processors; load average %s at the start, %s at the end\n\n", threads,
                std::thread::hardware_concurrency(), load_at_start.c_str(), load_average().c_str());
    print_table({
        {"model load (s)", number(load_s, 1), "", "", ""},
        {"first token, cold (s)", number(cold_s, 1), "pp" + std::to_string(cold.prompt_tokens) + ": " + number(pp_seconds, 1) + " s",
         number(cold_s / pp_seconds, 2), ""},
        {"warm-up after a load, no file (s)", number(warm_up_s, 1), "", "", ""},
        {"warm-up after a load, file (s)", number(warm_up_file_s, 2), "", number(warm_up_file_s / warm_up_s, 3),
         verdict(warm_up_file_s <= 5.0, "<= 5 s")},
        {"first token, warm (s)", number(warm_s, 2),
         "pp" + std::to_string(user_tokens) + " @ d" + std::to_string(system_tokens) + ": " + number(pp_user_seconds, 2) + " s",
         number(warm_s / pp_user_seconds, 2), verdict(warm_ratio <= 0.25, "<= 0.25 of cold")},
        {"first note after a restart (s)", number(restart_s, 2), "", number(restart_ratio, 3),
         verdict(restart_ratio <= 0.2, "<= 0.2 of cold")},
        {"streamed (tokens/s)", number(streamed, 2),
         tg_name + " @ d" + std::to_string(system_tokens) + ": " + number(tg_system, 2), number(stream_ratio_system, 3),
         verdict(stream_ratio_system >= 0.95, ">= 0.95")},
        {"", "", tg_name + " @ d" + std::to_string(cold.prompt_tokens) + ": " + number(tg, 2), number(stream_ratio, 3),
         verdict(stream_ratio >= 0.95, ">= 0.95")},
        {"", "", "plain decode loop, in turns: " + number(plain_loop, 2), number(paired_ratio, 3),
         verdict(paired_ratio >= 0.95, ">= 0.95")},
        {"per token in the stream (ms)", number(1e3 / streamed, 1), "its llama_decode: " + number(inside_decode_ms, 1), "", ""},
        {"per token outside decode (ms)", number(outside_ms, 1), "llama.cpp's sampler: " + number(chain_outside_ms, 1) + " ms",
         number(outside_ms / chain_outside_ms, 3), ""},
        {"resident memory, peak (MiB)", number(peak_mib, 0), "file " + number(file_mib, 0) + " + cache " + number(cache_mib, 0),
         number(memory_ratio, 3), verdict(memory_ratio <= 1.10, "<= 1.10")},
        {"resident memory, after (MiB)", number(rss_mib, 0), "", "", ""},
    });
    std::printf("\nThe state file holds %.0f MiB. The first note after a restart runs from the end of the load to its\n"
                "first token (the warm-up restoring the state file, then the note's own part).\n",
                static_cast<double>(state_bytes) / 1048576.0);
    std::printf("The warm ratio is to the cold first token. The cache is the key/value cache llama.cpp allocates\n"
                "for the 8192-token context. llama-bench ran once each, without warm-up runs. The stream's rate and the\n"
                "plain loop's are medians of the rounds; their ratio is the median of each round's ratio:\n%s"
                "The whole run took %.0f s.\n",
                rounds_text.c_str(), seconds_between(bench_begin, Clock::now()));
    return 0;
}

}  // namespace
}  // namespace quillmere

int main(int argc, char** argv) {
    try {
        return quillmere::run_bench(quillmere::read_options(argc, argv));
    } catch (const std::exception& failure) {
        std::cerr << "real-size bench: " << failure.what() << std::endl;
        return 1;
    }
}
