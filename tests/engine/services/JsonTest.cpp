// The streaming JSON reader: which entry point each kind of token reaches, what a handler that
// takes only the basic events still gets, and how a broken text or a stopping handler ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace {

// Takes only the events every handler must; integers, decimals, keys and strings reach it
// through the reader's default forwarding.
struct Basic : eng::JsonHandler {
    std::vector<std::string> seen;
    bool null() override { return note("null"); }
    bool boolean(bool v) override { return note(v ? "true" : "false"); }
    bool number(std::string_view text) override { return note("n:" + std::string(text)); }
    bool string(std::string& v) override { return note("s:" + v); }
    bool startObject() override { return note("{"); }
    bool key(std::string& name) override { return note("k:" + name); }
    bool endObject() override { return note("}"); }
    bool startArray() override { return note("["); }
    bool endArray() override { return note("]"); }
    bool note(std::string e) {
        seen.push_back(std::move(e));
        return true;
    }
};

// Also takes the read numbers and the plain texts.
struct Typed : Basic {
    bool integer(int64_t v) override { return note("i:" + std::to_string(v)); }
    // Notes the text, and whether the value is the double nearest to it.
    bool decimal(std::string_view text, double v) override {
        const std::string t(text);
        return note("d:" + t + (v == std::strtod(t.c_str(), nullptr) ? "" : " (off)"));
    }
    bool keyText(std::string_view name) override { return note("kt:" + std::string(name)); }
    bool stringText(std::string_view v) override { return note("st:" + std::string(v)); }
};

const char* kText = R"({"a": [5, -12, 2.50, 5e2, 9223372036854775807, 9223372036854775808, 123456789012345678901234],
                        "long key of more than twenty-two characters": "a string longer than sixteen", "b": null, "t": true})";

TEST(Json, BasicHandlerGetsEveryNumberAsItsText) {
    Basic h;
    ASSERT_TRUE(eng::parseJson(kText, h));
    const std::vector<std::string> expected = {
        "{", "k:a", "[", "n:5", "n:-12", "n:2.50", "n:5e2", "n:9223372036854775807", "n:9223372036854775808",
        "n:123456789012345678901234", "]", "k:long key of more than twenty-two characters",
        "s:a string longer than sixteen", "k:b", "null", "k:t", "true", "}"};
    EXPECT_EQ(h.seen, expected);
}

TEST(Json, TypedHandlerGetsReadNumbersAndPlainTexts) {
    Typed h;
    ASSERT_TRUE(eng::parseJson(kText, h));
    const std::vector<std::string> expected = {
        "{", "kt:a", "[", "i:5", "i:-12", "d:2.50", "d:5e2", "i:9223372036854775807",
        // beyond the signed range: only the digits can tell, so they come as text
        "n:9223372036854775808", "d:123456789012345678901234", "]",
        "kt:long key of more than twenty-two characters", "st:a string longer than sixteen", "kt:b", "null", "kt:t",
        "true", "}"};
    EXPECT_EQ(h.seen, expected);
}

TEST(Json, LoneValuesAndSpacingRead) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {" 5 ", {"i:5"}},
        {"\"x\\n\"", {"st:x\n"}},
        {"true", {"true"}},
        {"null", {"null"}},
        {"[1e-999, -0.0]", {"[", "d:1e-999", "d:-0.0", "]"}},
        {"\n{ }\n", {"{", "}"}},
    };
    for (const auto& [text, expected] : cases) {
        Typed h;
        EXPECT_TRUE(eng::parseJson(text, h)) << text;
        EXPECT_EQ(h.seen, expected) << text;
    }
}

// Short decimals are read by a quicker path than long ones: both give the double nearest to
// the text, bit for bit, sign of zero included.
TEST(Json, DecimalsReadAsTheNearestDoubleOnEitherSideOfTheShortPath) {
    for (const char* text : {"0.1", "-0.0", "0.0", "2.675", "-5.67", "1.35", "123456789012.345", "0.000000000000001",
                             "999999999999999.0", "1234567890123.4567", "0.30000000000000004", "9007199254740993.0",
                             "1.5e3", "-2.5E-3"}) {
        struct Value : eng::JsonHandler {
            double value = 1.0;
            bool null() override { return false; }
            bool boolean(bool) override { return false; }
            bool number(std::string_view) override { return false; }
            bool decimal(std::string_view, double v) override { return value = v, true; }
            bool string(std::string&) override { return false; }
            bool startObject() override { return false; }
            bool key(std::string&) override { return false; }
            bool endObject() override { return false; }
            bool startArray() override { return true; }
            bool endArray() override { return true; }
        } h;
        std::string list = "[";
        list += text;
        list += "]";
        ASSERT_TRUE(eng::parseJson(list, h)) << text;
        const double expected = std::strtod(text, nullptr);
        EXPECT_EQ(h.value, expected) << text;
        EXPECT_EQ(std::signbit(h.value), std::signbit(expected)) << text;
    }
}

TEST(Json, BrokenTextOrStoppingHandlerFails) {
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    for (std::string text : {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":1e999}", "nul", "[tru]", "[01]", "[1.]", "[-]", "[-01]", "[1e+]", "[+1]", "[.5]", "[1.5e]", "{\"a\":0x1}",
                             "[\"a\tb\"]", "[1]]", "{\"a\":1} x", "\"x\" 1", "5 6", deep.c_str()}) {
        Basic h;
        std::string error;
        EXPECT_FALSE(eng::parseJson(text, h, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty()) << text.substr(0, 20);
    }
    struct Stop : Basic {
        bool number(std::string_view) override { return false; }
    } stop;
    std::string error;
    EXPECT_FALSE(eng::parseJson("[1, 2]", stop, &error));
    EXPECT_EQ(stop.seen, std::vector<std::string>{"["});
    EXPECT_FALSE(error.empty());
}

}  // namespace
