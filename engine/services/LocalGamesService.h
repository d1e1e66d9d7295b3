#pragma once
// LocalGamesService: the desktop's games service, kept by the game itself. It signs in a local
// player, keeps the unlocked achievements and the best scores of each leaderboard in a file of
// the data folder, and hands view requests to the game's own screens.
#include <filesystem>
#include <map>
#include <set>

#include "engine/services/GamesService.h"

namespace eng {

class Log;

class LocalGamesService : public GamesService {
public:
    static constexpr const char* FileName = "games-service.txt";
    static constexpr size_t BoardLength = 10;  // best scores kept per leaderboard

    LocalGamesService(std::filesystem::path dataFolder, Log& log);

    void authenticate(const Result& done) override;
    bool isAuthenticated() const override { return signedIn_; }
    std::string localPlayerName() const override { return player_; }
    void reportAchievement(const std::string& id, double percent, const Result& done) override;
    void reportScore(int64_t score, const std::string& leaderboard, const Result& done) override;
    void loadAchievements(const std::function<void(const std::vector<std::string>&)>& done) override;
    std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboard) const override;
    void show(GamesServiceView view) override { notifyView(view); }

private:
    void load();
    bool save() const;

    std::filesystem::path folder_;
    Log& log_;
    bool signedIn_ = false;
    std::string player_ = "Player";
    std::set<std::string> unlocked_;
    std::map<std::string, std::vector<int64_t>> boards_;  // best first
};

}  // namespace eng
