// POST /generate on a tiny model of the production family (gemma4), loaded through
// the real loader: its chat layout and end of turn, warm and cold notes alike, thought
// channels that never reach the stream, and replies that stay hidden.
//
// The random model is steered with the generation seams: a logit bias makes the
// tokens a test is about likely or impossible, and the sampling seed picks one note.
// Each test first runs completions directly until a seed gives a note of the shape it
// needs, then asks the service for the note with that seed; so the tests hold on any
// CPU, whatever its arithmetic makes of the weights.
#include "model/model_manager.h"
#include "note/chat_layout.h"
#include "note/completion.h"
#include "note/generation.h"
#include "note/session_record.h"
#include "note/system_prompt.h"
#include "note/text_pieces.h"
#include "note/user_prompt.h"
#include "support/note_model.h"
#include "support/note_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::events_of;

const std::string SYSTEM(SYSTEM_PROMPT);
const Json RECORD = {{"client_id", "J.D."}, {"session_type", "In person"}, {"notes", "Client reports work stress."}};
const Json OTHER_RECORD = {{"client_id", "A.B."}, {"session_type", "In person"}, {"notes", "Client reports better sleep."}};
constexpr float NEVER = -1000.0f;
constexpr std::uint32_t SEEDS = 40;  // seeds tried for a note of the wanted shape

// What a completion run directly produced: its tokens and its non-empty pieces.
struct Note {
    std::vector<llama_token> tokens;
    std::vector<std::string> pieces;
    std::vector<bool> shown_in_thought;  // per piece: produced while a channel was open
};

// Text as it travels in an event: bytes that form no character become U+FFFD.
std::string as_sent(const std::string& text) { return parse_json(write_event_json(Json(text))).get<std::string>(); }

std::string joined_tokens(const std::vector<Json>& events) {
    std::string text;
    for (const Json& event : events) {
        if (event.contains("token")) text += event["token"].get<std::string>();
    }
    return text;
}

class Gemma4GenerationTest : public testing::NoteServiceTest {
protected:
    void SetUp() override {
        NoteServiceTest::SetUp();
        write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
        instance = get_llm();
        ASSERT_NE(instance, nullptr);
        vocab = llama_model_get_vocab(instance->model.get());
        for (const char* marker : {"<|channel>", "<channel|>", "<turn|>", "<eos>", "<|tool_response>"}) {
            llama_token token = LLAMA_TOKEN_NULL;
            ASSERT_EQ(llama_tokenize(vocab, marker, static_cast<int>(std::strlen(marker)), &token, 1, false, true), 1) << marker;
            tokens[marker] = token;
        }
    }

    // The bias of a test; every end of generation but those it names is impossible.
    std::vector<llama_logit_bias> bias(std::map<std::string, float> chosen) {
        for (const char* end : {"<turn|>", "<eos>", "<|tool_response>"}) chosen.emplace(end, NEVER);
        std::vector<llama_logit_bias> result;
        for (const auto& [marker, value] : chosen) result.push_back({tokens.at(marker), value});
        return result;
    }

    Note direct(const Json& record, std::uint32_t seed, const std::vector<llama_logit_bias>& logit_bias, int limit) {
        SamplingSettings settings;
        settings.seed = seed;
        settings.max_new_tokens = limit;
        settings.logit_bias = logit_bias;
        std::lock_guard lock(instance->completion_lock);
        Completion completion(*instance, SYSTEM, build_user_prompt(record), settings);
        completion.start();
        Note note;
        while (auto piece = completion.next_piece()) {
            if (piece->empty()) continue;
            note.pieces.push_back(*piece);
            note.shown_in_thought.push_back(completion.in_thought());
        }
        note.tokens = completion.generated_tokens();
        return note;
    }

