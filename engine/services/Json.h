#pragma once
// Json: a streaming (SAX) JSON reader. The handler sees every number as its own source text,
// so the caller decides how a number is typed (integer or float) from what was written.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class JsonHandler {
public:
    virtual ~JsonHandler() = default;
    // Each returns false to stop the parse (the parse then fails).
    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    // `text` is the number as written ("5", "-2.50", "5e2").
    virtual bool number(std::string_view text) = 0;
    // A number written as digits alone ("5", "-12"), already read; by default it reaches
    // number() as its decimal text, which is that same text.
    virtual bool integer(int64_t value);
    // Any other number ("2.5", "5e2", digits beyond the integer range) with `value`, the double
    // nearest to `text`; by default it reaches number() as its text.
    virtual bool decimal(std::string_view text, double value);
    virtual bool string(std::string& value) = 0;  // the handler may move from value
    virtual bool startObject() = 0;
    virtual bool key(std::string& name) = 0;
    // The reader hands keys and strings over as these views (valid during the call); by
    // default each reaches key() or string() above as a std::string of its own.
    virtual bool keyText(std::string_view name);
    virtual bool stringText(std::string_view value);
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
};

// Parses one JSON text into `handler`. False (and `error` set, when given) on a syntax error or
// when the handler stopped; the handler may then have seen part of the text.
bool parseJson(std::string_view text, JsonHandler& handler, std::string* error = nullptr);

}  // namespace eng
