// The property map: how decoded numbers are typed, the typed getters with their conversions and
// defaults, what construction keeps and drops, and the log text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "engine/services/Log.h"
#include "game/data/ZRJsonDecoder.h"
#include "game/data/ZRMap.h"

using namespace yb;

namespace {

// Capture is switched on before anything is parsed, so count() and captured() see every line.
// Failures of the int getter turn up in this log although only Parse was given it, so keep the
// fixture alive while its maps are in use.
struct Fixture {
    eng::Log log;
    Fixture() { log.setCapture(true); }
    ZRMap parse(const char* json) { return ZRMap::Parse(json, &log); }
};

// --- Numbers: the text decides the kind ----------------------------------------------------------

struct NumberCase {
    const char* text;
    bool isFloat;
    // A double holds both the fractions and the two ends of the 32-bit integer range exactly, so
    // one field serves both kinds.
    double value;
};

class DecodedNumber : public ::testing::TestWithParam<NumberCase> {};

// Only a point in the text makes a float. An exponent alone does not: "5e2" becomes the integer
// 500, while "2.5e1" becomes the float 25.
TEST_P(DecodedNumber, TextDecidesKind) {
    const auto& c = GetParam();
    ZRValue v = ZRJsonDecoder::number(c.text);
    if (c.isFloat) {
        // This has to be an ASSERT, because the next line dereferences the pointer that
        // get<float>() gives for the held kind.
        ASSERT_TRUE(v.is<float>()) << c.text;
        EXPECT_FLOAT_EQ(*v.get<float>(), static_cast<float>(c.value));
    } else {
        ASSERT_TRUE(v.is<int32_t>()) << c.text;
        EXPECT_EQ(*v.get<int32_t>(), static_cast<int32_t>(c.value));
    }
}

// 16777217 is 2^24 + 1, halfway between the neighbouring floats 16777216 and 16777218, and the tie
// goes to the even one. "1e-2" has no point, so its 0.01 ends as the integer 0.
INSTANTIATE_TEST_SUITE_P(Map, DecodedNumber,
                         ::testing::Values(NumberCase{"5", false, 5}, NumberCase{"5.0", true, 5}, NumberCase{"5e2", false, 500},
                                           NumberCase{"-2.75", true, -2.75}, NumberCase{"2.5e1", true, 25},
                                           NumberCase{"1e-2", false, 0}, NumberCase{"-7", false, -7},
                                           // read as a 32-bit float first, so precision beyond it is lost
                                           NumberCase{"16777217", false, 16777216},
                                           // beyond the integer range: held at its edge, never undefined
                                           NumberCase{"3000000000", false, 2147483647},
                                           NumberCase{"-1e12", false, -2147483648.0}));

// The reader hands decimals over with the double nearest to their text; the float made from it
// must be the one the text itself gives, also where the double sits on or next to a point
// halfway between two floats, and at the ends of the float range.
TEST(Map, DecimalsGiveTheFloatOfTheirText) {
    // Texts without a point, such as "5e2" and the 24-digit number, take the integer branch below.
    // "16777219.0" is a tie between 16777218 and 16777220 and goes to 16777220. "3.5e38" is above
    // the largest float, and "7.0e-46" is just under half of the smallest one.
    const char* texts[] = {"0.1", "-2.75", "5e2", "2.5e1", "1e-2", "16777217.0", "16777219.0",
                           "1.000000059604644775390625",   // halfway between 1 and the next float: rounds to even
                           "1.0000000596046448",            // the double nearest to it is that halfway point
                           "1.00000005960464477539062501",  // just above halfway
                           "1.0000001788139343",            // halfway, odd neighbour below: rounds up
                           "3.4028234663852886e38", "3.4028235677973366e38", "3.5e38", "1.17549435e-38",
                           "1.4e-45", "7.0e-46", "6.9e-46", "1e-50", "-0.0", "123456789012345678901234"};
    for (const char* text : texts) {
        ZRValue fromText = ZRJsonDecoder::number(text);
        // strtod plays the part of the reader here: it gives the nearest double, and number() must
        // then reach the same float from the text and that double together as from the text alone.
        ZRValue fromRead = ZRJsonDecoder::number(text, std::strtod(text, nullptr));
        // Equal indices mean that both values hold the same kind, so the branches below may
        // dereference get<>() on either of them.
        ASSERT_EQ(fromText.v.index(), fromRead.v.index()) << text;
        if (fromText.is<float>()) {
            // Bits are compared because == treats -0.0 and 0.0 as equal, and the sign of "-0.0"
            // has to survive.
            EXPECT_EQ(std::bit_cast<uint32_t>(*fromText.get<float>()), std::bit_cast<uint32_t>(*fromRead.get<float>())) << text;
        } else {
            EXPECT_EQ(*fromText.get<int32_t>(), *fromRead.get<int32_t>()) << text;
        }
        // and the whole decode agrees
        Fixture f;
        // The joined string dies at the end of this statement while the map is read afterwards, so
        // the map must not point into the text it was parsed from.
        ZRMap m = f.parse((std::string("{\"k\":") + text + "}").c_str());
        ASSERT_EQ(m.GetProperty("k").v.index(), fromText.v.index()) << text;
        if (fromText.is<float>()) {
            EXPECT_EQ(std::bit_cast<uint32_t>(m.GetProperty<float>("k")), std::bit_cast<uint32_t>(*fromText.get<float>())) << text;
        }
    }
}

// --- Integer getter: general conversion, failures logged -------------------------------------------

struct IntCase {
    // This is raw JSON, so a string value brings its own quotes: 5 is a number here and "5" in
    // quotes is text.
    const char* json;  // value of key "k"
    int32_t expected;
    // Null and a failed conversion both give the default. Only this flag tells the silent case
    // from the logged one.
    bool logs;
};

class IntGetter : public ::testing::TestWithParam<IntCase> {};

// The default 7 is not the converted result of any case in the table, so an expected 7 can only
// come from falling back.
TEST_P(IntGetter, ConvertsOrFallsBack) {
    const auto& c = GetParam();
    Fixture f;
    ZRMap m = f.parse((std::string("{\"k\":") + c.json + "}").c_str());
    EXPECT_EQ(m.GetIntValueForKey("k", 7), c.expected) << c.json;
    // A failure must be logged exactly once, and a successful conversion or a null must leave no
    // such line.
    EXPECT_EQ(f.log.count("Exception while converting to int: "), c.logs ? 1u : 0u) << c.json;
}

INSTANTIATE_TEST_SUITE_P(Map, IntGetter,
                         ::testing::Values(IntCase{"5", 5, false}, IntCase{"2.5", 2, false}, IntCase{"3.5", 4, false},
                                           IntCase{"-2.5", -2, false}, IntCase{"2.6", 3, false},
                                           IntCase{"\"42\"", 42, false}, IntCase{"\" -8 \"", -8, false},
                                           IntCase{"true", 1, false}, IntCase{"null", 7, false},
                                           IntCase{"\"x\"", 7, true}, IntCase{"\"2.5\"", 7, true},
                                           IntCase{"\"\"", 7, true}, IntCase{"\"99999999999\"", 7, true},
                                           IntCase{"3000000000.0", 7, true}, IntCase{"{\"a\":1}", 7, true},
                                           IntCase{"[1,2]", 7, true}));

// Each default differs from the zero, false or empty value of its type, so a getter that returned
// a blank value instead of the default would be noticed.
TEST(Map, AbsentKeyGivesDefaultsWithoutLog) {
    Fixture f;
    ZRMap m = f.parse("{}");
    EXPECT_EQ(m.GetIntValueForKey("k", 7), 7);
    EXPECT_EQ(m.GetLongValueForKey("k", 8), 8);
    EXPECT_EQ(m.GetDoubleValueForKey("k", 1.5), 1.5);
    EXPECT_EQ(m.GetFloatValueForKey("k", 3), 3.0f);
    EXPECT_TRUE(m.GetBoolValueForKey("k", true));
    EXPECT_EQ(m.GetStringValueForKey("k", "d"), "d");
    // The whole log is checked, not just the conversion message, so parsing "{}" has to be silent
    // as well.
    EXPECT_TRUE(f.log.captured().empty());
}

// Null differs from an absent key only in ContainsProperty. The getters that take a default treat
// the two alike.
TEST(Map, NullIsPresentButEveryGetterGivesItsDefault) {
    Fixture f;
    ZRMap m = f.parse(R"({"k": null})");
    EXPECT_TRUE(m.ContainsProperty("k"));
    EXPECT_TRUE(m.GetProperty("k").isNull());
    EXPECT_EQ(m.GetIntValueForKey("k", 7), 7);
    EXPECT_EQ(m.GetLongValueForKey("k", 8), 8);
    EXPECT_EQ(m.GetDoubleValueForKey("k", 1.5), 1.5);
    EXPECT_EQ(m.GetFloatValueForKey("k", 3), 3.0f);
    EXPECT_FALSE(m.GetBoolValueForKey("k", false));
    EXPECT_EQ(m.GetStringValueForKey("k", "d"), "d");
    // This form takes no default. Null gives the zero of the type, while a value of another kind
    // raises, as ConversionsThatRaise shows with the text "5".
    EXPECT_EQ(m.GetProperty<int32_t>("k"), 0);
    EXPECT_EQ(m.Item("k"), nullptr);
    EXPECT_FALSE(m.GetIList("k"));
}

// --- The other getters raise on a value they cannot take ------------------------------------------

TEST(Map, NumberWithoutPointIsNoFloat) {
    Fixture f;
    ZRMap m = f.parse(R"({"five": 5, "half": 2.5})");
    EXPECT_EQ(m.GetIntValueForKey("five", 0), 5);
    EXPECT_EQ(m.GetDoubleValueForKey("five", 0), 5.0);
    // "five" was stored as an integer, and the float getter does not widen it, although the double
    // getter does. Data read with GetFloatValueForKey therefore needs its decimal point, even for
    // whole values.
    EXPECT_THROW(m.GetFloatValueForKey("five", 0), ZRMapError);
    EXPECT_EQ(m.GetFloatValueForKey("half", 0), 2.5f);
    EXPECT_EQ(m.GetLongValueForKey("half", 0), 2);
}

struct RaiseCase {
    const char* json;
    // The result is discarded, so getters with different return types fit in one table.
    std::function<void(const ZRMap&)> read;
};

TEST(Map, ConversionsThatRaise) {
    // Text must be a number from end to end, so "1.5kg" is not read as 1.5, and "nan" is refused
    // too. "no" raises although the next test takes "yes" as true. The string getter does not
    // format the number 5, and GetProperty<int32_t> wants the exact kind where the int getter
    // would convert the text "5".
    const RaiseCase cases[] = {
        {R"("x")", [](const ZRMap& m) { m.GetDoubleValueForKey("k", 0); }},
        {R"("1.5kg")", [](const ZRMap& m) { m.GetDoubleValueForKey("k", 0); }},
        {R"("nan")", [](const ZRMap& m) { m.GetDoubleValueForKey("k", 0); }},
        {R"({"a":1})", [](const ZRMap& m) { m.GetDoubleValueForKey("k", 0); }},
        {R"("x")", [](const ZRMap& m) { m.GetLongValueForKey("k", 0); }},
        {R"("no")", [](const ZRMap& m) { m.GetBoolValueForKey("k", false); }},
        {R"([1])", [](const ZRMap& m) { m.GetBoolValueForKey("k", false); }},
        {R"(5)", [](const ZRMap& m) { m.GetStringValueForKey("k", ""); }},
        {R"("5")", [](const ZRMap& m) { m.GetProperty<int32_t>("k"); }},
    };
    Fixture f;
    for (const auto& c : cases) {
        ZRMap m = f.parse((std::string("{\"k\":") + c.json + "}").c_str());
        EXPECT_THROW(c.read(m), ZRMapError) << c.json;
    }
}

TEST(Map, DoubleAndBoolConversions) {
    Fixture f;
    // The keys "f" and "F", and "t" and "T", are separate entries, since keys are compared with
    // their case. The words "False" and "TRUE" as values are read whatever their case.
    ZRMap m = f.parse(R"({"i": 3, "f": 0.25, "s": " 1.5e1 ", "yes": "yes", "one": 1, "zero": 0, "half": 0.5,
                          "F": "False", "t": true, "T": "TRUE", "e": "", "str": "text"})");
    EXPECT_EQ(m.GetDoubleValueForKey("i", 0), 3.0);
    EXPECT_EQ(m.GetDoubleValueForKey("f", 0), 0.25);
    EXPECT_EQ(m.GetDoubleValueForKey("s", 0), 15.0);
    // The bool checks pass the opposite of the expected result as the default, so falling back
    // cannot look like a conversion.
    EXPECT_TRUE(m.GetBoolValueForKey("yes", false));
    EXPECT_TRUE(m.GetBoolValueForKey("one", false));
    EXPECT_FALSE(m.GetBoolValueForKey("zero", true));
    // The number is compared with zero as it is. Going through an integer first would turn 0.5
    // into 0 and give false.
    EXPECT_TRUE(m.GetBoolValueForKey("half", false));
    EXPECT_FALSE(m.GetBoolValueForKey("F", true));
    EXPECT_TRUE(m.GetBoolValueForKey("t", false));
    EXPECT_TRUE(m.GetBoolValueForKey("T", false));
    // A stored empty string counts as no value for this getter, so the default comes back although
    // the key is present.
    EXPECT_EQ(m.GetStringValueForKey("e", "d"), "d");
    EXPECT_EQ(m.GetStringValueForKey("str", "d"), "text");
}

