#include "engine/services/PlatformServices.h"

#include "engine/core/World.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/RecordingGamesService.h"
#include "engine/services/RecordingNotifications.h"
#include "engine/services/RecordingShareSheet.h"
#include "engine/services/RecordingUrlOpener.h"

namespace eng {

// Of the three SDKs, VideoNet loads its next ad by itself; the others wait to be asked.
PlatformServices::PlatformServices(World& world)
    : games(std::make_unique<RecordingGamesService>()),
      notifications(std::make_unique<RecordingNotifications>()),
      share(std::make_unique<RecordingShareSheet>()),
      urls(std::make_unique<RecordingUrlOpener>()),
      adMob(std::make_unique<LocalAdNetwork>(world, "AdMob", false)),
      videoNet(std::make_unique<LocalAdNetwork>(world, "VideoNet", true)),
      chartboost(std::make_unique<LocalAdNetwork>(world, "Chartboost", false)) {}

PlatformServices& PlatformServices::of(World& world) { return world.state<PlatformServices>(); }

}  // namespace eng
