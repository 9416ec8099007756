// JSON reading and writing. The reader is a SAX builder over nlohmann's parser
// so that whole numbers too large for 64 bits keep their digits; the writer is
// our own so that replies and events get exactly the escapes and separators
// the service promises. Pure functions; any thread.
#include "service/json.h"

#include "service/utf8.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quillmere {
namespace {

// Builds an ordered_json tree from SAX events. A repeated key in one object
// keeps its first position and takes the last value, since operator[] finds
// the existing member and the value is assigned again.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(Json& root) : root_(root) {}

    bool null() override { return place(Json(nullptr)); }
    bool boolean(bool value) override { return place(Json(value)); }
    bool number_integer(number_integer_t value) override { return place(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(Json(value)); }
    bool number_float(number_float_t value, const string_t& text) override {
        // The lexer falls back to a double when a whole number overflows 64
        // bits; such a number has neither a point nor an exponent.
        if (text.find_first_of(".eE") == string_t::npos) {
            return place(Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()),
                                      BIG_INTEGER_SUBTYPE));
        }
        return place(Json(value));
    }
    bool string(string_t& value) override { return place(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        check_depth();
        containers_.push_back(place_container(Json::object()));
        return true;
    }
    bool key(string_t& name) override {
        member_ = &(*containers_.back())[name];
        return true;
    }
    bool end_object() override {
        containers_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        check_depth();
        containers_.push_back(place_container(Json::array()));
        return true;
    }
    bool end_array() override {
        containers_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The library's message quotes the offending token; ours names only the position.
        throw BadRequest("The request body is not valid JSON (error at byte " + std::to_string(position) + ").");
    }

private:
    // Refused while parsing, before the container that goes too deep is built.
    void check_depth() const {
        if (containers_.size() >= MAX_JSON_DEPTH) {
            throw BadRequest("The request body nests deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels.");
        }
    }

    Json* place_container(Json value) {
        if (containers_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *containers_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *member_ = std::move(value);
        return member_;
    }
    bool place(Json value) {
        place_container(std::move(value));
        return true;
    }

    Json& root_;
    std::vector<Json*> containers_;
    Json* member_ = nullptr;
};

void append_hex4(std::string& out, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", value & 0xFFFFu);
    out += buffer;
}

// The code point at text[i], advancing i past it; a byte that does not start a
// valid sequence reads as U+FFFD, one byte long.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    const auto [code, length] = decode_utf8(text, i);
    if (length == 0) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return code;
}

void write_string(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = next_code_point(text, i);
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (cp < 0x20 || (cp >= 0x7F && cp <= 0xFFFF)) {
                    append_hex4(out, static_cast<unsigned>(cp));
                } else if (cp > 0xFFFF) {
                    const char32_t v = cp - 0x10000;
                    append_hex4(out, 0xD800 + static_cast<unsigned>(v >> 10));
                    append_hex4(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
                } else {
                    out += static_cast<char>(cp);
                }
        }
    }
    out += '"';
}

enum class Style { Reply, Event };

void write_value(std::string& out, const Json& value, Style style) {
    const char* member_separator = style == Style::Reply ? "," : ", ";
    const char* key_separator = style == Style::Reply ? ":" : ": ";
    switch (value.type()) {
        case Json::value_t::null: out += "null"; break;
        case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); break;
        case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); break;
        case Json::value_t::number_float: out += double_text(value.get<double>()); break;
        case Json::value_t::string: write_string(out, value.get_ref<const std::string&>()); break;
        case Json::value_t::binary:
            if (!is_big_integer(value)) throw std::invalid_argument("binary values cannot be written as JSON");
            out += whole_number_digits(value);
            break;
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += member_separator;
                first = false;
                write_value(out, element, style);
            }
            out += ']';
            break;
        }
        case Json::value_t::object: {
            std::vector<const std::string*> keys;
            for (const auto& [key, member] : value.items()) keys.push_back(&key);
            // Byte order of UTF-8 text is code point order.
            if (style == Style::Reply) {
                std::sort(keys.begin(), keys.end(), [](auto* a, auto* b) { return *a < *b; });
            }
            out += '{';
            bool first = true;
            for (const std::string* key : keys) {
                if (!first) out += member_separator;
                first = false;
                write_string(out, *key);
                out += key_separator;
                write_value(out, value.at(*key), style);
            }
            out += '}';
            break;
        }
        case Json::value_t::discarded: throw std::invalid_argument("a discarded value cannot be written as JSON");
    }
}

}  // namespace

Json parse_json(std::string_view text) {
    // nlohmann's lexer reads a NUL byte as the end of the input, so a body would
    // pass with anything after one. A NUL has no place anywhere in JSON text.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw BadRequest("The request body is not valid JSON (error at byte " + std::to_string(nul) + ").");
    }
    Json root;
    TreeBuilder builder(root);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
        throw BadRequest("The request body is not valid JSON.");
    }
    return root;
}

bool is_big_integer(const Json& value) {
    return value.is_binary() && value.get_binary().has_subtype() &&
           value.get_binary().subtype() == BIG_INTEGER_SUBTYPE;
}

std::string whole_number_digits(const Json& value) {
    if (value.is_number_integer()) return value.dump();
    if (is_big_integer(value)) {
        const auto& bytes = value.get_binary();
        return std::string(bytes.begin(), bytes.end());
    }
    throw std::invalid_argument("not a whole number");
}

std::string double_text(double value) {
    // nlohmann writes the shortest round-trip form and adds ".0" to integral values.
    return Json(value).dump();
}

std::string write_reply_json(const Json& value) {
    std::string out;
    write_value(out, value, Style::Reply);
    out += '\n';
    return out;
}

std::string write_event_json(const Json& value) {
    std::string out;
    write_value(out, value, Style::Event);
    return out;
}

}  // namespace quillmere
