/*
 * Checks the text at fixed positions, then the ranges of its numbers, and builds a DateTime only
 * when both pass; otherwise the result is empty.
 */
#include "engine/services/LocalTimeText.h"

#include <charconv>

namespace eng {

namespace {

constexpr int MaxYear = 9999;

// Reads exactly `digits` digits at `pos` of `text`.
bool field(std::string_view text, size_t pos, size_t digits, int& out) {
    // Tested first, so a caller may ask for a field beyond the end of a short text.
    if (pos + digits > text.size()) return false;
    for (size_t i = pos; i < pos + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    return true;
}

int daysIn(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2024 and 2000 are leap years and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

}  // namespace

std::optional<DateTime> parseLocalDateTime(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test stands before the first direct index, because field vouches only for the
    // characters it reads.
    if (!field(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !field(text, 5, 2, mo) || text[7] != '-' ||
        !field(text, 8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || !field(text, 11, 2, h) || text.size() < 16 || text[13] != ':' ||
            !field(text, 14, 2, mi))
            return std::nullopt;
        // After the minutes the text ends or has exactly 19 characters, so "2025-03-01T09:30Z" is
        // refused.
        if (text.size() > 16 && (text.size() != 19 || text[16] != ':' || !field(text, 17, 2, s))) return std::nullopt;
    }
    // The month is checked before daysIn, which uses it as an array index.
    if (y < 1 || y > MaxYear || mo < 1 || mo > 12 || d < 1 || d > daysIn(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

}  // namespace eng
