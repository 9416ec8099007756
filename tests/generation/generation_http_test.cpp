// POST /generate over HTTP, in-process on a port of the test's own, with the
// tiny model loaded through the real loader: the order of the checks, the
// stream's framing and content, and how it shares the model with others.
#include "host/log.h"
#include "model/model_manager.h"
#include "note/completion.h"
#include "note/generation.h"
#include "note/system_prompt.h"
#include "note/user_prompt.h"
#include "support/note_model.h"
#include "support/note_service.h"


#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include <chrono>
#include <condition_variable>
#include <future>
#include <thread>

namespace quillmere {
namespace {

using namespace std::chrono_literals;
using testing::events_of;
using testing::read_until;

const std::string NOTES_BODY = R"({"client_id": "J.D.", "session_type": "In person", "notes": "Client reports work stress."})";

class GenerationTest : public testing::NoteServiceTest {
protected:
    void write_model() { write_note_model(MODEL_PATH); }
};

TEST_F(GenerationTest, ChecksRunInTheirOrderBeforeAnyStream) {
    struct Case {
        const char* name;
        std::string body;
        bool model;
        int status;
        std::string reply;  // the JSON body, or "" for the service's HTML pages
    };
    const std::string no_notes = "{\"error\":\"No session notes provided.\"}\n";
    const std::string not_downloaded = "{\"error\":\"AI model not yet downloaded. Please complete setup first.\"}\n";
    const Case cases[] = {
        {"not JSON", "{notes", false, 400, ""},
        {"zero length", "", false, 400, ""},
        {"null", "null", false, 400, no_notes},
        {"empty object", "{}", false, 400, no_notes},
        {"empty array", "[]", false, 400, no_notes},
        {"false", "false", false, 400, no_notes},
        {"no notes", R"({"client_id": "J.D."})", false, 400, no_notes},
        {"blank notes", "{\"notes\": \" \\n\\t\\u00a0\"}", false, 400, no_notes},
        {"no model file", NOTES_BODY, false, 503, not_downloaded},
        {"goals null, no model", R"({"notes": "x", "treatment_goals": null})", false, 503, not_downloaded},
        {"a non-empty array", "[1]", false, 500, ""},
        {"notes null", R"({"notes": null})", false, 500, ""},
        {"notes a number", R"({"notes": 5})", false, 500, ""},
        {"goals null, model held", R"({"notes": "x", "treatment_goals": null})", true, 500, ""},
        {"a risk field as a number", R"({"notes": "x", "safety_assessment": {"areas": [{"level": 3}]}})", true, 500, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.model && !get_llm()) {
            write_model();
            ASSERT_NE(get_llm(), nullptr);
        }
        auto res = post(c.body, "text/plain");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.reply.empty()) {
            EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
        } else {
            EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
            EXPECT_EQ(res->body, c.reply);
        }
    }
}

TEST_F(GenerationTest, WhileTheModelLoadsTheAnswerIsToWait) {
    write_model();
    std::promise<void> release;
    auto released = release.get_future().share();
    set_instance_factory([released](const std::string&, Layers) {
        released.wait();
        return std::make_shared<ModelInstance>();
    });
    auto loading = std::async(std::launch::async, get_llm);
    while (!model_loading()) std::this_thread::sleep_for(5ms);
    auto res = post(NOTES_BODY);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    EXPECT_EQ(res->body, "{\"error\":\"Model is still loading \\u2014 please wait a moment.\"}\n");
    auto health_now = client().Get("/health");
    ASSERT_TRUE(health_now);
    EXPECT_NE(health_now->body.find("\"status\":\"loading\""), std::string::npos);
    release.set_value();
    loading.get();
}

TEST_F(GenerationTest, StreamsTheModelsTextAsTokenEventsAndOneDoneEvent) {
    write_model();
    auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    auto res = post(NOTES_BODY);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "text/event-stream; charset=utf-8");
    EXPECT_EQ(res->get_header_value("Cache-Control"), "no-cache");
    EXPECT_EQ(res->get_header_value("X-Accel-Buffering"), "no");
    const auto events = events_of(res->body);
    ASSERT_GE(events.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        ASSERT_EQ(events[i].size(), 1u);
        ASSERT_TRUE(events[i].contains("token"));
        EXPECT_FALSE(events[i]["token"].get<std::string>().empty());
        joined += events[i]["token"].get<std::string>();
    }
    EXPECT_EQ(write_event_json(events.back()), R"({"done": true})");

