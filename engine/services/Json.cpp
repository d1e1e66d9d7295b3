#include "engine/services/Json.h"

#include <charconv>
#include <string>
#include <type_traits>

#include <simdjson.h>

namespace eng {

namespace sj = simdjson::ondemand;

namespace {

// Deeper nesting than this is refused rather than walked: texts may come from a download. It
// stays well inside the reader's own limit, which debug builds of the library assert on.
constexpr int kMaxDepth = 512;

// Walks simdjson's on-demand view of a text in document order and hands each token to the
// handler. Numbers are typed from their own text: digits alone are integers, anything else
// (a fraction or an exponent) is a decimal along with the double nearest to it.
class Walk {
public:
    Walk(JsonHandler& h, std::string* error) : h_(h), error_(error) {}

    bool root(sj::document& doc) {
        sj::json_type type;
        if (!check(doc.type().get(type))) return false;
        if (type == sj::json_type::object || type == sj::json_type::array) {
            sj::value v;
            if (!check(doc.get_value().get(v)) || !value(v, 1)) return false;
        } else if (!scalar(doc, type)) {
            return false;
        }
        // Past the end of the document there is nowhere left to be.
        const char* rest = nullptr;
        if (doc.current_location().get(rest) == simdjson::SUCCESS) return fail("text after the end of the document");
        return true;
    }

private:
    bool value(sj::value& v, int depth) {
        sj::json_type type;
        if (!check(v.type().get(type))) return false;
        if (type == sj::json_type::object) return object(v, depth);
        if (type == sj::json_type::array) return array(v, depth);
        return scalar(v, type);
    }

    bool object(sj::value& v, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        sj::object obj;
        if (!check(v.get_object().get(obj))) return false;
        if (!handler(h_.startObject())) return false;
        for (auto entry : obj) {
            sj::field field;
            std::string_view name;
            if (!check(std::move(entry).get(field)) || !check(field.unescaped_key().get(name))) return false;
            if (!handler(h_.keyText(name)) || !value(field.value(), depth + 1)) return false;
        }
        return handler(h_.endObject());
    }

    bool array(sj::value& v, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        sj::array arr;
        if (!check(v.get_array().get(arr))) return false;
        if (!handler(h_.startArray())) return false;
        for (auto entry : arr) {
            sj::value item;
            if (!check(std::move(entry).get(item)) || !value(item, depth + 1)) return false;
        }
        return handler(h_.endArray());
    }

    // Works for a value inside a document and for a document that is a single scalar.
    template <class V>
    bool scalar(V& v, sj::json_type type) {
        switch (type) {
            case sj::json_type::string: {
                std::string_view text;
                return check(v.get_string().get(text)) && handler(h_.stringText(text));
            }
            case sj::json_type::number: return number(v);
            case sj::json_type::boolean: {
                bool b = false;
                return check(v.get_bool().get(b)) && handler(h_.boolean(b));
            }
            case sj::json_type::null: {
                bool isNull = false;
                if (!check(v.is_null().get(isNull))) return false;
                return isNull ? handler(h_.null()) : fail("not a JSON value");
            }
            default: return fail("not a JSON value");
        }
    }

    template <class V>
    bool number(V& v) {
        std::string_view text;
        if (!rawToken(v, text)) return false;
        while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
        // Inside a document the number is read from its token, which is quicker than the
        // library's own reading; a document that is a lone number is left to the library, which
        // also checks that nothing follows it.
        if constexpr (std::is_same_v<V, sj::value>) {
            switch (readToken(text)) {
                case Token::Malformed: return fail("not a valid number");
                case Token::Read: return true;
                case Token::Library: break;
            }
        }
        if (text.find_first_of(".eE") == std::string_view::npos) {
            int64_t i = 0;
            if (v.get_int64().get(i) == simdjson::SUCCESS) return handler(h_.integer(i));
            // Digits past the signed range: only the digits can say what it is.
            uint64_t u = 0;
            if (v.get_uint64().get(u) == simdjson::SUCCESS) return handler(h_.number(text));
        }
        double d = 0;
        if (!check(v.get_double().get(d))) return false;
        return handler(h_.decimal(text, d));
    }

