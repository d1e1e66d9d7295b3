/*
 * Looks up decoded JSON properties by key in an insertion-ordered list and converts what it finds
 * to the type the caller asks for. Text enters through ZRJsonDecoder, and the top-level map it
 * builds is moved out as the result. The getters find an entry, give their default for null, and
 * pass other kinds to shared conversion helpers that raise ZRMapError. Going the other way, TextOf
 * and appendValue call each other to print nested values. Nested maps and lists sit behind shared
 * pointers, so a change made through one copy shows in the others. The log is a plain pointer that
 * must outlive the map.
 */
#include "game/data/ZRMap.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/services/Log.h"
#include "game/data/ZRJsonDecoder.h"

namespace yb {

namespace {

std::string_view trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Integer text: optional surrounding white space and one sign, then digits only.
int64_t parseIntegerText(std::string_view raw) {
    std::string_view s = trimmed(raw);
    // from_chars accepts a leading minus but no plus, so the plus is taken off by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Tested before the general failure so that a run of too many digits gets its own message.
    if (ec == std::errc::result_out_of_range) throw ZRMapError("'" + std::string(raw) + "' is too large for an integer");
    // The end check refuses trailing characters: "12abc" parses as 12 but stops before the end, so
    // it raises.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw ZRMapError("'" + std::string(raw) + "' is not an integer");
    return out;
}

double parseNumberText(std::string_view raw) {
    std::string_view s = trimmed(raw);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double out = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", which isfinite turns away; "1e999" fails earlier with
    // a range error.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(out))
        throw ZRMapError("'" + std::string(raw) + "' is not a number");
    return out;
}

// Matters for stored 64-bit integers and integer text: "3000000000" parses as an int64 and is
// stopped here, while fractions were already held to the caller's bounds by roundHalfEven.
int32_t checkedInt32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ZRMapError("value " + std::to_string(v) + " is outside the integer range");
    return static_cast<int32_t>(v);
}

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
int64_t roundHalfEven(double d, double lowest, double highest) {
    // The two ends differ because of the rounding. For int32, 2147483647.5 would go up to
    // 2147483648 and is refused, while -2147483648.5 goes to the even -2147483648 and still fits.
    // Without this check the cast below could be undefined.
    if (std::isnan(d) || d < lowest - 0.5 || d >= highest + 0.5)
        throw ZRMapError("value " + ZRMap::TextOf(ZRValue(d)) + " is outside the integer range");
    double r = std::floor(d);
    double frac = d - r;
    // After floor, an odd number's remainder is 1 or -1 depending on its sign, hence the test
    // against zero: -2.5 floors to -3, which is odd, and becomes -2; -3.5 floors to -4 and stays.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<int64_t>(r);
}

const char* kindName(const ZRValue& v) {
    if (v.is<ZRMapRef>()) return "a map";
    if (v.isList()) return "a list";
    return "this value";
}

// The bounds apply just to float and double; integers and integer text come back unchecked, so a
// caller wanting a narrower type must check the result itself.
int64_t toInt64(const ZRValue& v, double lowest, double highest) {
    if (auto* i = v.get<int32_t>()) return *i;
    if (auto* l = v.get<int64_t>()) return *l;
    if (auto* f = v.get<float>()) return roundHalfEven(*f, lowest, highest);
    if (auto* d = v.get<double>()) return roundHalfEven(*d, lowest, highest);
    if (auto* b = v.get<bool>()) return *b ? 1 : 0;
    if (auto* s = v.get<std::string>()) return parseIntegerText(*s);
    throw ZRMapError(std::string("cannot convert ") + kindName(v) + " to an integer");
}

double toDouble(const ZRValue& v) {
    if (auto* i = v.get<int32_t>()) return *i;
    if (auto* l = v.get<int64_t>()) return static_cast<double>(*l);
    // Widening keeps the float's own value: JSON 0.1 is stored as a float and comes out as about
    // 0.100000001, not as the double nearest to 0.1.
    if (auto* f = v.get<float>()) return *f;
    if (auto* d = v.get<double>()) return *d;
    if (auto* b = v.get<bool>()) return *b ? 1.0 : 0.0;
    if (auto* s = v.get<std::string>()) return parseNumberText(*s);
    throw ZRMapError(std::string("cannot convert ") + kindName(v) + " to a number");
}

bool toBool(const ZRValue& v) {
    if (auto* b = v.get<bool>()) return *b;
    // Any non-zero number is true, 0.5 included, since nothing is rounded first.
    if (v.is<int32_t>() || v.is<int64_t>() || v.is<float>() || v.is<double>()) return toDouble(v) != 0.0;
    if (auto* s = v.get<std::string>()) {
        std::string lower(trimmed(*s));
        // tolower is undefined for negative values, and a plain char above 127 may be negative,
        // hence the cast to unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw ZRMapError("'" + *s + "' is not a boolean");
    }
    throw ZRMapError(std::string("cannot convert ") + kindName(v) + " to a boolean");
}

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    out += text;
    out += '"';
}