    // The same completion run directly gives the same text.
    SamplingSettings settings;
    settings.seed = 4321;
    settings.max_new_tokens = TOKEN_LIMIT;
    std::lock_guard lock(instance->completion_lock);
    Completion direct(*instance, std::string(SYSTEM_PROMPT), build_user_prompt(parse_json(NOTES_BODY)), settings);
    direct.start();
    std::string expected;
    while (auto piece = direct.next_piece()) expected += *piece;
    // Bytes that form no character (a random model emits them) travel as U+FFFD.
    EXPECT_EQ(joined, parse_json(write_event_json(Json(expected))).get<std::string>());
    EXPECT_FALSE(joined.empty());
}

TEST_F(GenerationTest, APromptThatDoesNotFitIsAnErrorEventInAStream) {
    write_model();
    const auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    struct Case {
        const char* name;
        std::string notes;
        std::string error;  // a part of the error text
    };
    const Case cases[] = {
        // Short enough that only its tokens show it is too long.
        {"counted", std::string(60000, 'n'), "the prompt takes "},
        // So long that no tokenizing is needed to know; a run of brackets takes
        // the tokenizer time that grows with the square of its length.
        {"bounded", std::string(4'000'000, '['), "the prompt takes at least "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refused at once, even while another note holds the model.
        std::lock_guard busy(instance->completion_lock);
        auto res = post(Json{{"notes", c.notes}}.dump());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        const auto events = events_of(res->body);
        ASSERT_EQ(events.size(), 1u);
        ASSERT_TRUE(events[0].contains("error"));
        const std::string error = events[0]["error"];
        EXPECT_EQ(error.rfind("The session record is too long for the model: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(error.ends_with(" tokens of the 8192 the model can hold.")) << error;
    }
}

TEST_F(GenerationTest, EachTokenReachesABrowserAsItIsWritten) {
    set_generation_token_limit(400);
    write_model();
    const auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    const int fd = open_browser_stream(NOTES_BODY);
    ASSERT_GE(fd, 0);
    const std::string head = read_until(fd, "data: {\"token\"");
    // The first token has arrived while the completion still runs.
    const bool completion_free = instance->completion_lock.try_lock();
    if (completion_free) instance->completion_lock.unlock();
    EXPECT_FALSE(completion_free) << "the first event came only after the note was finished";
    EXPECT_NE(head.find("HTTP/1.1 200 OK"), std::string::npos) << head;
    EXPECT_EQ(head.find("Content-Encoding"), std::string::npos) << head;
    const std::string rest = read_until(fd, "{\"done\": true}");
    EXPECT_NE(rest.find("data: {\"done\": true}\n\n"), std::string::npos);
    close(fd);
}

TEST_F(GenerationTest, StopThenGenerateAtOnceWaitsForTheStoppedNoteToLetGo) {
    write_model();
    ASSERT_NE(get_llm(), nullptr);
    // Each token of the first note takes 300 ms: it is in the middle of one when
    // its client leaves and the next note arrives.
    const int stopped = open_stream(NOTES_BODY, "/slow-generate");
    ASSERT_GE(stopped, 0);
    read_until(stopped, "data: {\"token\"");
    close(stopped);
    auto next = post(NOTES_BODY);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200) << next->body;
    EXPECT_EQ(write_event_json(events_of(next->body).back()), R"({"done": true})");

    // A browser may close the stopped note's connection only after it has sent the
    // next request: the next note still starts.
    const int closing_late = open_stream(NOTES_BODY, "/slow-generate");
    ASSERT_GE(closing_late, 0);
    read_until(closing_late, "data: {\"token\"");
    auto asked_first = std::async(std::launch::async, [&] { return post(NOTES_BODY); });
    std::this_thread::sleep_for(500ms);
    close(closing_late);
    next = asked_first.get();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200) << next->body;

    // A note whose client is still there is really being written: the next is refused.
    const int writing = open_stream(NOTES_BODY, "/slow-generate");
    ASSERT_GE(writing, 0);
    read_until(writing, "data: {\"token\"");
    auto refused = post(NOTES_BODY);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    close(writing);
}

TEST_F(GenerationTest, OneNoteAtATimeAndTheRestOfTheServiceAnswersMeanwhile) {
    set_generation_token_limit(20);  // at 300 ms a token, still writing while the others ask
    write_model();
    ASSERT_NE(get_llm(), nullptr);
    const int first = open_stream(NOTES_BODY, "/slow-generate");
    ASSERT_GE(first, 0);
    ASSERT_NE(read_until(first, "data: ").find("200 OK"), std::string::npos);

    auto second = post(NOTES_BODY);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->status, 503);
    EXPECT_EQ(second->body,
              "{\"error\":\"Another note is being written \\u2014 please wait for it to finish.\"}\n");
    auto health_now = client().Get("/health");
    ASSERT_TRUE(health_now);
    EXPECT_EQ(health_now->status, 200);

    // A reload during the stream: the stream runs to its done event on its instance.
    auto reload = client().Get("/reload-model");
    ASSERT_TRUE(reload);
    const std::string rest = read_until(first, "{\"done\": true}");
    EXPECT_NE(rest.find("data: {\"done\": true}\n\n"), std::string::npos);
    close(first);
}

