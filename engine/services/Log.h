#pragma once
// Log with levels. Lines go to standard error when echo is on and are kept when capture is on
// (tests read the captured lines where a line is the only observable effect).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    void debug(std::string_view text) { write(LogLevel::Debug, text); }
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    void setEcho(bool on, LogLevel minLevel = LogLevel::Info) { echo_ = on; echoMin_ = minLevel; }
    void setCapture(bool on) { capture_ = on; }
    // Whether a line of this level goes anywhere: callers skip building lines nobody keeps.
    bool wants(LogLevel level) const { return capture_ || (echo_ && level >= echoMin_); }
    const std::vector<Entry>& captured() const { return captured_; }
    // True when some captured line contains `fragment`.
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { captured_.clear(); }

private:
    bool echo_ = false;
    bool capture_ = false;
    LogLevel echoMin_ = LogLevel::Info;
    std::vector<Entry> captured_;
};

}  // namespace eng
