#include "engine/services/Json.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace eng {

namespace {

// Adapts nlohmann's SAX events to JsonHandler. nlohmann hands integers over already parsed;
// they are turned back into their (identical) decimal text so every number reaches the
// handler the same way.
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
    bool number_integer(number_integer_t v) { return integer(v); }
    bool number_unsigned(number_unsigned_t v) { return integer(v); }
    bool number_float(number_float_t, const string_t& text) { return h_.number(text); }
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
    template <class N>
    bool integer(N v) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        if (ec != std::errc()) return false;
        return h_.number(std::string_view(buf, static_cast<size_t>(end - buf)));
    }

    JsonHandler& h_;
    std::string* error_;
};

}  // namespace

bool parseJson(std::string_view text, JsonHandler& handler, std::string* error) {
    SaxBridge bridge(handler, error);
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &bridge, nlohmann::json::input_format_t::json, true);
    if (!ok && error && error->empty()) *error = "the JSON reader stopped";
    return ok;
}

}  // namespace eng
