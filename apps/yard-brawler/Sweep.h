#pragma once
// The campaign sweep: every level of the three missions played in turn, each in a World of its
// own, by the bot (--autoplay) or by an idle player, and one table of how each fight went.
// A fighter that stays in a timed state longer than its clip and wait fails the sweep.
#include "Options.h"

namespace app {

// Prints the table (and writes it to --report when given); returns 0, or 1 when a fighter
// froze in some fight.
int runSweep(const Options& options);

}  // namespace app
