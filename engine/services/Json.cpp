#include "engine/services/Json.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

template <class N>
bool numberText(JsonHandler& h, N v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return false;
    return h.number(std::string_view(buf, static_cast<size_t>(end - buf)));
}

// Adapts nlohmann's SAX events to JsonHandler. nlohmann hands numbers over already parsed:
// integers go to integer(), the others to decimal() along with their source text.
class SaxBridge {
public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    SaxBridge(JsonHandler& h, std::string* error) : h_(h), error_(error) {}

    bool null() { return h_.null(); }
    bool boolean(bool v) { return h_.boolean(v); }
    bool number_integer(number_integer_t v) { return h_.integer(v); }
    bool number_unsigned(number_unsigned_t v) {
        // Above the signed range only digits can say what it is: the handler gets the text.
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<int64_t>::max())) return numberText(h_, v);
        return h_.integer(static_cast<int64_t>(v));
    }
    bool number_float(number_float_t v, const string_t& text) { return h_.decimal(text, v); }
    bool string(string_t& v) { return h_.string(v); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return h_.startObject(); }
    bool key(string_t& k) { return h_.key(k); }
    bool end_object() { return h_.endObject(); }
    bool start_array(std::size_t) { return h_.startArray(); }
    bool end_array() { return h_.endArray(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        if (error_) *error_ = ex.what();
        return false;
    }

private:
    JsonHandler& h_;
    std::string* error_;
};

}  // namespace

bool JsonHandler::integer(int64_t value) { return numberText(*this, value); }

bool JsonHandler::decimal(std::string_view text, double) { return number(text); }

// The whole reader is inlined into this one function: the lexer's per-character steps then run
// without calls, which makes the pass over a large text about an eighth faster. It makes this
// file slow to compile, so debug and sanitizer builds go without.
#if defined(__GNUC__) && defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((flatten))
#endif
bool parseJson(std::string_view text, JsonHandler& handler, std::string* error) {
    SaxBridge bridge(handler, error);
    const char* first = text.data();
    bool ok = nlohmann::json::sax_parse(first, first + text.size(), &bridge, nlohmann::json::input_format_t::json, true);
    if (!ok && error && error->empty()) *error = "the JSON reader stopped";
    return ok;
}

}  // namespace eng
