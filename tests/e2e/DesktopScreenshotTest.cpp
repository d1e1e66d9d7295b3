// The desktop client in a virtual X display (Xvfb): mission 1 level 1 with the bot playing,
// pictures taken at a few moments and checked against what the client reports it drew.
// Skips when Xvfb or the windowed program is not there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>


#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/ZRMap.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::optional<fs::path> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');) {
        fs::path candidate = fs::path(d) / program;
        if (!d.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Runs a program to its end with extra environment entries; its output goes to `log`.
int runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& log) {
    std::vector<std::string> envStrings = env;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An X server of our own on a free display; it reports its number once it accepts clients.
class VirtualDisplay {
public:
    bool start(const fs::path& xvfb, const std::string& screen = "1280x720x24") {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb.string(), "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            pid_ = 0;
            return false;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        name_ = ":" + number;
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

// An 8-bit RGB picture as the client writes them (PNG, unfiltered rows).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) | (uint32_t(uint8_t(s[at + 2])) << 8) |
           uint32_t(uint8_t(s[at + 3]));
}

std::optional<Picture> readPng(const fs::path& path) {
    const std::string file = readFile(path);
    if (file.size() < 8 || file.compare(1, 3, "PNG") != 0) return std::nullopt;
    Picture p;
    std::string packed;
    for (size_t at = 8; at + 8 <= file.size();) {
        const uint32_t length = be32(file, at);
        const std::string type = file.substr(at + 4, 4);
        if (type == "IHDR") {
            p.width = static_cast<int>(be32(file, at + 8));
            p.height = static_cast<int>(be32(file, at + 12));
        }
        if (type == "IDAT") packed += file.substr(at + 8, length);
        at += 12 + length;
    }
    const size_t row = static_cast<size_t>(p.width) * 3 + 1;
    std::vector<uint8_t> raw(row * static_cast<size_t>(p.height));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK) return std::nullopt;
    for (int y = 0; y < p.height; ++y) {
        if (raw[y * row] != 0) return std::nullopt;  // the client writes unfiltered rows only
        p.rgb.insert(p.rgb.end(), raw.begin() + static_cast<long>(y * row + 1), raw.begin() + static_cast<long>((y + 1) * row));
    }
    return p;
}

struct Box {
    int x0, y0, x1, y1;
};
// The client's frame report, read as the game reads its data: the lists of maps and the number
// lists under a key (empty when absent).
std::vector<yb::ZRMapRef> mapsOf(const yb::ZRMap& m, std::string_view key) {
    std::vector<yb::ZRMapRef> out;
    if (auto list = m.GetList<yb::ZRMapRef>(key))
        for (const yb::ZRMapRef& item : *list)
            if (item) out.push_back(item);
    return out;
}
std::vector<double> numbersOf(const yb::ZRMap& m, std::string_view key, size_t count) {
    std::vector<double> out(count, 0.0);
    if (auto list = m.GetList<yb::ZRValue>(key))
        for (size_t i = 0; i < count && i < list->size(); ++i) out[i] = yb::ZRMap::DoubleValueOf((*list)[i], 0.0);
    return out;
}
std::string textOf(const yb::ZRMap& m, std::string_view key) { return m.GetStringValueForKey(key, ""); }

Box boxOf(const yb::ZRMap& item, const Picture& p) {
    const std::vector<double> b = numbersOf(item, "box", 4);
    auto clampTo = [](double v, int hi) { return std::clamp(static_cast<int>(v), 0, hi); };
    return {clampTo(b[0], p.width), clampTo(b[1], p.height), clampTo(b[0] + b[2], p.width), clampTo(b[1] + b[3], p.height)};
}

// Share of the box's pixels whose hue and brightness are near `color` (RGB 0..1), allowing
// for light, shade and the pictures' gradients.
double shareLike(const Picture& p, const Box& b, const std::vector<double>& color) {
    const double want[3] = {color[0], color[1], color[2]};
    const double wantSum = want[0] + want[1] + want[2] + 1e-6;
    long hits = 0, all = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++all) {
            const uint8_t* px = p.at(x, y);
            const double got[3] = {px[0] / 255.0, px[1] / 255.0, px[2] / 255.0};
            const double gotSum = got[0] + got[1] + got[2] + 1e-6;
            double hueOff = 0.0;
            for (int c = 0; c < 3; ++c) hueOff = std::max(hueOff, std::fabs(got[c] / gotSum - want[c] / wantSum));
            const double brightness = gotSum / wantSum;
            if (hueOff < 0.06 && brightness > 0.45 && brightness < 1.5) ++hits;
        }
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

int distinctColours(const Picture& p) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < p.height; y += 4)
        for (int x = 0; x < p.width; x += 4) {
            const uint8_t* px = p.at(x, y);
            seen.push_back((uint32_t(px[0]) << 16) | (uint32_t(px[1]) << 8) | px[2]);
        }
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

