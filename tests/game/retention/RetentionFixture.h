#pragma once
// A World whose preferences live in a file, so a test can close the game and start it again
// hours later (by the World's clock) with what the first run stored.
#include <unistd.h>

#include <filesystem>

#include "content/retention/RetentionManagers.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/RecordingGamesService.h"
#include "engine/services/RecordingNotifications.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "support/TestWorld.h"

namespace retention_test {

class RetentionWorld : public testing_support::TestWorld {
protected:
    RetentionWorld() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("yb-retention-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        openStore();
    }
    ~RetentionWorld() override {
        world_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Closes this run and starts the next one `hours` later by the clock.
    void restart(double hours) {
        const eng::DateTime next = world().clock().now().addHours(hours);
        resetWorld();
        world().clock().set(next);
        openStore();
    }
    // The wallet and every retention manager with the shipped content, awake.
    void boot() {
        make("StoreManager")->addComponent<yb::StoreManager>();
        yb::content::placeRetentionManagers(world());
        frames(1);
    }
    yb::GameController& hub() { return yb::GameController::Instance(world()); }
    eng::PlayerPrefs& prefs() { return world().prefs(); }
    eng::RecordingNotifications& reminders() {
        return static_cast<eng::RecordingNotifications&>(*eng::PlatformServices::of(world()).notifications);
    }
    eng::RecordingGamesService& service() {
        return static_cast<eng::RecordingGamesService&>(*eng::PlatformServices::of(world()).games);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    void openStore() { world().setPrefs(eng::openSqlitePrefs(folder_ / "prefs.db", world().log())); }
    std::filesystem::path folder_;
};

}  // namespace retention_test
