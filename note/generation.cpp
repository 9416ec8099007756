// The note generation stream. The handler takes the instance's completion lock
// before answering and hands it to the producer, so no other completion can
// slip in between the check and the start; the producer releases the lock and
// its model reference as soon as its stream ends in any way.
#include "note/generation.h"

#include "model/model_manager.h"
#include "note/completion.h"
#include "note/session_record.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace quillmere {
namespace {

std::atomic<std::uint32_t> g_seed{LLAMA_DEFAULT_SEED};
std::atomic<int> g_token_limit{SamplingSettings{}.max_new_tokens};

const std::string& system_prompt() {
    static const std::string text(SYSTEM_PROMPT);
    return text;
}

class NoteStream : public EventProducer {
public:
    NoteStream(std::shared_ptr<ModelInstance> instance, std::unique_lock<std::mutex> lock, std::string user_prompt)
        : instance_(std::move(instance)), lock_(std::move(lock)), user_prompt_(std::move(user_prompt)) {}

    std::optional<Json> next() override {
        if (!instance_) return std::nullopt;
        try {
            if (!completion_) {
                SamplingSettings settings;
                settings.seed = g_seed;
                settings.max_new_tokens = g_token_limit;
                completion_ = std::make_unique<Completion>(*instance_, system_prompt(), user_prompt_, settings);
                user_prompt_.clear();
                completion_->start();
            }
            while (auto piece = completion_->next_piece()) {
                if (!piece->empty()) return Json{{"token", std::move(*piece)}};
            }
            release();
            return Json{{"done", true}};
        } catch (const std::exception& failure) {
            release();
            return Json{{"error", failure.what()}};
        }
    }

    void stop() override { release(); }

private:
    void release() {
        completion_.reset();
        if (lock_.owns_lock()) lock_.unlock();
        instance_.reset();
    }

    std::shared_ptr<ModelInstance> instance_;
    std::unique_lock<std::mutex> lock_;  // the instance's completion lock, held while streaming
    std::string user_prompt_;
    std::unique_ptr<Completion> completion_;
};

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
    std::string user_prompt = build_user_prompt(body);

    std::unique_lock<std::mutex> lock(instance->completion_lock, std::try_to_lock);
    if (!lock && instance->warming) lock.lock();  // the warm-up is short: wait for it
    if (!lock) return json_error_reply("Another note is being written — please wait for it to finish.", 503);
    return event_stream_reply(std::make_shared<NoteStream>(std::move(instance), std::move(lock), std::move(user_prompt)));
}

void warm_in_background(std::shared_ptr<ModelInstance> instance) {
    if (!instance || !instance->model) return;
    instance->warming = true;
    std::thread([instance = std::move(instance)] {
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
}

void set_generation_seed(std::uint32_t seed) { g_seed = seed; }
void set_generation_token_limit(int limit) { g_token_limit = limit; }

}  // namespace quillmere