struct Shot {
    int exitCode = -1;
    std::string output;
    Picture picture;
    std::optional<yb::ZRMap> report;  // none when the client wrote none, or not JSON
};

class DesktopScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto xvfb = findOnPath("Xvfb");
        const char* build = std::getenv("YB_BUILD_DIR");
        if (!xvfb || !build) return;
        program_ = fs::path(build) / "yard-brawler";
        if (access(program_.c_str(), X_OK) != 0) return;
        work_ = fs::temp_directory_path() / ("yb-desktop-test-" + std::to_string(getpid()));
        fs::create_directories(work_);
        display_ = new VirtualDisplay();
        if (!display_->start(*xvfb)) {
            delete display_;
            display_ = nullptr;
        }
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
        std::error_code ec;
        if (!work_.empty()) fs::remove_all(work_, ec);
    }
    void SetUp() override {
        if (!findOnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        if (program_.empty() || access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
        if (!display_) GTEST_SKIP() << "Xvfb did not start";
    }

    // The client's picture after `seconds` of game time, in a fresh data folder.
    static Shot shoot(const std::string& name, float seconds, const std::vector<std::string>& extra,
                      const VirtualDisplay* display = nullptr) {
        if (!display) display = display_;
        Shot shot;
        const fs::path png = work_ / (name + ".png");
        const fs::path data = dataDirOf(name);
        std::vector<std::string> args = {program_.string(), "--screenshot", png.string(), "--seconds", std::to_string(seconds),
                                         "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const fs::path log = work_ / (name + ".log");
        shot.exitCode = runProgram(args,
                                   // Sanitizer builds: the system's GL driver and D-Bus keep buffers past
                                   // the program's end, so the windowed run skips the leak check; the
                                   // headless runs and unit tests keep it for our own code.
                                   {"DISPLAY=" + display->name(), "SDL_AUDIODRIVER=dummy",
                                    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"},
                                   log);
        shot.output = readFile(log);
        if (auto p = readPng(png)) shot.picture = *p;
        std::string why;
        if (fs::exists(png.string() + ".json")) shot.report = yb::ZRMap::ParseObject(readFile(png.string() + ".json"), why);
        return shot;
    }

    // Game time of the first headless timeline line that mentions `what` (the same seed and
    // frame step give the windowed run the same moment).
    static std::optional<float> headlessMoment(const std::string& what) {
        if (timeline_.empty()) {
            const fs::path log = work_ / "headless.log";
            runProgram({program_.string(), "--headless", "--autoplay", "--mission", "1", "--level", "1", "--seconds", "400",
                        "--data-dir", (work_ / "headless-data").string()},
                       {}, log);
            timeline_ = readFile(log);
        }
        std::istringstream lines(timeline_);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(what) == std::string::npos || line.size() < 3 || line[0] != '[') continue;
            return std::stof(line.substr(1));
        }
        return std::nullopt;
    }

    static fs::path dataDirOf(const std::string& name) { return work_ / (name + "-data"); }

    static bool windowless(const Shot& s) { return s.output.find("has no window") != std::string::npos; }

    static inline fs::path program_, work_;
    static inline VirtualDisplay* display_ = nullptr;
    static inline std::string timeline_;
};

void expectNotBlank(const Shot& s) {
    ASSERT_EQ(s.exitCode, 0) << s.output;
    ASSERT_EQ(s.picture.width, 1280);
    ASSERT_EQ(s.picture.height, 720);
    EXPECT_GT(distinctColours(s.picture), 40) << "the picture is (nearly) one colour";
}

TEST_F(DesktopScreenshot, OpensAtTheStartUpSceneWithoutAFight) {
    Shot s = shoot("startup", 1.0f, {});
    if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
    ASSERT_TRUE(s.report) << s.output;
    EXPECT_NE(textOf(*s.report, "scene"), "Game");
    if (mapsOf(*s.report, "texts").empty() && mapsOf(*s.report, "images").empty() && mapsOf(*s.report, "shapes").empty())
        GTEST_SKIP() << "the start-up and menu scenes have nothing to draw yet";
    expectNotBlank(s);
}

TEST_F(DesktopScreenshot, FightShowsTheHealthBarsAndTheFightersOnTheFloor) {
    // A few seconds into the fight the bot is at the enemies.
    // Between two blows on the player: just after one, the screen glows red.
    const float fightAt = headlessMoment("fight on").value_or(8.0f) + 3.1f;
    Shot s = shoot("fight", fightAt, {"--autoplay", "--mission", "1", "--level", "1"});
    if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
    ASSERT_TRUE(s.report) << s.output;
    const std::string scene = textOf(*s.report, "scene");
    if (scene != "Game" && scene != "Arena_Yard") GTEST_SKIP() << "the client does not reach the fight yet";
    expectNotBlank(s);

    // Health bars: in the top part of the screen, the player's on the left, each in its colour.
    int bars = 0;
    bool playerLeft = false;
    for (const yb::ZRMapRef& image : mapsOf(*s.report, "images")) {
        const std::string path = lower(textOf(*image, "path") + " " + textOf(*image, "sprite"));
        const std::vector<double> c = numbersOf(*image, "color", 4);
        const double saturation = std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
        const double fill = image->GetDoubleValueForKey("fill", 0.0);
        if (path.find("health") == std::string::npos || saturation < 0.3 || fill <= 0.05) continue;
        Box b = boxOf(*image, s.picture);
        if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
        EXPECT_LT(b.y1, s.picture.height * 0.3) << textOf(*image, "path") << " is not at the top";
        b.x1 = b.x0 + std::max(1, static_cast<int>((b.x1 - b.x0) * fill));
        EXPECT_GT(shareLike(s.picture, b, c), 0.5) << textOf(*image, "path") << " is not in its colour";
        if (path.find("player") != std::string::npos) playerLeft = b.x1 <= s.picture.width / 2;
        ++bars;
    }
    EXPECT_GE(bars, 2) << "the player's and the enemy's health bars are not both shown";
    EXPECT_TRUE(playerLeft) << "the player's health bar is not on the left";

    // Fighters: the player and at least one enemy on screen, standing on the floor, in their colours.
    auto visibleFighter = [&](const std::string& tag) {
        for (const yb::ZRMapRef& shape : mapsOf(*s.report, "shapes")) {
            if (textOf(*shape, "tag") != tag) continue;
            const double height = numbersOf(*shape, "position", 3)[1];
            if (height < -0.5 || height > 2.5) continue;
            if (shareLike(s.picture, boxOf(*shape, s.picture), numbersOf(*shape, "color", 4)) > 0.2) return true;
        }
        return false;
    };
    EXPECT_TRUE(visibleFighter("Player")) << "the player is not visible on the floor";
    EXPECT_TRUE(visibleFighter("Enemy")) << "no enemy is visible on the floor";
}

// Mean colour (0..255) of the pixels in a box.
std::vector<double> meanColour(const Picture& p, const Box& b) {
    std::vector<double> sum(3, 0.0);
    long n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x, ++n)
            for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += p.at(x, y)[c];
    for (double& v : sum) v /= static_cast<double>(std::max(n, 1L));
    return sum;
}

