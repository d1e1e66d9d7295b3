#pragma once
// PlatformServices: the phone-platform services of a World (games service, reminders, share
// sheet, link opener, the three ad networks). A World starts with the recording adapters; the desktop client puts
// its own adapters in their place at boot.
#include <memory>

#include "engine/services/AdNetwork.h"
#include "engine/services/GamesService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"

namespace eng {

class World;

struct PlatformServices {
    explicit PlatformServices(World& world);
    static PlatformServices& of(World& world);

    std::unique_ptr<GamesService> games;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<UrlOpener> urls;
    // The ad networks, each behind the same small interface (local adapters by default).
    std::unique_ptr<AdNetwork> adMob;
    std::unique_ptr<AdNetwork> videoNet;
    std::unique_ptr<AdNetwork> chartboost;
};

}  // namespace eng
