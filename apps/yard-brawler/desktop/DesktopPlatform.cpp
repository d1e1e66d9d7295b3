/*
 * Fills the World's platform slots with desktop services and shows reminders through a library
 * opened at run time. The reminder callback hands title and text to Libnotify, which resolves its
 * functions on the first call and remembers the outcome, so later calls go straight to showing or
 * to failing.
 */
#include "DesktopPlatform.h"

#include <memory>

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include "engine/services/ClipboardShareSheet.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/ScheduledNotifications.h"

namespace app {

namespace {

// The desktop's notification library, loaded the first time a reminder is shown: every start
// of the program would otherwise pay for linking it and the dozen libraries it brings.
class Libnotify {
public:
    static constexpr const char* Library = "libnotify.so.4";

    // False when the library is absent, refuses to start or does not show the reminder. The init
    // check runs on each call, so a failed start is tried again at the next reminder.
    bool show(const std::string& appName, const std::string& title, const std::string& text) {
        if (!load()) return false;
        if (!isInitted_() && !init_(appName.c_str())) return false;
        void* n = newNotification_(title.c_str(), text.c_str(), nullptr);
        if (!n) return false;
        void* error = nullptr;
        const bool shown = show_(n, &error) != 0;
        // The library allocates the error and leaves it to the caller to free; the unref after it
        // drops our reference to the notification.
        if (error) errorFree_(error);
        unref_(n);
        return shown;
    }

private:
    template <class F>
    bool find(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(lib_, name));
        return f != nullptr;
    }
    bool load() {
        if (tried_) return ready_;
        // Set before the attempt, so a missing library is looked for once and not at each
        // reminder.
        tried_ = true;
        lib_ = dlopen(Library, RTLD_NOW | RTLD_LOCAL);
        // The chain stops at the first missing name, so ready_ is true only when all six pointers
        // are set and show() can call them.
        ready_ = lib_ && find(init_, "notify_init") && find(isInitted_, "notify_is_initted") &&
                 find(newNotification_, "notify_notification_new") && find(show_, "notify_notification_show") &&
                 find(errorFree_, "g_error_free") && find(unref_, "g_object_unref");
        return ready_;
    }

    void* lib_ = nullptr;
    bool tried_ = false, ready_ = false;
    int (*init_)(const char*) = nullptr;
    int (*isInitted_)() = nullptr;
    void* (*newNotification_)(const char*, const char*, const char*) = nullptr;
    int (*show_)(void*, void**) = nullptr;
    void (*errorFree_)(void*) = nullptr;
    void (*unref_)(void*) = nullptr;
};

}  // namespace

void installDesktopPlatform(eng::World& world) {
    auto& platform = eng::PlatformServices::of(world);
    const auto& folder = world.app().persistentDataPath;
    const std::string appName = world.app().productName;
    platform.games = std::make_unique<eng::LocalGamesService>(folder, world.log());
    // Shared with the callback, which outlives this function and keeps the loaded library's state
    // between reminders.
    auto notify = std::make_shared<Libnotify>();
    platform.notifications = std::make_unique<eng::ScheduledNotifications>(
        world, folder, [notify, appName](const std::string& title, const std::string& text) {
            return notify->show(appName, title, text);
        });
    platform.urls = std::make_unique<eng::DesktopUrlOpener>(world.log());
    platform.share = std::make_unique<eng::ClipboardShareSheet>(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}

}  // namespace app