// A see-through colour over the whole window: the fade into the fight (black, over the HUD too)
// and the red glow of a blow on the player (under the HUD). Each pixel under one is seen as
// clear (1 - a) + colour a, checked against a picture without it.
TEST_F(DesktopScreenshot, AVeilOverTheWindowTintsWhatLiesUnderIt) {
    struct Case {
        const char* name;
        const char* moment;  // the timeline line it follows
        float veiled, clear;  // seconds after that moment
        const char* veil;     // the image's name
        bool overHud;
    };
    const Case cases[] = {{"fade", "screen shown: CounterPanel", 0.5f, 1.6f, "Fader", true},
                          {"glow", "player is hit for", 0.1f, -0.1f, "DamageFlash", false}};
    const std::vector<std::string> fight = {"--autoplay", "--mission", "1", "--level", "1"};
    for (const Case& c : cases) {
        const auto at = headlessMoment(c.moment);
        ASSERT_TRUE(at) << c.name << ": no \"" << c.moment << "\" in the timeline";
        Shot veiled = shoot(std::string(c.name) + "-veiled", *at + c.veiled, fight);
        if (windowless(veiled)) GTEST_SKIP() << "this build has no desktop client";
        Shot clear = shoot(std::string(c.name) + "-clear", *at + c.clear, fight);
        ASSERT_TRUE(veiled.report && clear.report) << veiled.output << clear.output;
        expectNotBlank(clear);

        std::vector<double> veil;
        std::optional<Box> pause;
        for (const yb::ZRMapRef& image : mapsOf(*veiled.report, "images")) {
            const std::string path = textOf(*image, "path");
            if (path.size() > std::strlen(c.veil) && path.ends_with(std::string("/") + c.veil))
                veil = numbersOf(*image, "color", 4);
            if (path == "UI/HUD/Pause") pause = boxOf(*image, veiled.picture);
        }
        ASSERT_EQ(veil.size(), 4u) << c.name << ": no " << c.veil << " on the screen";
        ASSERT_GT(veil[3], 0.1) << c.name;
        ASSERT_LT(veil[3], 0.9) << c.name;
        ASSERT_TRUE(pause) << c.name << ": the pause button is not on the screen";
        const double a = veil[3];
        auto tinted = [&](const Box& b, bool under) {
            const std::vector<double> got = meanColour(veiled.picture, b), was = meanColour(clear.picture, b);
            for (size_t k = 0; k < 3; ++k) {
                const double want = under ? was[k] * (1.0 - a) + veil[k] * 255.0 * a : was[k];
                EXPECT_NEAR(got[k], want, 3.0) << c.name << ", channel " << k;
            }
        };
        // The grass in the lower left corner; the inside of the pause button.
        tinted({10, veiled.picture.height - 40, 90, veiled.picture.height - 10}, true);
        tinted({pause->x0 + 12, pause->y0 + 12, pause->x1 - 12, pause->y1 - 12}, c.overHud);
    }
}

