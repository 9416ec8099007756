// The note generation stream. The handler lays out and tokenizes the prompt on
// the request's thread without any lock, so a record however long keeps no other
// note waiting, and answers a prompt that cannot fit the context at once. Then it
// takes the instance's completion lock and hands it to the producer, so no other
// completion can slip in between the check and the start; the producer releases
// the lock and its model reference as soon as its stream ends in any way.
//
// A note finds the lock taken: it waits while the warm-up holds it, or a note
// whose client has gone (that note ends within the decode it is running); it is
// refused, after a moment's grace, while another note is really being written.
//
// Reading the prompt and writing text the model keeps hidden (a thought channel)
// produce no event, so no failed write would tell that the client has gone: the
// completion asks before each decode whether the client is still there, and the
// stream ends without a word when it is not. A reply that shows no text at all is
// not a note: the stream ends with an error event that says so.
#include "note/generation.h"

#include "model/model_manager.h"
#include "note/chat_layout.h"
#include "note/completion.h"
#include "note/session_record.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <variant>

namespace quillmere {
namespace {

std::atomic<std::uint32_t> g_seed{LLAMA_DEFAULT_SEED};
std::atomic<int> g_token_limit{SamplingSettings{}.max_new_tokens};
std::mutex g_logit_bias_lock;  // guards g_logit_bias
std::vector<llama_logit_bias> g_logit_bias;
std::mutex g_last_decode_lock;  // guards g_last_decode
NoteDecodeTime g_last_decode;

const std::string& system_prompt() {
    static const std::string text(SYSTEM_PROMPT);
    return text;
}

class NoteStream : public EventProducer {
public:
    NoteStream(std::shared_ptr<ModelInstance> instance, std::unique_lock<std::mutex> lock, PromptTokens prompt)
        : instance_(std::move(instance)), lock_(std::move(lock)), prompt_(std::move(prompt)) {}
    ~NoteStream() override { release(); }

    std::optional<Json> next() override {
        if (!instance_) return std::nullopt;
        try {
            if (!completion_) {
                // Others may now ask whether this note's client is still there.
                {
                    std::lock_guard hold(instance_->holder_lock);
                    instance_->holder_client_gone = client_gone;
                }
                // Nobody waits for a note whose client left while it waited for the model.
                if (client_gone()) {
                    release();
                    return std::nullopt;
                }
                SamplingSettings settings;
                settings.seed = g_seed;
                settings.max_new_tokens = g_token_limit;
                {
                    std::lock_guard lock(g_logit_bias_lock);
                    settings.logit_bias = g_logit_bias;
                }
                completion_ = std::make_unique<Completion>(*instance_, std::move(prompt_), settings);
                completion_->set_interrupt(client_gone);
                completion_->start();
            }
            while (auto piece = completion_->next_piece()) {
                if (!piece->empty()) {
                    wrote_text_ = wrote_text_ || !is_blank(*piece);
                    return Json{{"token", std::move(*piece)}};
                }
            }
            const bool ended_in_thought = completion_->in_thought();
            release();
            if (!wrote_text_) {
                return Json{{"error", ended_in_thought
                                          ? "No note was written: the model kept its whole reply in its hidden thought channel."
                                          : "No note was written: the model ended its reply without writing any text."}};
            }
            return Json{{"done", true}};
        } catch (const CompletionInterrupted&) {
            release();  // the client has gone: nobody reads an event
            return std::nullopt;
        } catch (const std::exception& failure) {
            release();
            return Json{{"error", failure.what()}};
        }
    }

    void stop() override { release(); }

private:
    void release() {
        if (completion_) {
            std::lock_guard hold(g_last_decode_lock);
            g_last_decode = {completion_->generated_tokens().size(), completion_->generation_decode_time()};
        }
        completion_.reset();
        if (lock_.owns_lock()) {
            {
                std::lock_guard hold(instance_->holder_lock);
                instance_->holder_client_gone = nullptr;
            }
            lock_.unlock();
        }
        instance_.reset();
    }

