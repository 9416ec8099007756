// The JSON reader and the two writers: escapes, numbers, key order.
#include "service/json.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Each row goes through both writers, so the two must agree on string escapes and differ only in
// the newline that ends a reply.
TEST(JsonWriter, EscapesEveryCharacterOutsidePrintableAscii) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"named control escapes", "\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {"other controls", std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"nul", std::string("\0", 1), R"("\u0000")"},
        {"delete", "\x7f", R"("\u007f")"},
        {"slash stays", "a/b", R"("a/b")"},
        {"em dash", "Model is still loading \u2014 please wait a moment.",
         R"("Model is still loading \u2014 please wait a moment.")"},
        {"latin", "caf\u00e9", R"("caf\u00e9")"},
        {"above U+FFFF as surrogate pair", "\U0001F600", R"("\ud83d\ude00")"},
        {"invalid UTF-8 becomes U+FFFD", "a\xff" "b", R"("a\ufffdb")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(write_event_json(Json(c.text)), c.written) << c.name;
        EXPECT_EQ(write_reply_json(Json(c.text)), c.written + "\n") << c.name;
    }
}

TEST(JsonWriter, NumbersAndLiterals) {
    struct Case {
        Json value;
        std::string written;
    };
    // Json(100) and Json(100.0) must stay different in the output: a double keeps its ".0". The
    // sum 0.1 + 0.2 needs 17 digits to read back as the same double, and the last number, 2^64 -
    // 1, fits only an unsigned 64-bit integer.
    const Case cases[] = {
        {Json(0), "0"},        {Json(100), "100"},      {Json(-7), "-7"},
        {Json(12.3), "12.3"},  {Json(100.0), "100.0"},  {Json(0.0), "0.0"},
        {Json(35.0), "35.0"},  {Json(69.9), "69.9"},    {Json(0.1 + 0.2), "0.30000000000000004"},
        {Json(true), "true"},  {Json(nullptr), "null"}, {Json(18446744073709551615ull), "18446744073709551615"},
    };
    for (const Case& c : cases) EXPECT_EQ(write_event_json(c.value), c.written);
}

TEST(JsonWriter, RepliesSortKeysAndEventsKeepProducerOrder) {
    // The keys go in with status first and error last, so a reply that kept insertion order would
    // fail below.
    Json health = Json::object();
    health["status"] = "needs_download";
    health["model_exists"] = false;
    health["model_loaded"] = false;
    health["error"] = nullptr;
    EXPECT_EQ(write_reply_json(health),
              "{\"error\":null,\"model_exists\":false,\"model_loaded\":false,\"status\":\"needs_download\"}\n");

    // Events also differ in spacing: a space follows each colon and comma, while replies have
    // none.
    Json progress = Json::object();
    progress["stage"] = "download";
    progress["pct"] = 35.0;
    progress["msg"] = "1 MB of 3 MB";
    EXPECT_EQ(write_event_json(progress), R"({"stage": "download", "pct": 35.0, "msg": "1 MB of 3 MB"})");

    // Code point order, not locale order: upper case before lower case, ASCII before é.
    Json mixed = Json::object();
    // Inserted first but expected last, since é is code point 233, b is 98 and B is 66. The object
    // under B shows that sorting reaches nested levels: z, a becomes a, z.
    mixed["\u00e9"] = 1;
    mixed["b"] = Json::array({1, 2});
    mixed["B"] = Json::object({{"z", 1}, {"a", 2}});
    EXPECT_EQ(write_reply_json(mixed), "{\"B\":{\"a\":2,\"z\":1},\"b\":[1,2],\"\\u00e9\":1}\n");
}

TEST(JsonReader, KeepsOrderAndTakesTheLastValueOfARepeatedKey) {
    // A repeated key keeps its first position and takes its last value: b stays ahead of a but
    // becomes 3, and the inner y stays ahead of x but becomes 4.
    const Json value = parse_json(R"({"b": 1, "a": 2, "b": 3, "c": {"y": 1, "x": 2, "y": 4}})");
    EXPECT_EQ(write_event_json(value), R"({"b": 3, "a": 2, "c": {"y": 4, "x": 2}})");
}

