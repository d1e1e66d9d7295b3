#include "engine/services/PlatformServices.h"

#include "engine/core/World.h"
#include "engine/services/RecordingGamesService.h"
#include "engine/services/RecordingNotifications.h"
#include "engine/services/RecordingShareSheet.h"
#include "engine/services/RecordingUrlOpener.h"

namespace eng {

PlatformServices::PlatformServices()
    : games(std::make_unique<RecordingGamesService>()),
      notifications(std::make_unique<RecordingNotifications>()),
      share(std::make_unique<RecordingShareSheet>()),
      urls(std::make_unique<RecordingUrlOpener>()) {}

PlatformServices& PlatformServices::of(World& world) { return world.state<PlatformServices>(); }

}  // namespace eng