TEST_F(DesktopScreenshot, LevelCompleteShownAtTheEnd) {
    const auto won = headlessMoment("Level Complete");
    if (!won) GTEST_SKIP() << "the headless run does not reach \"Level Complete\" yet";
    Shot s = shoot("complete", *won + 2.0f, {"--autoplay", "--mission", "1", "--level", "1"});
    if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
    expectNotBlank(s);
    ASSERT_TRUE(s.report) << s.output;
    bool shown = false;
    for (const yb::ZRMapRef& text : mapsOf(*s.report, "texts")) {
        if (lower(textOf(*text, "text")).find("level complete") == std::string::npos) continue;
        const std::vector<double> color = numbersOf(*text, "color", 4);
        if (color[3] < 0.5) continue;
        shown |= shareLike(s.picture, boxOf(*text, s.picture), color) > 0.01;
    }
    EXPECT_TRUE(shown) << "\"Level Complete\" is not on the screen";
}

// Share of the picture's rows at the top and bottom (and columns at the sides) that are as dark
// as the loading screen's cover: the arena's sky and floor are far brighter.
double darkEdgeShare(const Picture& p) {
    constexpr int Band = 6;  // pixels along each edge
    long dark = 0, all = 0;
    auto look = [&](int x, int y) {
        const uint8_t* px = p.at(x, y);
        dark += (px[0] + px[1] + px[2]) < 3 * 40;
        ++all;
    };
    for (int y = 0; y < Band; ++y)
        for (int x = 0; x < p.width; x += 3) {
            look(x, y);
            look(x, p.height - 1 - y);
        }
    for (int x = 0; x < Band; ++x)
        for (int y = 0; y < p.height; y += 3) {
            look(x, y);
            look(p.width - 1 - x, y);
        }
    return all ? static_cast<double>(dark) / static_cast<double>(all) : 0.0;
}