    std::shared_ptr<ModelInstance> instance_;
    std::unique_lock<std::mutex> lock_;  // the instance's completion lock, held while streaming
    PromptTokens prompt_;
    std::unique_ptr<Completion> completion_;
    bool wrote_text_ = false;  // a token event with more than white space was sent
};

// Whether the note that holds the completion lock has said that its client is gone.
bool holder_client_gone(ModelInstance& instance) {
    std::lock_guard hold(instance.holder_lock);
    return instance.holder_client_gone && instance.holder_client_gone();
}

// The instance's completion lock, or a lock that owns nothing when a note that is
// really still being written holds it. The warm-up and a note whose client has
// gone give the lock up within a moment, so for them this waits.
//
// A page that stops a note and asks for the next one at once may be seen asking
// before the stopped note's connection is seen closed: the browser's cancel and
// its next request travel separately, and the request may arrive first. So a note
// whose client still seems to be there is given a moment to turn out to be
// stopped before the next one is refused.
std::unique_lock<std::mutex> take_completion_lock(ModelInstance& instance) {
    using namespace std::chrono_literals;
    constexpr auto STOPPED_CONNECTION_GRACE = 2s;
    const auto refuse_after = std::chrono::steady_clock::now() + STOPPED_CONNECTION_GRACE;
    std::unique_lock<std::mutex> lock(instance.completion_lock, std::defer_lock);
    while (!lock.try_lock()) {
        const bool gives_way = instance.warming || holder_client_gone(instance);
        if (!gives_way && std::chrono::steady_clock::now() >= refuse_after) break;
        std::this_thread::sleep_for(5ms);
    }
    return lock;
}

// The prompt that a note's model reads, or why it cannot fit the model's context.
using NotePrompt = std::variant<PromptTokens, std::string>;

std::string too_long(const std::string& amount, std::size_t context_length) {
    return "The session record is too long for the model: the prompt takes " + amount + " tokens of the " +
           std::to_string(context_length) + " the model can hold.";
}

NotePrompt prepare_prompt(const ModelInstance& instance, const std::string& user_prompt) {
    if (!instance.model || !instance.context) throw std::runtime_error("The model instance holds no model.");
    const std::string text = lay_out_chat(instance.model.get(), system_prompt(), user_prompt);
    const std::size_t context_length = llama_n_ctx(instance.context.get());
    // No token stands for more than max_token_bytes bytes of the text, so a text
    // this long needs at least as many tokens as the context holds: there is no
    // need to tokenize it (which takes long for some texts) to know it cannot fit.
    if (instance.max_token_bytes > 0) {
        const std::size_t fewest = (text.size() + instance.max_token_bytes - 1) / instance.max_token_bytes;
        if (fewest >= context_length) return too_long("at least " + std::to_string(fewest), context_length);
    }
    PromptTokens prompt = tokenize_chat(instance.model.get(), system_prompt(), user_prompt);
    if (prompt.tokens.size() >= context_length) return too_long(std::to_string(prompt.tokens.size()), context_length);
    return prompt;
}

// Empty (null, false, 0, "", [], {}) or blank notes: the 400 reply.
bool lacks_notes(const Json& body) {
    if (is_empty(body)) return true;
    if (!body.is_object()) return false;  // fails later, when the record is read
    const auto notes = body.find("notes");
    if (notes == body.end()) return true;
    return notes->is_string() && is_blank(notes->get_ref<const std::string&>());
}

}  // namespace

Reply generate(const Request& request) {
    const Json body = read_body(request);
    if (lacks_notes(body)) return json_error_reply("No session notes provided.", 400);
    if (!body.is_object()) throw RecordError("The session record must be a JSON object.");
    if (!body.at("notes").is_string()) throw RecordError("The field notes must be a string.");

    std::shared_ptr<ModelInstance> instance = get_llm();
    if (!instance) {
        if (model_loading()) return json_error_reply("Model is still loading — please wait a moment.", 503);
        return json_error_reply("AI model not yet downloaded. Please complete setup first.", 503);
    }
    const std::string user_prompt = build_user_prompt(body);

    NotePrompt prompt = prepare_prompt(*instance, user_prompt);
    if (auto* failure = std::get_if<std::string>(&prompt)) {
        return event_stream_reply(single_event_stream(Json{{"error", std::move(*failure)}}));
    }
    std::unique_lock<std::mutex> lock = take_completion_lock(*instance);
    if (!lock) return json_error_reply("Another note is being written — please wait for it to finish.", 503);
    return event_stream_reply(std::make_shared<NoteStream>(std::move(instance), std::move(lock),
                                                           std::get<PromptTokens>(std::move(prompt))));
}

void warm_in_background(std::shared_ptr<ModelInstance> instance) {
    if (!instance || !instance->model) return;
    instance->warming = true;
    try {
        std::thread([instance] {
            {
                std::lock_guard lock(instance->completion_lock);
                try {
                    warm_prompt_prefix(*instance, system_prompt());
                } catch (...) {
                    // A failed warm-up only means the first note reads the whole prompt.
                }
            }
            instance->warming = false;
        }).detach();
    } catch (...) {
        // No thread for the warm-up: the first note reads the whole prompt, and no
        // note may wait for a warm-up that never runs.
        instance->warming = false;
        throw;
    }
}

void set_generation_seed(std::uint32_t seed) { g_seed = seed; }
void set_generation_token_limit(int limit) { g_token_limit = limit; }
void set_generation_logit_bias(std::vector<llama_logit_bias> bias) {
    std::lock_guard lock(g_logit_bias_lock);
    g_logit_bias = std::move(bias);
}

NoteDecodeTime last_note_decode_time() {
    std::lock_guard hold(g_last_decode_lock);
    return g_last_decode;
}

}  // namespace quillmere