    // The first seed whose note, run directly, has the wanted shape; the service's
    // seams are set to it. Fails the test when none of the seeds gives one.
    std::uint32_t choose_seed(const std::vector<llama_logit_bias>& logit_bias, int limit,
                              const std::function<bool(const Note&)>& wanted) {
        for (std::uint32_t seed = 1; seed <= SEEDS; ++seed) {
            if (wanted(direct(RECORD, seed, logit_bias, limit))) {
                set_generation_seed(seed);
                set_generation_logit_bias(logit_bias);
                set_generation_token_limit(limit);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed up to " << SEEDS << " gives a note of the wanted shape";
        return 0;
    }

    // The text a reader should see of these tokens: everything outside thought
    // channels, control tokens aside. Worked out from the tokens themselves.
    std::string visible_text(const std::vector<llama_token>& generated) const {
        std::string text;
        bool hidden = false;
        for (const llama_token token : generated) {
            if (token == tokens.at("<|channel>")) hidden = true;
            else if (token == tokens.at("<channel|>")) hidden = false;
            else if (!hidden && !llama_vocab_is_control(vocab, token)) text += piece_of(token);
        }
        return text;
    }

    std::string piece_of(llama_token token) const {
        char buffer[256];
        const int n = llama_token_to_piece(vocab, token, buffer, sizeof buffer, 0, false);
        return std::string(buffer, static_cast<std::size_t>(std::max(n, 0)));
    }

    std::vector<Json> stream(const Json& record) {
        auto res = post(record.dump());
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200);
        return events_of(res->body);
    }

    std::shared_ptr<ModelInstance> instance;
    const llama_vocab* vocab = nullptr;
    std::map<std::string, llama_token> tokens;
};

TEST_F(Gemma4GenerationTest, LaysOutItsTurnsAndEndsAtTheEndOfTurn) {
    const std::string user = build_user_prompt(RECORD);
    EXPECT_EQ(lay_out_chat(instance->model.get(), SYSTEM, user),
              "<|turn>system\n" + trim(SYSTEM) + "<turn|>\n<|turn>user\n" + trim(user) +
                  "<turn|>\n<|turn>model\n<|channel>thought\n<channel|>");

    // <turn|> made likely, so the note is short, but not so likely that it is empty.
    const auto ends_soon = bias({{"<turn|>", 4.0f}});
    const auto ended_after_text = [](const Note& note) {
        return note.tokens.size() >= 3 && note.tokens.size() < std::size_t{TOKEN_LIMIT} && !note.pieces.empty();
    };
    const std::uint32_t seed = choose_seed(ends_soon, TOKEN_LIMIT, ended_after_text);
    ASSERT_NE(seed, 0u);
    const Note expected = direct(RECORD, seed, ends_soon, TOKEN_LIMIT);

    const auto events = stream(RECORD);
    ASSERT_EQ(events.size(), expected.pieces.size() + 1);
    for (std::size_t i = 0; i < expected.pieces.size(); ++i) {
        EXPECT_EQ(events[i]["token"].get<std::string>(), as_sent(expected.pieces[i])) << "event " << i;
    }
    EXPECT_EQ(write_event_json(events.back()), R"({"done": true})");
}

TEST_F(Gemma4GenerationTest, WarmAndColdNotesGiveTheSameTokens) {
    // Cold: the instance is fresh from the loader and nothing warmed it.
    const std::string cold = joined_tokens(stream(RECORD));
    ASSERT_FALSE(cold.empty());

    // A new instance, warmed as the program warms every loaded model.
    init_model_state();
    instance.reset();
    set_instance_loaded_hook(warm_in_background);
    auto warmed = get_llm();
    ASSERT_NE(warmed, nullptr);
    {
        std::unique_lock lock(warmed->completion_lock, std::defer_lock);
        while (warmed->warming) std::this_thread::sleep_for(5ms);
        lock.lock();
        ASSERT_FALSE(warmed->checkpoint_tokens.empty()) << "the warm-up saved no sliding-window checkpoint";
        ASSERT_EQ(warmed->cached_tokens.size(), warmed->checkpoint_tokens.size() + 1);
    }
    EXPECT_EQ(joined_tokens(stream(RECORD)), cold) << "the first note after the warm-up";
    ASSERT_FALSE(joined_tokens(stream(OTHER_RECORD)).empty());
    EXPECT_EQ(joined_tokens(stream(RECORD)), cold) << "a note after another note";
}

TEST_F(Gemma4GenerationTest, ThoughtChannelTextNeverReachesTheStream) {
    // Channels open and close often; generation runs to the limit.
    const auto thinking = bias({{"<|channel>", 3.0f}, {"<channel|>", 3.0f}});
    const auto thinks_and_writes = [this](const Note& note) {
        std::size_t hidden_words = 0;
        bool hidden = false;
        for (const llama_token token : note.tokens) {
            if (token == tokens.at("<|channel>")) hidden = true;
            else if (token == tokens.at("<channel|>")) hidden = false;
            else if (hidden && !piece_of(token).empty()) ++hidden_words;
        }
        return hidden_words >= 3 && !is_blank(visible_text(note.tokens));
    };
    const std::uint32_t seed = choose_seed(thinking, 64, thinks_and_writes);
    ASSERT_NE(seed, 0u);
    const Note expected = direct(RECORD, seed, thinking, 64);

    const auto events = stream(RECORD);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(write_event_json(events.back()), R"({"done": true})");
    const std::string shown = joined_tokens(events);
    EXPECT_EQ(shown, as_sent(visible_text(expected.tokens)));
    EXPECT_EQ(shown.find("channel"), std::string::npos) << shown;
}

TEST_F(Gemma4GenerationTest, AReplyThatShowsNoTextEndsWithAnErrorEvent) {
    struct Case {
        const char* name;
        std::map<std::string, float> chosen;
        std::function<bool(const Note&)> wanted;
        std::string error;
    };
    const Case cases[] = {
        {"a thought channel opened at once and never closed",
         {{"<|channel>", 4.0f}, {"<channel|>", NEVER}},
         [this](const Note& note) {
             return !note.tokens.empty() && note.tokens.front() == tokens.at("<|channel>") &&
                    note.tokens.size() == std::size_t{TOKEN_LIMIT};
         },
         "No note was written: the model kept its whole reply in its hidden thought channel."},
        {"an end of turn at once",
         {{"<turn|>", 12.0f}},
         [](const Note& note) { return note.tokens.empty(); },
         "No note was written: the model ended its reply without writing any text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t seed = choose_seed(bias(c.chosen), TOKEN_LIMIT, c.wanted);
        ASSERT_NE(seed, 0u);
        const auto events = stream(RECORD);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], Json({{"error", c.error}}));
    }
}

