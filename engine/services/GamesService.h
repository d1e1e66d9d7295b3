#pragma once
// GamesService: the phone platform's games service as the game sees it: a signed-in local
// player, achievements reported by id and scores reported to a leaderboard. Results come back
// through callbacks, on the game thread; the adapters here answer at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class GamesServiceView { Leaderboard, Achievements };

struct LeaderboardEntry {
    std::string player;
    int64_t score = 0;
};

class GamesService {
public:
    using Result = std::function<void(bool success)>;
    virtual ~GamesService() = default;

    virtual void authenticate(const Result& done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual std::string localPlayerName() const = 0;
    virtual void reportAchievement(const std::string& id, double percent, const Result& done) = 0;
    virtual void reportScore(int64_t score, const std::string& leaderboard, const Result& done) = 0;
    // The ids of the achievements the service holds as unlocked.
    virtual void loadAchievements(const std::function<void(const std::vector<std::string>&)>& done) = 0;
    virtual std::vector<LeaderboardEntry> leaderboard(const std::string& leaderboard) const = 0;
    // Asks the platform to show one of its views; the game's desktop screens listen for it.
    virtual void show(GamesServiceView view) = 0;

    void setViewListener(std::function<void(GamesServiceView)> listener) { viewListener_ = std::move(listener); }

protected:
    void notifyView(GamesServiceView view) {
        if (viewListener_) viewListener_(view);
    }

private:
    std::function<void(GamesServiceView)> viewListener_;
};

}  // namespace eng