// --- Construction ------------------------------------------------------------------------------------

TEST(Map, ConstructionKeepsOrderDropsEmptyListsAndTypesLists) {
    Fixture f;
    ZRMap m = f.parse(R"({"z": 1, "empty": [], "maps": [{"a": 1}, 2, {"b": 2}], "mixed": [1, {"a": 1}, [], "s"],
                          "nested": {"inner": {"deep": true}}, "a": 0})");
    // The order is that of the text, not of the alphabet: "z" stays first and "a" last. "empty"
    // leaves no gap, which is why index 1 is "maps".
    EXPECT_EQ(m.GetAllKeysN(), (std::vector<std::string>{"z", "maps", "mixed", "nested", "a"}));
    EXPECT_EQ(m.Properties()[1], "maps");
    EXPECT_FALSE(m.ContainsProperty("empty"));

    // "maps" begins with a map and becomes a list of maps. "mixed" begins with a number and stays
    // a list of values, although a map comes second in it.
    auto maps = m.GetList<ZRMapRef>("maps");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 3u);
    // The 2 cannot be a map, so its slot is null rather than removed and {"b": 2} stays at index
    // 2. Code that walks such a list has to check each entry.
    EXPECT_EQ((*maps)[1], nullptr);
    EXPECT_EQ((*maps)[2]->GetIntValueForKey("b", 0), 2);
    // A list is stored with one element type, and asking for the other gives null instead of a
    // converted copy.
    EXPECT_FALSE(m.GetList<ZRValue>("maps"));

    auto mixed = m.GetList<ZRValue>("mixed");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->size(), 4u);  // a nested empty list stays in a list
    EXPECT_TRUE((*mixed)[1].is<ZRMapRef>());
    EXPECT_EQ(m.GetIList("mixed").mapAt(1)->GetIntValueForKey("a", 0), 1);
    // mapAt gives null for an element that is not a map, so mixed lists can be walked without
    // checking the kind first.
    EXPECT_EQ(m.GetIList("mixed").mapAt(0), nullptr);

    EXPECT_TRUE(m["nested"]->Item("inner")->GetBoolValueForKey("deep", false));
    // Item gives null for a number, so a chain like the one above must only pass through keys
    // known to hold maps.
    EXPECT_EQ(m.Item("z"), nullptr);
}

