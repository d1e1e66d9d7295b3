#include "game/retention/GamesServiceView.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Text.h"
#include "game/retention/RetentionServices.h"

namespace yb {

void GamesServiceView::registerCalls() { bind("Close", &GamesServiceView::Close); }

void GamesServiceView::Close() { world().destroy(&gameObject()); }

void GamesServiceView::update() {
    if (RetentionServices::takeBackKey(world())) Close();
}

void GamesServiceView::onDisable() { RetentionServices::holdBackKey(world(), *this, false); }

void GamesServiceView::onEnable() {
    RetentionServices::holdBackKey(world(), *this, true);
    eng::GamesService& service = *eng::PlatformServices::of(world()).games;
    if (player) player->text = "Signed in as " + service.localPlayerName();
    std::vector<std::string> lines;
    if (leaderboard) {
        int rank = 1;
        for (const eng::LeaderboardEntry& e : service.leaderboard(leaderboardId))
            lines.push_back(std::to_string(rank++) + ".  " + e.player + "   " + std::to_string(e.score) + " XP");
        if (lines.empty()) lines.push_back("No scores yet: win a level");
    } else {
        std::vector<std::string> unlocked;
        service.loadAchievements([&unlocked](const std::vector<std::string>& ids) { unlocked = ids; });
        for (const Entry& a : achievements) {
            const bool got = std::find(unlocked.begin(), unlocked.end(), a.id) != unlocked.end();
            lines.push_back((got ? "UNLOCKED   " : "locked       ") + a.title);
        }
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->text = i < lines.size() ? lines[i] : "";
}

}  // namespace yb