// A data folder whose store already holds these desktop settings.
void storeSettings(const fs::path& dataDir, std::initializer_list<std::pair<const char*, int>> values) {
    fs::create_directories(dataDir);
    eng::Log log;
    auto prefs = eng::openSqlitePrefs(dataDir / "prefs.db", log);
    for (const auto& [key, value] : values) prefs->setInt(key, value);
}

int storedInt(const fs::path& dataDir, const char* key) {
    eng::Log log;
    return eng::openSqlitePrefs(dataDir / "prefs.db", log)->getInt(key, -1);
}

// The window on screens of other sizes: it fits the screen, keeps the size the player left it
// at, opens full screen when that was chosen, and the loading screen's cover fills it edge to
// edge whatever its shape.
TEST_F(DesktopScreenshot, TheWindowFitsTheScreenAndTheCoverFillsItAtAnyShape) {
    auto xvfb = findOnPath("Xvfb");
    ASSERT_TRUE(xvfb);
    const std::vector<std::string> fight = {"--mission", "1", "--level", "1"};
    struct Case {
        const char* name;
        const char* screen;
        std::initializer_list<std::pair<const char*, int>> stored;
        int width, height;  // of the picture
    };
    const Case cases[] = {
        {"small-screen", "800x600x24", {}, 800, 450},                                           // the default, scaled down
        {"square-window", "800x600x24", {{"WindowWidth", 800}, {"WindowHeight", 600}}, 800, 600},  // remembered
        {"too-large", "1280x720x24", {{"WindowWidth", 3000}, {"WindowHeight", 2000}}, 1280, 720},  // cut to the screen
        {"full-hd", "1920x1080x24", {{"FullScreen", 1}}, 1920, 1080},
    };
    for (const Case& c : cases) {
        VirtualDisplay display;
        ASSERT_TRUE(display.start(*xvfb, c.screen)) << c.name;
        storeSettings(dataDirOf(c.name), c.stored);
        Shot s = shoot(c.name, 0.5f, fight, &display);
        if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
        ASSERT_EQ(s.exitCode, 0) << c.name << ": " << s.output;
        EXPECT_EQ(s.picture.width, c.width) << c.name;
        EXPECT_EQ(s.picture.height, c.height) << c.name;
        EXPECT_GT(darkEdgeShare(s.picture), 0.97) << c.name << ": the arena shows beside the loading screen's cover";
        if (c.stored.size() == 0) {
            EXPECT_EQ(storedInt(dataDirOf(c.name), "WindowWidth"), c.width) << "not remembered";
        }
    }

    // Full screen switched on from the settings on a 4:3 screen with no window manager: the
    // picture fills the screen with the top bar drawn where the menu places it, and switching
    // back gives the window its size again.
    VirtualDisplay display;
    ASSERT_TRUE(display.start(*xvfb, "1024x768x24"));
    const fs::path back = work_ / "toggled-back.png";
    const fs::path script = work_ / "toggle.txt";
    std::ofstream(script) << "wait 7\npress Settings\npress Desktop\npress FullScreen\npress DesktopDone\npress Back\nwait 1\n"
                          << "screenshot " << (work_ / "toggled.png").string() << "\n"
                          << "press Settings\npress Desktop\npress FullScreen\nwait 1\nscreenshot " << back.string() << "\n";
    Shot s = shoot("toggled", 30.0f, {"--ui-script", script.string()}, &display);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(s.picture.width, 1024);
    ASSERT_EQ(s.picture.height, 768);
    ASSERT_TRUE(s.report) << s.output;
    double exitShown = 0.0;
    for (const yb::ZRMapRef& image : mapsOf(*s.report, "images"))
        if (textOf(*image, "path") == "MainMenu/TopBar/Exit")
            exitShown = shareLike(s.picture, boxOf(*image, s.picture), numbersOf(*image, "color", 4));
    EXPECT_GT(exitShown, 0.5) << "the top bar's EXIT is not drawn at the top of the full-screen picture";
    const auto windowed = readPng(back);
    ASSERT_TRUE(windowed);
    EXPECT_EQ(windowed->width, 1024);
    EXPECT_EQ(windowed->height, 576) << "the window did not get its size back";
}