// Only a map's own lists become lists of maps: a list inside a list keeps every element.
TEST(Map, ListInsideAListStaysADecodedList) {
    Fixture f;
    ZRMap m = f.parse(R"({"grid": [[{"a": 1}, 5], [1, 2]], "rows": [{"r": [[{"b": 2}, "x"]]}]})");
    auto grid = m.GetList<ZRValue>("grid");
    ASSERT_TRUE(grid);
    // get gives a pointer to the held shared_ptr, or null for another kind. That is why both the
    // pointer and what it points to are checked before use.
    const auto* inner = (*grid)[0].get<std::shared_ptr<ZRList>>();
    ASSERT_TRUE(inner && *inner);
    ASSERT_EQ((*inner)->size(), 2u);
    EXPECT_EQ((**inner)[0].get<ZRMapRef>()->get()->GetIntValueForKey("a", 0), 1);
    // The 5 survives beside a map here. In a list directly under a key that begins with a map, it
    // would have become a null entry.
    EXPECT_EQ(*(**inner)[1].get<int32_t>(), 5);

    auto nested = m.GetList<ZRMapRef>("rows")->at(0)->GetList<ZRValue>("r");
    ASSERT_TRUE(nested);
    const auto* deep = (*nested)[0].get<std::shared_ptr<ZRList>>();
    ASSERT_TRUE(deep && *deep);
    EXPECT_EQ(*(**deep)[1].get<std::string>(), "x");
}

