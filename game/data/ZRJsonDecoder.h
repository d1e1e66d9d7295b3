#pragma once
// ZRJsonDecoder: turns a JSON text into property-map values. A number is read as a 32-bit float
// and kept as a float when its text has a ".", otherwise as a 32-bit integer (the float
// truncated): "5" is an integer, "5.0" a float, "5e2" the integer 500. Objects become maps
// with their keys in text order; a key holding an empty list is left out; a list held by a key
// whose first element is an object becomes a list of maps (its other elements null), while a
// list inside a list keeps its elements as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/ZRMap.h"

namespace yb {

class ZRJsonDecoder {
public:
    // Editors that save UTF-8 may put this first; the text is the same without it.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // The decoded value, or nothing when the text is not JSON (`error` then says why, when
    // given). A leading UTF-8 byte-order mark is skipped. Every map built gets `log`.
    static std::optional<ZRValue> decode(std::string_view text, eng::Log* log = nullptr, std::string* error = nullptr);
    // The value a number's text stands for, by the rule above.
    static ZRValue number(std::string_view text);
    // The same, given also the double nearest to the text (as a JSON reader reads it).
    static ZRValue number(std::string_view text, double nearest);
    // The integer a number written as digits alone stands for: `value` is what the digits say.
    static int32_t integer(int64_t value);
};

}  // namespace yb
