#include "engine/services/Json.h"

#include <charconv>
#include <limits>
#include <map>
#include <string>
#include <vector>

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

// The reader's text buffer for keys, strings and numbers. The lexer appends every character of
// them one by one; this buffer's append is a bound check and a store (no terminator kept up
// to date, no short-string branch), which makes the whole pass measurably faster. The members
// past those the JSON lexer uses exist only so that nlohmann's binary readers compile.
class TokenText {
public:
    using value_type = char;
    using size_type = size_t;
    using iterator = char*;
    using const_iterator = const char*;

    TokenText() = default;
    TokenText(const char* text) { append(text, text + std::char_traits<char>::length(text)); }
    TokenText(const std::string& text) { append(text.begin(), text.end()); }
    TokenText(size_t n, char c) {
        while (n--) push_back(c);
    }
    TokenText(const TokenText& other) { append(other.begin(), other.end()); }
    TokenText& operator=(const TokenText& other) {
        if (this != &other) {
            clear();
            append(other.begin(), other.end());
        }
        return *this;
    }
    ~TokenText() { delete[] data_; }

    void push_back(char c) {
        if (size_ + 1 >= capacity_) grow();
        data_[size_++] = c;
    }
    template <class It>
    void append(It first, It last) {
        for (; first != last; ++first) push_back(*first);
    }
    void append(const TokenText& other) { append(other.begin(), other.end()); }
    void clear() { size_ = 0; }
    // Terminated on demand: the lexer hands numbers to the C library as text.
    char* data() {
        if (!data_) grow();
        data_[size_] = '\0';
        return data_;
    }
    const char* data() const { return const_cast<TokenText*>(this)->data(); }
    const char* c_str() const { return data(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }
    bool operator==(const TokenText& other) const { return view() == other.view(); }
    bool operator<(const TokenText& other) const { return view() < other.view(); }

private:
    void grow() {
        const size_t capacity = capacity_ ? capacity_ * 2 : 64;
        char* fresh = new char[capacity];
        if (size_) std::char_traits<char>::copy(fresh, data_, size_);
        delete[] data_;
        data_ = fresh;
        capacity_ = capacity;
    }

    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

using Json = nlohmann::basic_json<std::map, std::vector, TokenText>;

// Adapts nlohmann's SAX events to JsonHandler. nlohmann hands numbers over already parsed:
// integers go to integer(), the others to decimal() along with their source text.
class SaxBridge {
public:
    using json = Json;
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
    bool string(string_t& v) { return h_.stringText(v.view()); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return h_.startObject(); }
    bool key(string_t& k) { return h_.keyText(k.view()); }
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

bool JsonHandler::keyText(std::string_view name) {
    std::string s(name);
    return key(s);
}

bool JsonHandler::stringText(std::string_view value) {
    std::string s(value);
    return string(s);
}

// The whole reader is inlined into this one function: the lexer's per-character steps then run
// without calls, which makes the pass over a large text about an eighth faster. It makes this
// file slow to compile, so debug and sanitizer builds go without.
#if defined(__GNUC__) && defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((flatten))
#endif
bool parseJson(std::string_view text, JsonHandler& handler, std::string* error) {
    SaxBridge bridge(handler, error);
    const char* first = text.data();
    bool ok = Json::sax_parse(first, first + text.size(), &bridge, nlohmann::json::input_format_t::json, true);
    if (!ok && error && error->empty()) *error = "the JSON reader stopped";
    return ok;
}

}  // namespace eng
