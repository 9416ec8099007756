// User activities: the hooks run once around any number of overlapping activities,
// and an event stream's activity lasts exactly as long as its producer is held.
#include "host/user_activity.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

class UserActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        set_activity_hooks([this] { calls += "begin "; }, [this] { calls += "end "; });
    }
    void TearDown() override { set_activity_hooks({}, {}); }
    std::string calls;  // written only under the activity lock
};

class CountingProducer : public EventProducer {
public:
    std::optional<Json> next() override { return std::nullopt; }
};

TEST_F(UserActivityTest, OverlappingActivitiesBeginAndEndOnce) {
    {
        UserActivity first;
        {
            UserActivity second;
            EXPECT_EQ(running_activities(), 2);
        }
        EXPECT_EQ(calls, "begin ");
    }
    EXPECT_EQ(calls, "begin end ");
    { UserActivity again; }
    EXPECT_EQ(calls, "begin end begin end ");
    EXPECT_EQ(running_activities(), 0);
}

TEST_F(UserActivityTest, ActivitiesOnManyThreadsBalance) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) UserActivity activity;
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(running_activities(), 0);
    // Every begin was followed by its end before the next begin.
    std::string pairs;
    while (pairs.size() < calls.size()) pairs += "begin end ";
    EXPECT_EQ(calls, pairs);
}

TEST_F(UserActivityTest, HooksSetDuringAnActivityBeginItAtOnce) {
    set_activity_hooks({}, {});
    UserActivity running;
    set_activity_hooks([this] { calls += "begin "; }, [this] { calls += "end "; });
    EXPECT_EQ(calls, "begin ");
}

TEST_F(UserActivityTest, AnEventStreamIsAnActivityUntilItsProducerIsReleased) {
    auto producer = std::make_shared<CountingProducer>();
    const Handler streams = with_user_activity([&](const Request&) { return event_stream_reply(producer); });
    const Handler answers = with_user_activity([](const Request&) { return json_error_reply("no", 503); });

    EXPECT_EQ(answers(Request{}).kind, Reply::Kind::Json);
    EXPECT_EQ(calls, "");

    Reply reply = streams(Request{});
    EXPECT_EQ(calls, "begin ");
    // The reply still points at the handler's own producer, so what the service sets
    // on it reaches the producer.
    EXPECT_EQ(reply.events.get(), producer.get());
    reply.events->client_gone = [] { return true; };
    EXPECT_TRUE(producer->client_gone());

    auto held_by_service = reply.events;
    reply.events.reset();
    EXPECT_EQ(calls, "begin ");
    held_by_service.reset();
    EXPECT_EQ(calls, "begin end ");
    EXPECT_EQ(running_activities(), 0);
}

}  // namespace
}  // namespace quillmere