TEST(Map, ByteOrderMarkIsNotPartOfTheText) {
    Fixture f;
    ZRMap m = f.parse("\xEF\xBB\xBF{\"Version\": 3}");
    EXPECT_EQ(m.GetIntValueForKey("Version", 0), 3);
    std::string why;
    // With nothing after the mark the text counts as empty, so the mark has to be skipped before
    // the check for emptiness.
    EXPECT_FALSE(ZRMap::ParseObject("\xEF\xBB\xBF", why));
    EXPECT_EQ(why, "it is empty");
}

TEST(Map, RepeatedKeyKeepsItsFirstPlaceAndTakesTheLaterValue) {
    struct Case {
        const char* json;
        const char* keys;  // in order, comma-separated
        const char* a;     // ToString of the value of "a", or "-" when absent
    };
    // In the third case the empty list does not even reserve a place, so "a" comes after "b". A
    // later null does replace the value and its text is empty, which is why absence needs its own
    // sign "-". A repeated map is replaced, not merged: {"x":1} is gone.
    const Case cases[] = {
        {R"({"a": 1, "b": 2, "a": 3})", "a,b", "3"},
        {R"({"a": 1, "a": []})", "a", "1"},  // an empty list under a key stores nothing, not even over a value
        {R"({"a": [], "b": 2, "a": 1})", "b,a", "1"},
        {R"({"a": "x", "b": 2, "a": null})", "a,b", ""},
        {R"({"a": {"x": 1}, "a": {"y": 2}})", "a", "{\"y\":2}"},
    };
    for (const Case& c : cases) {
        Fixture f;
        ZRMap m = f.parse(c.json);
        std::string keys;
        for (const std::string& k : m.GetAllKeysN()) keys += (keys.empty() ? "" : ",") + k;
        EXPECT_EQ(keys, c.keys) << c.json;
        EXPECT_EQ(m.ContainsProperty("a") ? ZRMap::TextOf(m.GetProperty("a")) : "-", c.a) << c.json;
    }
}