template <class N>
void appendNumber(std::string& out, N n) {
    // With no precision given, to_chars writes the shortest text that reads back to the same value
    // of that type, so 0.1f prints as 0.1 and 5.0f as 5. The longest double takes 24 characters,
    // well within the buffer.
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    if (ec == std::errc()) out.append(buf, end);
}

}  // namespace

// --- ZRIList -------------------------------------------------------------------------------------

ZRMapRef ZRIList::mapAt(size_t i) const {
    // A list of maps answers alone when there is one; in a mixed list, an element that is not a
    // map gives null, just like an index past the end.
    if (maps_) return i < maps_->size() ? (*maps_)[i] : nullptr;
    if (values_ && i < values_->size())
        if (auto* m = (*values_)[i].get<ZRMapRef>()) return *m;
    return nullptr;
}

ZRValue ZRIList::at(size_t i) const {
    if (maps_) return i < maps_->size() ? ZRValue((*maps_)[i]) : ZRValue();
    if (values_ && i < values_->size()) return (*values_)[i];
    return {};
}

// --- Dictionary ----------------------------------------------------------------------------------

const ZRValue* ZRMap::Dictionary::find(std::string_view key) const {
    for (const Entry& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

ZRValue* ZRMap::Dictionary::find(std::string_view key) {
    // Removing const is allowed because this overload runs on a non-const dictionary; the search
    // itself is written once.
    return const_cast<ZRValue*>(static_cast<const Dictionary*>(this)->find(key));
}

void ZRMap::Dictionary::set(std::string_view key, ZRValue&& value) {
    // An existing key keeps its place in the order and only its value changes. A new key may make
    // the vector reallocate, so pointers from find and spans from entries must not be used after a
    // set.
    if (ZRValue* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    entries_.push_back({std::string(key), std::move(value)});
}

bool ZRMap::Dictionary::erase(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return false;
    // Later entries move down one place, which keeps the order but leaves earlier pointers and
    // indexes referring to other entries.
    entries_.erase(it);
    return true;
}

// The view points into the map's dictionary and follows its changes; take this copy before a loop
// that adds or deletes keys.
std::vector<std::string> ZRMap::KeyView::copy() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (const auto& e : dictionary_->entries()) out.push_back(e.key);
    return out;
}

// --- ZRMap ---------------------------------------------------------------------------------------

ZRMap::ZRMap(const Dictionary& entries, eng::Log* log) : log_(log) {
    for (const auto& e : entries.entries()) SetProperty(e.key, e.value);
}

ZRMap ZRMap::Parse(std::string_view text, eng::Log* log) {
    // No error text is asked for, so a failed parse is silent here; ParseObject is the variant
    // that reports the reason.
    std::optional<ZRValue> decoded = ZRJsonDecoder::decode(text, log);
    // The decoded top map is held by nothing else, so its entries can move out of it.
    if (decoded)
        if (auto* m = decoded->get<ZRMapRef>(); m && *m) return std::move(**m);
    return ZRMap(log);
}

std::optional<ZRMap> ZRMap::ParseObject(std::string_view text, std::string& why, eng::Log* log) {
    std::string error;
    std::optional<ZRValue> decoded = ZRJsonDecoder::decode(text, log, &error);
    if (decoded)
        if (auto* m = decoded->get<ZRMapRef>(); m && *m) return std::move(**m);
    // The decoder skipped the mark in its own copy of the view, so it is still here; left in, a
    // file holding nothing but the mark would not count as empty.
    if (text.starts_with(ZRJsonDecoder::ByteOrderMark)) text.remove_prefix(ZRJsonDecoder::ByteOrderMark.size());
    // Blank text also fails to decode, so this test has to come before the JSON one. Text such as
    // "[1]" decodes but holds no map and reaches the last branch.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) why = "it is empty";
    else if (!decoded) why = "it is not JSON (" + error + ")";
    else why = "it is not a JSON object";
    return std::nullopt;
}

std::vector<ZRValue> ZRMap::GetAllValuesN() const {
    std::vector<ZRValue> out;
    out.reserve(m_properties.size());
    for (const auto& e : m_properties.entries()) out.push_back(e.value);
    return out;
}

ZRValue ZRMap::GetProperty(std::string_view key) const {
    const ZRValue* v = m_properties.find(key);
    // An absent key and a stored null look the same to the caller; ContainsProperty tells them
    // apart.
    return v ? *v : ZRValue();
}

// The pointer leads into the dictionary and is good only until the map is next changed.
const ZRValue* ZRMap::present(std::string_view key) const {
    const ZRValue* v = m_properties.find(key);
    return v && !v->isNull() ? v : nullptr;
}

ZRIList ZRMap::GetIList(std::string_view key) const {
    const ZRValue* v = present(key);
    if (!v) return {};
    // The decoder stores a list of maps and a mixed list as different types, so both are tried.
    if (auto* maps = v->get<std::shared_ptr<ZRMapList>>()) return ZRIList(*maps);
    if (auto* values = v->get<std::shared_ptr<ZRList>>()) return ZRIList(*values);
    return {};
}

ZRMapRef ZRMap::Item(std::string_view key) const {
    const ZRValue* v = present(key);
    if (!v) return nullptr;
    if (auto* m = v->get<ZRMapRef>()) return *m;
    // A value of another kind gives null here, whereas GetProperty<ZRMapRef> raises for it.
    return nullptr;
}

int32_t ZRMap::GetIntValueForKey(std::string_view key, int32_t err) const {
    const ZRValue* v = m_properties.find(key);
    return v ? IntValueOf(*v, err) : err;
}

int32_t ZRMap::IntValueOf(const ZRValue& value, int32_t err) const {
    if (const int32_t* i = value.get<int32_t>()) return *i;  // what the decoder makes of most numbers
    if (value.isNull()) return err;
    try {
        // A stored 2.5 gives 2 and the text "7" gives 7, while "abc" or 3000000000.0 raises and
        // ends in the handler below.
        return checkedInt32(toInt64(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    } catch (const ZRMapError& e) {
        if (log_) log_->warning(std::string("Exception while converting to int: ") + e.what());
        return err;
    }
}

int64_t ZRMap::GetLongValueForKey(std::string_view key, int32_t err) const {
    const ZRValue* v = present(key);
    if (!v) return err;
    // The int64 maximum becomes 2^63 as a double, one more than fits. Doubles just below that are
    // 1024 apart, so the subtraction gives the largest one under the limit.
    return toInt64(*v, static_cast<double>(std::numeric_limits<int64_t>::min()),
                   static_cast<double>(std::numeric_limits<int64_t>::max()) - 1024.0);
}

double ZRMap::GetDoubleValueForKey(std::string_view key, double err) const {
    const ZRValue* v = m_properties.find(key);
    return v ? DoubleValueOf(*v, err) : err;
}

double ZRMap::DoubleValueOf(const ZRValue& value, double err) { return value.isNull() ? err : toDouble(value); }

float ZRMap::GetFloatValueForKey(std::string_view key, int32_t err) const {
    const ZRValue* v = present(key);
    if (!v) return static_cast<float>(err);
    if (auto* f = v->get<float>()) return *f;
    throw ZRMapError("the value of '" + std::string(key) + "' is not a float");
}

bool ZRMap::GetBoolValueForKey(std::string_view key, bool err) const {
    const ZRValue* v = m_properties.find(key);
    return v ? BoolValueOf(*v, err) : err;
}

// True when the value's text is "true", "1" or "yes", else the general conversion. Read without
// building that text: a number's text is "1" only when it is one, and a map's or list's never is.
bool ZRMap::BoolValueOf(const ZRValue& value, bool err) {
    if (value.isNull()) return err;
    // These spellings must match exactly: "Yes" falls through to toBool, which raises for it,
    // while " TRUE " is trimmed and lowered there and passes.
    if (auto* s = value.get<std::string>(); s && (*s == "true" || *s == "1" || *s == "yes")) return true;
    return toBool(value);
}

std::string ZRMap::GetStringValueForKey(std::string_view key, std::string err) const {
    const ZRValue* v = present(key);
    if (!v) return err;
    auto* s = v->get<std::string>();
    // A number is not turned into text here; TextOf does that for callers that accept any kind.
    if (!s) throw ZRMapError("the value of '" + std::string(key) + "' is not a string");
    return s->empty() ? err : *s;
}

std::string ZRMap::TextOf(const ZRValue& value) {
    // Strings return before appendValue can put quotes round them: the string abc gives abc here
    // but "abc" inside a printed map.
    if (auto* s = value.get<std::string>()) return *s;
    if (auto* b = value.get<bool>()) return *b ? "true" : "false";
    if (auto* m = value.get<ZRMapRef>()) return *m ? (*m)->ToString() : std::string();
    std::string out;
    if (!value.isNull()) appendValue(out, value);
    return out;
}

// Numbers plain, maps as their own text, lists element by element; everything else quoted.
void ZRMap::appendValue(std::string& out, const ZRValue& value) {
    std::visit(
        [&out](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                          std::is_same_v<T, double>) {
                appendNumber(out, x);
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendQuoted(out, x);
            } else if constexpr (std::is_same_v<T, ZRMapRef>) {
                out += x ? x->ToString() : std::string("\"\"");
            } else if constexpr (std::is_same_v<T, std::shared_ptr<ZRMapList>> || std::is_same_v<T, std::shared_ptr<ZRList>>) {
                out += '[';
                // A null list pointer prints as an empty list.
                for (size_t i = 0; x && i < x->size(); ++i) {
                    if (i) out += ',';
                    ZRValue element((*x)[i]);
                    // Elements other than maps go through TextOf and are then quoted, so the list
                    // [1,2] prints as ["1","2"].
                    if (auto* m = element.get<ZRMapRef>(); m && *m) out += (*m)->ToString();
                    else appendQuoted(out, TextOf(element));
                }
                out += ']';
            } else {
                // Booleans and null arrive here and TextOf settles both itself, giving "true" or
                // an empty pair of quotes. A kind added to ZRValue needs its own branch here or in
                // TextOf, or the two would call each other without end.
                appendQuoted(out, TextOf(ZRValue(x)));
            }
        },
        value.v);
}

// Nested maps are printed by recursion, so a map must not be reachable from itself.
std::string ZRMap::ToString() const {
    std::string out = "{";
    for (const auto& e : m_properties.entries()) {
        // The opening brace alone makes the size 1, so a larger size means an entry was already
        // written and a comma is due.
        if (out.size() > 1) out += ',';
        out += '"';
        out += e.key;
        out += "\":";
        appendValue(out, e.value);
    }
    out += '}';
    return out;
}

}  // namespace yb