TEST_F(GenerationTest, AClientThatGoesAwayFreesTheModelForTheNextNote) {
    write_model();
    ASSERT_NE(get_llm(), nullptr);
    const int fd = open_stream(NOTES_BODY);
    ASSERT_GE(fd, 0);
    read_until(fd, "data: {\"token\"");
    close(fd);
    // The producer stops at its next event; then the next note runs.
    auto next = post(NOTES_BODY);
    for (int i = 0; i < 100 && next && next->status != 200; ++i) {
        std::this_thread::sleep_for(20ms);
        next = post(NOTES_BODY);
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    EXPECT_EQ(write_event_json(events_of(next->body).back()), R"({"done": true})");
}

// The note is written at the model's pace into the stream's own buffer: a client
// that reads a hundred bytes a second does not keep the model from the next note.
TEST_F(GenerationTest, ASlowReaderDoesNotHoldTheModel) {
    set_generation_token_limit(2048);
    write_model();
    const auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    // No end before the limit: the note is far larger than the socket's buffers.
    const llama_vocab* vocab = llama_model_get_vocab(instance->model.get());
    std::vector<llama_logit_bias> no_end;
    for (llama_token token = 0; token < llama_vocab_n_tokens(vocab); ++token) {
        if (llama_vocab_is_eog(vocab, token)) no_end.push_back({token, -INFINITY});
    }
    set_generation_logit_bias(no_end);

    const int slow = socket(AF_INET, SOCK_STREAM, 0);
    int small = 2048;
    setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(slow, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request = "POST /generate HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                                "\r\nContent-Length: " + std::to_string(NOTES_BODY.size()) + "\r\n\r\n" + NOTES_BODY;
    send(slow, request.data(), request.size(), MSG_NOSIGNAL);
    std::atomic<bool> reading{true};
    std::atomic<std::size_t> received{0};
    std::thread reader([&] {
        char buffer[10];
        while (reading) {
            const auto n = recv(slow, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) received += static_cast<std::size_t>(n);
            if (n == 0) break;
            std::this_thread::sleep_for(100ms);
        }
    });
    for (int i = 0; i < 1000 && received == 0; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_GT(received.load(), 0u) << "the slow client's note began";

    // The model is let go of once it has written the note, while the slow client
    // still reads (it would take ten minutes to read it all).
    bool model_free = false;
    for (int i = 0; i < 6000 && !model_free; ++i) {
        model_free = instance->completion_lock.try_lock();
        if (model_free) instance->completion_lock.unlock();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(model_free) << "the slow client held the model";

    // The next note, from another client, while the slow one still reads.
    auto next = post(NOTES_BODY);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200) << next->body;
    EXPECT_EQ(write_event_json(events_of(next->body).back()), R"({"done": true})");
    EXPECT_LT(received.load(), 20000u) << "the slow client has still most of its note to read";
    reading = false;
    reader.join();
    close(slow);
}

// Some command-line tools shut their sending side once the request is sent.
TEST_F(GenerationTest, AHalfClosedClientGetsItsWholeNote) {
    write_model();
    ASSERT_NE(get_llm(), nullptr);
    const int fd = open_stream(NOTES_BODY);
    ASSERT_GE(fd, 0);
    shutdown(fd, SHUT_WR);
    const std::string reply = read_until(fd, "\r\n0\r\n\r\n");
    close(fd);
    EXPECT_NE(reply.find("HTTP/1.1 200 OK"), std::string::npos) << reply;
    EXPECT_NE(reply.find("data: {\"done\": true}\n\n"), std::string::npos) << reply;
}

// Record text is only text: every marker of the gemma4 family, typed into every
// field of the record, is read as the characters it is made of, as the same text
// with one letter changed is; the turns stay as the layout made them.
TEST_F(GenerationTest, MarkersTypedIntoTheRecordStayText) {
    write_note_model(MODEL_PATH, TinyArchitecture::Gemma4);
    const auto instance = get_llm();
    ASSERT_NE(instance, nullptr);
    const llama_model* model = instance->model.get();
    const llama_vocab* vocab = llama_model_get_vocab(model);
    const auto record_with = [](const std::string& text) {
        return Json{
            {"client_id", text}, {"session_date", text}, {"session_type", text}, {"duration", text},
            {"cpt_code", text}, {"diagnosis_codes", {text}}, {"treatment_goals", text}, {"notes", "Notes " + text},
            {"mental_status", {{text, text}}}, {"assessment_scores", {{text, text}}}, {"interventions", {text}},
            {"safety_assessment", {{"areas", {{{"area", text}, {"level", text}, {"intent_to_act", text},
                                              {"risk_factors", text}, {"additional_details", text}}}}}},
        };
    };
    // The markers the model's own layout uses: the tokens every prompt holds.
    const auto special_tokens = [&](const std::vector<llama_token>& tokens) {
        std::vector<llama_token> found;
        for (llama_token token : tokens) {
            if (llama_vocab_get_attr(vocab, token) & (LLAMA_TOKEN_ATTR_CONTROL | LLAMA_TOKEN_ATTR_USER_DEFINED)) {
                found.push_back(token);
            }
        }
        return found;
    };
    const std::string system(SYSTEM_PROMPT);
    const auto layout = special_tokens(tokenize_chat(model, system, build_user_prompt(record_with("plain"))).tokens);
    ASSERT_GE(layout.size(), 6u);  // the beginning of text, three turns opened, two closed

    for (const SpecialToken& special : GEMMA4_SPECIAL_TOKENS) {
        const std::string marker = special.text;
        SCOPED_TRACE(marker);
        const PromptTokens typed = tokenize_chat(model, system, build_user_prompt(record_with(marker)));
        // The same text with one letter (or, in a marker without letters, one sign)
        // changed takes as many tokens. Which change keeps the vocabulary's merges
        // as they were depends on the vocabulary, so the changes are tried in turn.
        bool same_count = false;
        std::string tried;
        for (std::size_t at = 0; at < marker.size() && !same_count; ++at) {
            const bool letter = std::isalpha(static_cast<unsigned char>(marker[at]));
            if (!letter && std::any_of(marker.begin(), marker.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) continue;
            for (const char replacement : letter ? std::string("qxzjkv") : std::string("#~^")) {
                if (replacement == marker[at]) continue;
                std::string changed = marker;
                changed[at] = replacement;
                const auto count = tokenize_chat(model, system, build_user_prompt(record_with(changed))).tokens.size();
                tried += changed + "=" + std::to_string(count) + " ";
                if (count == typed.tokens.size()) {
                    same_count = true;
                    break;
                }
            }
        }
        EXPECT_TRUE(same_count) << typed.tokens.size() << " tokens; changed: " << tried;
        EXPECT_EQ(special_tokens(typed.tokens), layout);
    }
}

}  // namespace
}  // namespace quillmere
