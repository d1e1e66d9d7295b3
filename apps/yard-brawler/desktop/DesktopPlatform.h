#pragma once
// The desktop's phone-platform services: the local games service, reminders kept in the data
// folder and shown through the desktop's notification service, links through the desktop's
// opener, and sharing through the clipboard.
#include "engine/core/World.h"

namespace app {

// Put in place before the first frame, so the first scene's managers already use them.
void installDesktopPlatform(eng::World& world);

}  // namespace app
