/*
 * Turns the command line into one Options value. The arguments are walked once from left to right,
 * and an option with a value takes the next argument through a small helper that moves the loop
 * index on. A value is checked where it is read; the rule that ties mission and level together
 * waits until the loop is over. The first problem ends the parse with nullopt, so a caller never
 * gets a half-filled Options. The usage text is written by hand beside the parser, so a new option
 * or a changed limit has to be entered in both.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/services/LocalTimeText.h"
#include "game/ui/Languages.h"

namespace app {

namespace {

constexpr float kMaxSeconds = 86400.0f;  // a day of game time: far past any fight or look at a screen
constexpr double kLongestDownloadSeconds = 600.0;

// The whole text has to be the number: "12x" stops at the x and is refused, and so are an empty
// text, a leading blank or a plus sign. `out` may already hold the 12 when false comes back, so
// callers drop it on failure.
template <class T>
bool number(std::string_view text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

// The adjacent literals join into one constant string that lives as long as the program; callers
// neither copy nor free it.
const char* usageText() {
    return "usage: yard-brawler [options]\n"
           "  (no options)          open the game window at the start-up scene\n"
           "  --headless            run without window or sound; print the timeline\n"
           "  --autoplay            let the bot play (keys and stick only, like a person)\n"
           "  --mission M --level L go straight into that fight (M 1-3, L 1-22)\n"
           "  --sweep               (headless) play all 66 levels, one fresh game each, and\n"
           "                        print one table; fails if a fighter freezes in a state\n"
           "  --seed N              seed of the random generator (default 1)\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --data-dir DIR        folder for saved progress and downloads\n"
           "  --report FILE         write a JSON summary of the run\n"
           "  --missions-url URL    address of the hosted missions file\n"
           "  --download-timeout S  give up a start-up download after S seconds (wall clock)\n"
           "  --screenshot FILE     (window) save a PNG after --seconds and exit\n"
           "  --now DATE-TIME       start the clock at this local time (ISO 8601,\n"
           "                        e.g. 2025-03-01T09:30); the daily rewards count from it\n"
           "  --ui-script FILE      drive the menus from FILE, one command a line; exit 3 when a line fails\n"
           "  --ads SPEC            how the ad networks answer: ready, none, skip, fail or twice for all,\n"
           "                        or NETWORK=MODE,... with admob, videonet, chartboost\n"
           "  --language NAME       show the game in NAME (English, Chinese, French, Russian, German,\n"
           "                        Korean, Indonesian, Japanese, Dutch, Italian, Turkish, Spanish)\n"
           "  --help                this text\n";
}

// An option given twice keeps its last value, since each one simply overwrites its field.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Captures `i` by reference: taking the value also steps the loop past it. Whatever stands
        // next is taken, even if it starts with dashes.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = "missing value after " + std::string(a);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // Help only sets a flag and the walk goes on, so a bad option after --help still fails the
        // parse.
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--sweep") o.sweep = o.headless = true;  // a sweep never opens a window
        else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The seed is unsigned, and from_chars takes a minus sign only for signed types, so
            // "-1" is refused and does not wrap round.
            if (!number(v, o.seed)) { error = "bad --seed"; return std::nullopt; }
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v)) return std::nullopt;
            // from_chars also reads "inf" and "nan". NaN is neither below 0 nor above the maximum,
            // so without isfinite it would pass both range tests.
            if (!number(v, s) || !std::isfinite(s) || s < 0 || s > kMaxSeconds) {
                // The cast makes the message say 86400; to_string of the float would print
                // 86400.000000.
                error = "bad --seconds: give a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--mission" || a == "--level") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Only the lower bound is tested here; the upper ones differ for the two options and
            // are tested after the loop.
            if (!number(v, n) || n < 1) { error = "bad " + std::string(a); return std::nullopt; }
            (a == "--mission" ? o.mission : o.level) = n;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) { error = "--data-dir needs a folder; an empty name names none"; return std::nullopt; }
            o.dataDir = std::string(v);
        } else if (a == "--report") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) { error = "--report needs a file name"; return std::nullopt; }
            o.report = std::string(v);
        } else if (a == "--missions-url") {
            if (!value(v)) return std::nullopt;
            o.missionsUrl = std::string(v);
        } else if (a == "--now") {
            if (!value(v)) return std::nullopt;
            o.now = eng::parseLocalDateTime(v);
            if (!o.now) { error = "bad --now (use a local time such as 2025-03-01T09:30)"; return std::nullopt; }
        } else if (a == "--ui-script") {
            if (!value(v)) return std::nullopt;
            o.uiScript = std::string(v);
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            // The parser of the ad specification gets `error` itself, so no message is set here
            // when it returns nothing.
            o.ads = eng::parseAdScripts(v, error);
            if (!o.ads) return std::nullopt;
        } else if (a == "--language") {
            if (!value(v)) return std::nullopt;
            // A negative index means the name is not in the list, so a stored language is one that
            // Languages knows.
            if (yb::Languages::indexOf(v) < 0) { error = "unknown --language " + std::string(v); return std::nullopt; }
            o.language = std::string(v);
        } else if (a == "--download-timeout") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // Written as "not inside the range" so that NaN, which fails every comparison, is
            // refused too. 0 is refused, 600 is accepted.
            if (!number(v, s) || !(s > 0.0 && s <= kLongestDownloadSeconds)) { error = "bad --download-timeout"; return std::nullopt; }
            o.downloadTimeout = s;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) { error = "--screenshot needs a file name"; return std::nullopt; }
            o.screenshot = std::string(v);
        } else {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
    }
    // Tested after the loop so that the two options may come in either order.
    if (o.mission.has_value() != o.level.has_value()) {
        error = "--mission and --level go together";
        return std::nullopt;
    }
    // Looking at `mission` alone is enough: the test above made sure that `level` holds a value
    // whenever `mission` does. Level 23 gets through the loop and is stopped here.
    if (o.mission && (*o.mission > 3 || *o.level > 22)) {
        error = "missions are 1-3 and levels 1-22";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