    enum class Token { Read, Malformed, Library };

    // Checks the JSON number grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, and hands
    // the number on: digits alone (up to 18, always in range) as an integer, others as a
    // decimal with the nearest double. Longer digit runs, and decimals out of the double's
    // range, are left to the library so that its rules for them hold.
    Token readToken(std::string_view text) {
        const char* p = text.data();
        const char* const end = p + text.size();
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const bool negative = p != end && *p == '-';
        if (negative) ++p;
        const char* const first = p;
        if (p == end || !digit(*p)) return Token::Malformed;
        if (*p++ != '0')
            while (p != end && digit(*p)) ++p;
        const char* const lastDigit = p;
        bool plain = true;
        if (p != end && *p == '.') {
            plain = false;
            if (++p == end || !digit(*p)) return Token::Malformed;
            while (p != end && digit(*p)) ++p;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            plain = false;
            if (++p != end && (*p == '+' || *p == '-')) ++p;
            if (p == end || !digit(*p)) return Token::Malformed;
            while (p != end && digit(*p)) ++p;
        }
        if (p != end) return Token::Malformed;
        if (plain) {
            if (lastDigit - first > 18) return Token::Library;
            int64_t value = 0;
            for (const char* d = first; d != lastDigit; ++d) value = value * 10 + (*d - '0');
            return handler(h_.integer(negative ? -value : value)) ? Token::Read : Token::Malformed;
        }
        double value = 0;
        if (!shortDecimal(first, end, value)) {
            const auto [stop, ec] = std::from_chars(first, end, value);
            if (ec != std::errc() || stop != end) return Token::Library;
        }
        if (negative) value = -value;
        return handler(h_.decimal(text, value)) ? Token::Read : Token::Malformed;
    }

    // A checked decimal without an exponent and of at most 15 digits, the usual kind in data
    // files: its digits and the power of ten are exact doubles, so one division rounds to the
    // nearest double, the same one a full reading gives. False for any other, left to that.
    static bool shortDecimal(const char* p, const char* end, double& out) {
        constexpr int MaxDigits = 15;  // below 2^53, so the digits are an exact double
        static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        uint64_t digits = 0;
        int count = 0, fraction = -1;  // digits after the point; -1 before it
        for (; p != end; ++p) {
            if (*p == '.') {
                fraction = 0;
                continue;
            }
            if (*p < '0' || *p > '9' || ++count > MaxDigits) return false;
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            if (fraction >= 0) ++fraction;
        }
        out = static_cast<double>(digits) / PowersOfTen[fraction < 0 ? 0 : fraction];
        return true;
    }

    // A value's token is always there; a document's may be an error.
    bool rawToken(sj::value& v, std::string_view& text) {
        text = v.raw_json_token();
        return true;
    }
    bool rawToken(sj::document& doc, std::string_view& text) { return check(doc.raw_json_token().get(text)); }

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    bool check(simdjson::error_code code) {
        if (code == simdjson::SUCCESS) return true;
        return fail(simdjson::error_message(code));
    }
    bool handler(bool ok) { return ok || fail("the JSON reader stopped"); }
    bool fail(const char* why) {
        if (error_ && error_->empty()) *error_ = why;
        return false;
    }

    JsonHandler& h_;
    std::string* error_;
};

template <class N>
bool numberText(JsonHandler& h, N v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return false;
    return h.number(std::string_view(buf, static_cast<size_t>(end - buf)));
}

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

bool parseJson(std::string_view text, JsonHandler& handler, std::string* error) {
    // The reader looks a little past the end of its text, so it gets a padded copy.
    const simdjson::padded_string padded(text);
    sj::parser parser;
    sj::document doc;
    Walk walk(handler, error);
    if (auto code = parser.iterate(padded).get(doc); code != simdjson::SUCCESS) {
        if (error) *error = simdjson::error_message(code);
        return false;
    }
    return walk.root(doc);
}

}  // namespace eng
