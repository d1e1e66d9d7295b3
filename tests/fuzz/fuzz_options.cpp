// The command line: one argument per line of the input. What is accepted must make sense.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first entry stands for the program name, as in a real argv.
    std::vector<std::string> args = {"yard-brawler"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    // Keeps the text after the last newline, even when empty, so empty input still gives one empty
    // argument.
    args.push_back(current);
    std::vector<char*> argv;
    // Pointers are taken only once args is complete, because growing the vector could move the
    // strings. The closing null is not counted in argc.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string error;
    auto o = app::parseOptions(static_cast<int>(args.size()), argv.data(), error);
    if (!o) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (o->seconds && (!std::isfinite(*o->seconds) || *o->seconds < 0.0f)) std::abort();
    if (o->dataDir && o->dataDir->empty()) std::abort();
    // A mission is accepted only together with a level.
    if (o->mission && (*o->mission < 1 || *o->mission > 3 || !o->level || *o->level < 1 || *o->level > 22)) std::abort();
    return 0;
}
