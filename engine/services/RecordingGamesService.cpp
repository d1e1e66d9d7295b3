/*
 * Stands in for a games service in memory: calls that act are logged as text, and their callbacks
 * run before the call returns. Signing in sets the state that reports depend on, so a report made
 * earlier is logged but fails and stores nothing.
 */
#include "engine/services/RecordingGamesService.h"

#include <algorithm>

namespace eng {

void RecordingGamesService::authenticate(const Result& done) {
    calls.push_back("authenticate");
    // A scripted failure also ends an earlier sign-in.
    signedIn_ = signInSucceeds;
    if (done) done(signedIn_);
}

void RecordingGamesService::reportAchievement(const std::string& id, double percent, const Result& done) {
    // The logged percentage is cut, not rounded: 99.9 is written as 99, and it does not unlock
    // either.
    calls.push_back("achievement " + id + " " + std::to_string(static_cast<int>(percent)));
    const bool ok = signedIn_ && reportsSucceed;
    if (ok && percent >= 100.0) unlocked_.insert(id);
    if (done) done(ok);
}

void RecordingGamesService::reportScore(int64_t score, const std::string& leaderboard, const Result& done) {
    calls.push_back("score " + std::to_string(score) + " " + leaderboard);
    const bool ok = signedIn_ && reportsSucceed;
    if (ok) scores_.emplace_back(leaderboard, score);
    if (done) done(ok);
}

void RecordingGamesService::loadAchievements(const std::function<void(const std::vector<std::string>&)>& done) {
    calls.push_back("load achievements");
    if (done) done(std::vector<std::string>(unlocked_.begin(), unlocked_.end()));
}

std::vector<LeaderboardEntry> RecordingGamesService::leaderboard(const std::string& board) const {
    std::vector<LeaderboardEntry> out;
    for (const auto& [b, score] : scores_)
        if (b == board) out.push_back({localPlayerName(), score});
    // Each accepted score stays as its own entry, best first; the order among equal scores is
    // unspecified.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return out;
}

void RecordingGamesService::show(GamesServiceView view) {
    calls.push_back(view == GamesServiceView::Leaderboard ? "show leaderboard" : "show achievements");
}

}  // namespace eng