// Large and deep objects, and keys longer than a short string holds in place.
TEST(Map, LargeDeepObjectsAndLongKeys) {
    std::string big = "{\"before\": 1, \"big\": {";
    // Each value equals its index, so a lookup that lands on a neighbouring entry shows up as a
    // wrong number. Odd entries get longer keys and even ones short keys.
    for (int i = 0; i < 700; ++i) big += (i ? ",\"" : "\"") + std::string(i % 2 ? "key number " : "k") + std::to_string(i) + "\": " + std::to_string(i);
    big += "}, \"deep\": ";
    for (int i = 0; i < 40; ++i) big += "{\"d\": ";
    big += "7";
    for (int i = 0; i < 40; ++i) big += "}";
    const std::string longKey = "a key that is well beyond the inline length of keys";
    // "after" follows the deep and the long entries, so it is only right if the reader climbs back
    // to the outermost object properly.
    big += ", \"" + longKey + "\": {\"" + longKey + " too\": \"v\"}, \"after\": 2}";

    Fixture f;
    ZRMap m = f.parse(big.c_str());
    EXPECT_EQ(m.GetAllKeysN(), (std::vector<std::string>{"before", "big", "deep", longKey, "after"}));
    ZRMapRef inner = m.Item("big");
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->count(), 700);
    for (int i = 0; i < 700; ++i) {
        const std::string k = std::string(i % 2 ? "key number " : "k") + std::to_string(i);
        ASSERT_EQ(inner->Properties()[static_cast<size_t>(i)], k);
        ASSERT_EQ(inner->GetIntValueForKey(k, -1), i) << k;
    }
    const ZRMap* d = &m;
    // The first step takes "deep" and the other 39 take "d", which ends at the fortieth object,
    // whose "d" is 7. The handle from Item ends with each step, but the raw pointer stays good
    // because the parent map still holds the child.
    for (int i = 0; i < 40; ++i) d = d->Item(i ? "d" : "deep").get();
    EXPECT_EQ(d->GetIntValueForKey("d", 0), 7);
    EXPECT_EQ(m.Item(longKey)->GetStringValueForKey(longKey + " too", ""), "v");
    EXPECT_EQ(m.GetIntValueForKey("after", 0), 2);
}

