/*
 * Sends each line to standard error, to the captured list, to both or to neither, and searches
 * what was captured.
 */
#include "engine/services/Log.h"

#include <cstdio>

namespace eng {

void Log::write(LogLevel level, std::string_view text) {
    if (echo_ && level >= echoMin_) {
        static constexpr const char* kTags[] = {"debug", "info", "warning", "error"};
        // The length is passed because a string_view need not end in a zero.
        std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }
    if (capture_) captured_.push_back({level, std::string(text)});
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a fragment found twice in one line adds one.
size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& e : captured_)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
