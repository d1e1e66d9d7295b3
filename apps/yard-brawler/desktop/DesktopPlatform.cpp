#include "DesktopPlatform.h"

#include <SDL2/SDL.h>
#include <libnotify/notify.h>

#include "engine/services/ClipboardShareSheet.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ScheduledNotifications.h"

namespace app {

namespace {

// Shows one reminder through the desktop's notification service; false when there is none.
bool showOnDesktop(const std::string& appName, const std::string& title, const std::string& text) {
    if (!notify_is_initted() && !notify_init(appName.c_str())) return false;
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace

void installDesktopPlatform(eng::World& world) {
    auto& platform = eng::PlatformServices::of(world);
    const auto& folder = world.app().persistentDataPath;
    const std::string appName = world.app().productName;
    platform.games = std::make_unique<eng::LocalGamesService>(folder, world.log());
    platform.notifications = std::make_unique<eng::ScheduledNotifications>(
        world, folder, [appName](const std::string& title, const std::string& text) { return showOnDesktop(appName, title, text); });
    platform.urls = std::make_unique<eng::DesktopUrlOpener>(world.log());
    platform.share = std::make_unique<eng::ClipboardShareSheet>(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace app