// A decoded tree shares one block of memory; every part of it must stay valid while anything
// still holds it, however it was taken out.
TEST(Map, PartsOfADecodedMapOutliveIt) {
    // These are declared outside the block so that they are all that is left of the tree once m is
    // destroyed.
    ZRMapRef nested;
    std::shared_ptr<ZRMapList> maps;
    std::shared_ptr<ZRList> values;
    ZRList copied;
    ZRMap moved;
    {
        ZRMap m = ZRMap::Parse(R"({"n": {"name": "a name longer than a short string", "x": 1},
                                   "maps": [{"a": 1}, {"b": "another rather long string"}],
                                   "values": [1, "text that needs its own storage", {"c": 3}],
                                   "m": {"k": "moved out of its map, and long"}})");
        nested = m.Item("n");
        maps = m.GetList<ZRMapRef>("maps");
        values = m.GetList<ZRValue>("values");
        copied = *values;
        // This moves the contents out of a nested map into one that was not made by the decoder,
        // so the text inside must still keep its memory alive.
        moved = std::move(*m.Item("m"));
    }
    EXPECT_EQ(nested->GetStringValueForKey("name", ""), "a name longer than a short string");
    EXPECT_EQ((*maps)[1]->GetStringValueForKey("b", ""), "another rather long string");
    EXPECT_EQ(*(*values)[1].get<std::string>(), "text that needs its own storage");
    // Dropping the list leaves only the copied elements, which must hold on to their text and
    // nested map by themselves.
    values.reset();
    EXPECT_EQ(*copied[1].get<std::string>(), "text that needs its own storage");
    EXPECT_EQ(copied[2].get<ZRMapRef>()->get()->GetIntValueForKey("c", 0), 3);
    EXPECT_EQ(moved.GetStringValueForKey("k", ""), "moved out of its map, and long");

    // A decoded map takes new keys and drops old ones like any other.
    for (int i = 0; i < 20; ++i) nested->SetProperty("added" + std::to_string(i), ZRValue(i));
    EXPECT_TRUE(nested->DeleteValueForKey("x"));
    // Two keys came from the text, twenty were added and "x" was deleted: 2 + 20 - 1 = 21.
    EXPECT_EQ(nested->count(), 21);
    EXPECT_EQ(nested->Properties()[0], "name");
    EXPECT_EQ(nested->GetIntValueForKey("added19", 0), 19);
    (*maps)[0]->SetProperty("a", ZRValue(std::string("replaced")));
    EXPECT_EQ((*maps)[0]->GetStringValueForKey("a", ""), "replaced");
}

