#pragma once
// Hands a window session over to the window program installed beside this one.

namespace app {

// The name of the window program, next to yard-brawler.
inline constexpr const char* WindowProgram = "yard-brawler-window";

// Replaces this process with the window program, given the same arguments. Returns only when
// that cannot be done (a build without the window), with the exit code.
int openWindow(char** argv);

}  // namespace app
