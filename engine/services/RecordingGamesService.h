#pragma once
// RecordingGamesService: the headless games service. It writes every call into `calls` and
// answers as scripted (sign-in and reports succeed unless told otherwise).
#include <set>

#include "engine/services/GamesService.h"

namespace eng {

class RecordingGamesService : public GamesService {
public:
    bool signInSucceeds = true;
    bool reportsSucceed = true;
    std::vector<std::string> calls;

    void authenticate(const Result& done) override;
    bool isAuthenticated() const override { return signedIn_; }
    std::string localPlayerName() const override { return "Player"; }
    void reportAchievement(const std::string& id, double percent, const Result& done) override;
    void reportScore(int64_t score, const std::string& leaderboard, const Result& done) override;
    void loadAchievements(const std::function<void(const std::vector<std::string>&)>& done) override;
    std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboard) const override;
    void show(GamesServiceView view) override;

private:
    bool signedIn_ = false;
    std::set<std::string> unlocked_;
    std::vector<std::pair<std::string, int64_t>> scores_;
};

}  // namespace eng