TEST(Map, NotJsonOrNotAnObjectGivesEmptyMap) {
    Fixture f;
    // "[1,2]" and "5" are valid JSON but not objects, and they end as the same empty map as broken
    // text. One trailing comma rejects the whole object, so the "a" before it is lost too. The
    // last text breaks off several levels deep, with parts already read.
    for (const char* text : {"", "{", "not json", "[1,2]", "5", "{\"a\":1,}",
                             "{\"a\": {\"s\": \"a long string left in an open object\", \"b\": [1, {\"c\":"})
        EXPECT_EQ(f.parse(text).count(), 0) << text;
    EXPECT_FALSE(ZRJsonDecoder::decode("{\"a\":").has_value());
    // The decoder accepts a list at the top level. The demand for an object belongs to
    // ZRMap::Parse.
    EXPECT_TRUE(ZRJsonDecoder::decode("[1]").has_value());
}

TEST(Map, UpdatesAndCopies) {
    Fixture f;
    ZRMap m = f.parse(R"({"a": 1, "n": {"x": 1}})");
    // Setting an existing key replaces the value in place, so "a" stays first, while the new key
    // "b" goes to the end.
    m.SetProperty("a", ZRValue(std::string("two")));
    m.SetProperty("b", ZRValue(3));
    const ZRMap::KeyView keys = m.Properties();  // live: it sees later changes
    EXPECT_EQ(m.GetAllKeysN(), (std::vector<std::string>{"a", "n", "b"}));
    EXPECT_EQ(m.GetStringValueForKey("a", ""), "two");
    EXPECT_FALSE(m.DeleteValueForKey("missing"));
    EXPECT_EQ(m.count(), 3);
    EXPECT_TRUE(m.DeleteValueForKey("b"));
    EXPECT_EQ(m.count(), 2);
    // The view was taken when there were three keys and now reports two. Code that deletes while
    // walking needs the separate list from GetAllKeysN instead.
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(m.GetAllValuesN().size(), 2u);

    ZRMap copy(m);  // shallow: the nested map is shared
    copy.Item("n")->SetProperty("x", ZRValue(9));
    EXPECT_EQ(m.Item("n")->GetIntValueForKey("x", 0), 9);
    // Only nested maps are shared. A value set directly on the copy stays there, and m keeps
    // "two".
    copy.SetProperty("a", ZRValue(1));
    EXPECT_EQ(m.GetStringValueForKey("a", ""), "two");

    ZRMap fromDictionary(m.GetDictionary());
    EXPECT_EQ(fromDictionary.GetAllKeysN(), m.GetAllKeysN());
    auto replacement = std::make_shared<ZRMap>();
    m.SetItem("n", replacement);
    EXPECT_EQ(m["n"], replacement);
}

TEST(Map, ToStringQuotesListElementsButNotPlainNumbers) {
    Fixture f;
    ZRMap m = f.parse(R"({"i": 1, "s": "x", "maps": [{"f": 2.5}], "nums": [1, 2], "b": true, "n": null})");
    // Inside a list, numbers are written as quoted text, while maps keep their object form. A bool
    // directly under a key is quoted and null becomes an empty string, so parsing this output
    // again would not give back the same kinds.
    EXPECT_EQ(m.ToString(), R"({"i":1,"s":"x","maps":[{"f":2.5}],"nums":["1","2"],"b":"true","n":""})");
    EXPECT_EQ(ZRMap().ToString(), "{}");
}

}  // namespace