TEST(JsonReader, WholeNumbersOfAnySizeKeepTheirDigits) {
    // The first two numbers lie outside the 64-bit integer range and must not be rounded to a
    // double. A fraction or an exponent makes a number a float even when its value is whole, as in
    // 5.0 and 1e2.
    const Json value = parse_json(R"([123456789012345678901234567890, -98765432109876543210, 5, 5.0, 1e2, -0])");
    EXPECT_TRUE(is_big_integer(value[0]));
    EXPECT_EQ(whole_number_digits(value[0]), "123456789012345678901234567890");
    EXPECT_EQ(whole_number_digits(value[1]), "-98765432109876543210");
    EXPECT_TRUE(value[2].is_number_integer());
    EXPECT_TRUE(value[3].is_number_float());
    EXPECT_TRUE(value[4].is_number_float());
    EXPECT_EQ(whole_number_digits(value[5]), "0");
    EXPECT_EQ(write_event_json(value[0]), "123456789012345678901234567890");
}

TEST(JsonReader, RefusesWhatIsNotJsonWithoutQuotingIt) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after an embedded NUL, which a conversion from a plain literal
    // would cut off. 1e400 is well-formed but beyond the largest double, about 1.8e308.
    const std::string bodies[] = {"", "   ", "{", "{\"notes\": \"secret\"", "[1,]", "nul", "{\"a\":1} x", "\"\xff\"", "1e400",
                                  // A NUL byte is no end of the text: what follows it counts.
                                  "{\"a\":1}\0{secret"s, "\0"s, "{\"a\":\"x\0y\"}"s, "{\"a\":1}\0"s};
    for (const std::string& body : bodies) {
        // Only BadRequest counts as a refusal; another exception type leaves the loop and fails
        // the test.
        try {
            parse_json(body);
            ADD_FAILURE() << "accepted: " << body;
        } catch (const BadRequest& failure) {
            EXPECT_EQ(std::string(failure.what()).find("secret"), std::string::npos);
        }
    }
    // A document may be a bare value, and white space around it is ignored.
    EXPECT_TRUE(parse_json("null").is_null());
    EXPECT_EQ(parse_json(" \"x\" "), Json("x"));
}

}  // namespace
}  // namespace quillmere

namespace quillmere {
namespace {

// A session record nests three or four levels; a body nested deeper than the
// limit is refused, wherever the depth is (an ignored key included).
TEST(JsonReader, RefusesBodiesNestedDeeperThanTheLimit) {
    // nested(2, "[", "]") gives [[1]]: the depth counts containers, and the number inside adds no
    // level.
    const auto nested = [](std::size_t depth, const char* open, const char* close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        text += "1";
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        const char* name;
        std::string body;
        bool accepted;
    };
    // The ignored-key row puts MAX_JSON_DEPTH arrays inside one object, so the total is one level
    // too deep.
    const Case cases[] = {
        {"arrays at the limit", nested(MAX_JSON_DEPTH, "[", "]"), true},
        {"arrays one deeper", nested(MAX_JSON_DEPTH + 1, "[", "]"), false},
        {"objects at the limit", nested(MAX_JSON_DEPTH, "{\"a\":", "}"), true},
        {"objects one deeper", nested(MAX_JSON_DEPTH + 1, "{\"a\":", "}"), false},
        {"inside an ignored key", "{\"notes\": \"x\", \"unused\": " + nested(MAX_JSON_DEPTH, "[", "]") + "}", false},
        {"unclosed, millions deep", std::string(4'000'000, '['), false},
    };
    for (const Case& c : cases) {
        if (c.accepted) {
            EXPECT_NO_THROW(parse_json(c.body)) << c.name;
        } else {
            try {
                parse_json(c.body);
                ADD_FAILURE() << c.name << ": accepted";
            } catch (const BadRequest& refused) {
                // The 64 is spelled out here while the bodies follow MAX_JSON_DEPTH, so a change
                // of the message needs a change here. Checking the text also proves that the
                // unclosed body is refused for its depth, not for its missing brackets.
                EXPECT_NE(std::string(refused.what()).find("deeper than 64 levels"), std::string::npos) << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace quillmere