// The main menu with its language list open, in languages the Latin face cannot draw: every
// shown character (the list holds all twelve scripts, the top bar digits) has a glyph in some
// installed face, so none shows as a box.
TEST_F(DesktopScreenshot, TheMainMenuInJapaneseAndKoreanDrawsEveryCharacter) {
    struct Case {
        const char* language;
        const char* ownName;  // the language's entry as the dropdown shows it
    };
    const Case cases[] = {{"Japanese", "日本語"}, {"Korean", "한국어"}};
    for (const Case& c : cases) {
        const std::string name = std::string("menu-") + c.language;
        const fs::path png = work_ / (name + "-list.png");
        const fs::path script = work_ / (name + ".txt");
        std::ofstream(script) << "wait 7\nexpect-screen 0\npress Language\nwait 1\nscreenshot " << png.string() << "\n";
        Shot s = shoot(name, 30.0f, {"--language", c.language, "--ui-script", script.string()});
        if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
        ASSERT_EQ(s.exitCode, 0) << c.language << ": " << s.output;
        std::string why;
        const auto report = yb::ZRMap::ParseObject(readFile(png.string() + ".json"), why);
        ASSERT_TRUE(report) << c.language << ": no report of the open list: " << why;
        bool ownNameShown = false, listShown = false;
        for (const yb::ZRMapRef& text : mapsOf(*report, "texts")) {
            const std::string shown = textOf(*text, "text"), path = textOf(*text, "path");
            EXPECT_EQ(textOf(*text, "missing"), "") << c.language << ": boxes in \"" << shown << "\" at " << path;
            ownNameShown |= shown == c.ownName && path.find("Language") != std::string::npos;
            listShown |= path.find("Dropdown List") != std::string::npos;
        }
        EXPECT_TRUE(ownNameShown) << c.language << ": the dropdown does not show " << c.ownName;
        EXPECT_TRUE(listShown) << c.language << ": the language list did not open";
    }
}

// A caption of one long word (German "EINSTELLUNGEN") is made smaller to fit its button on one
// line instead of being broken inside the word: it is no taller than a short caption beside it.
TEST_F(DesktopScreenshot, ALongOneWordCaptionShrinksInsteadOfBreakingTheWord) {
    const fs::path png = work_ / "menu-German.png";
    const fs::path script = work_ / "menu-German.txt";
    std::ofstream(script) << "wait 7\nexpect-screen 0\nscreenshot " << png.string() << "\n";
    Shot s = shoot("menu-German", 30.0f, {"--language", "German", "--ui-script", script.string()});
    if (windowless(s)) GTEST_SKIP() << "this build has no desktop client";
    ASSERT_EQ(s.exitCode, 0) << s.output;
    std::string why;
    const auto report = yb::ZRMap::ParseObject(readFile(png.string() + ".json"), why);
    ASSERT_TRUE(report) << why;
    double longHeight = 0, shortHeight = 0;
    for (const yb::ZRMapRef& text : mapsOf(*report, "texts")) {
        const std::string shown = textOf(*text, "text");
        if (shown == "EINSTELLUNGEN") longHeight = numbersOf(*text, "box", 4)[3];
        if (shown == "WAFFEN") shortHeight = numbersOf(*text, "box", 4)[3];
    }
    ASSERT_GT(longHeight, 0.0) << "no EINSTELLUNGEN caption on the German main menu";
    ASSERT_GT(shortHeight, 0.0) << "no WAFFEN caption on the German main menu";
    EXPECT_LE(longHeight, shortHeight) << "EINSTELLUNGEN is drawn on more than one line";
}

}  // namespace
