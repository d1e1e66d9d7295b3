// The command line: what it refuses and why, and a report that cannot be written failing the
// run instead of ending it quietly without one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Options.h"

namespace fs = std::filesystem;

namespace {

// Builds an argv as main would get it. The name goes in first because inserting can move the
// strings, which would leave pointers taken earlier dangling. The strings live in the by-value
// parameter, so the pointers hold until parseOptions returns.
std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "yard-brawler");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// Each row pairs arguments with a fragment of the expected message, so the rest of the wording may
// change freely. The rows cover non-finite, huge, negative and suffixed numbers, empty and absent
// values, and options that need each other.
TEST(CommandLine, RefusesWhatCannotBeMeant) {
    struct Refused {
        std::vector<std::string> args;
        const char* error;
    };
    for (const Refused& c : std::vector<Refused>{
             {{"--seconds", "nan"}, "bad --seconds"},
             {{"--seconds", "inf"}, "bad --seconds"},
             {{"--seconds", "-inf"}, "bad --seconds"},
             {{"--seconds", "1e30"}, "bad --seconds"},
             {{"--seconds", "-1"}, "bad --seconds"},
             {{"--seconds", "5s"}, "bad --seconds"},
             {{"--data-dir", ""}, "--data-dir needs a folder"},
             {{"--report", ""}, "--report needs a file name"},
             {{"--seed"}, "missing value after --seed"},
             {{"--mission", "1"}, "go together"},
             {{"--mission", "4", "--level", "1"}, "missions are 1-3"},
             {{"--level", "99999999999", "--mission", "1"}, "bad --level"},
         }) {
        std::string error;
        // The failure text prints the second argument only if there is one, as the lone --seed row
        // has none.
        EXPECT_FALSE(parse(c.args, error)) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Accepts values at the edges: zero seconds is valid and not treated as absent, and a full day of
// 86400 seconds still passes. Both are exact in a float, so comparing with EXPECT_EQ is sound.
TEST(CommandLine, TakesTheSensibleValues) {
    std::string error;
    auto o = parse({"--seconds", "0", "--data-dir", "d", "--mission", "3", "--level", "22", "--seed", "7"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seconds, 0.0f);
    EXPECT_EQ(*o->dataDir, "d");
    EXPECT_EQ(o->seed, 7u);
    o = parse({"--seconds", "86400"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seconds, 86400.0f);
}

TEST(CommandLine, AReportThatCannotBeWrittenFailsTheRunWithOneLine) {
    const char* build = std::getenv("YB_BUILD_DIR");
    const fs::path program = build ? fs::path(build) / "yard-brawler" : fs::path();
    // With YB_BUILD_DIR unset the path is empty and the test is skipped, just as when the program
    // is not executable.
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
    const fs::path dir = fs::temp_directory_path() / ("yb-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir / "a-folder");
    // Two ways for opening to fail: a parent folder that does not exist, and a path that is itself
    // a folder.
    for (const fs::path& report : {dir / "missing" / "report.json", dir / "a-folder"}) {
        const std::string cmd = program.string() + " --headless --seconds 0 --data-dir '" + dir.string() +
                                "' --report '" + report.string() + "' 2>&1";
        // The command sends stderr into stdout, because popen reads only the latter and the
        // message has to be found in either.
        FILE* p = ::popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = ::pclose(p);
        // Requires a normal exit with a non-zero code, so a crash by signal does not count as a
        // proper refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << out;
        EXPECT_NE(out.find("yard-brawler: cannot write --report " + report.string() + ": "), std::string::npos) << out;
        // The report path has to be refused before the game starts, so no scene may have been
        // loaded by then.
        EXPECT_EQ(out.find("scene loaded"), std::string::npos) << "the run went ahead: " << out;
    }
    fs::remove_all(dir);
}

}  // namespace