TEST_F(Gemma4GenerationTest, AClientThatLeavesWhileTheReplyIsHiddenStopsTheNote) {
    // Some text, then a channel that never closes, so nothing more is written (not
    // even bytes held back for a character that never completed).
    const auto withdraws = bias({{"<|channel>", 4.0f}, {"<channel|>", NEVER}});
    const auto writes_then_hides = [this](const Note& note) {
        const auto opened = std::find(note.tokens.begin(), note.tokens.end(), tokens.at("<|channel>"));
        return !note.pieces.empty() && opened != note.tokens.end() &&
               std::find(note.shown_in_thought.begin(), note.shown_in_thought.end(), true) == note.shown_in_thought.end();
    };
    const std::uint32_t seed = choose_seed(withdraws, 64, writes_then_hides);
    ASSERT_NE(seed, 0u);
    const std::size_t visible_events = direct(RECORD, seed, withdraws, 64).pieces.size();
    int prompt_tokens = 0;
    {
        std::lock_guard lock(instance->completion_lock);
        prompt_tokens = Completion(*instance, SYSTEM, build_user_prompt(RECORD), {}).prompt_token_count();
    }
    // Left alone, the hidden reply would run on to the end of the context.
    constexpr int LIMIT = 4000;
    set_generation_token_limit(LIMIT);

    const int fd = open_stream(RECORD.dump());
    ASSERT_GE(fd, 0);
    std::string received;
    std::size_t events = 0;
    while (events < visible_events) {
        const std::string more = testing::read_some(fd);
        ASSERT_FALSE(more.empty()) << "the stream ended after " << events << " token events";
        received += more;
        events = 0;
        for (std::size_t at = received.find("data: {\"token\""); at != std::string::npos;
             at = received.find("data: {\"token\"", at + 1)) {
            ++events;
        }
    }
    close(fd);  // the reply is hidden now: no event will show the service that nobody reads

    std::lock_guard lock(instance->completion_lock);  // the note has let go of the model
    const int generated = static_cast<int>(instance->cached_tokens.size()) - prompt_tokens;
    EXPECT_LT(generated, LIMIT / 4) << "the hidden reply ran on after the client had gone";
}

}  // namespace
}  // namespace quillmere
