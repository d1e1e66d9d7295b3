/*
 * Fills a fixed set of text rows with either leaderboard scores or achievements. Enabling takes
 * hold of the back key, asks the service for its data, composes the lines and hands them to the
 * rows; disabling releases the key. Lines are kept as functions that build their text from the
 * world, so they capture their values by copy instead of referring to locals.
 */
#include "game/retention/GamesServiceView.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Text.h"
#include "game/core/PhraseText.h"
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
    if (eng::Text* t = player.get())
        PhraseText::show(*t, [name = service.localPlayerName()](eng::World& w) { return PhraseText::format(w, "Signed in as {0}", {name}); });
    std::vector<PhraseText::Compose> lines;
    if (leaderboard) {
        int rank = 1;
        // The rank is fixed as the line is created, so the third entry keeps "3." whenever its
        // text is built.
        for (const eng::LeaderboardEntry& e : service.leaderboard(leaderboardId))
            lines.push_back([place = std::to_string(rank++), name = e.player, score = std::to_string(e.score)](eng::World& w) {
                return PhraseText::format(w, "{0}.  {1}   {2} XP", {place, name, score});
            });
        if (lines.empty()) lines.push_back([](eng::World& w) { return PhraseText::word(w, "No scores yet: win a level"); });
    } else {
        std::vector<std::string> unlocked;
        // The service has to answer before this call returns, because the local list is read right
        // after it.
        service.loadAchievements([&unlocked](const std::vector<std::string>& ids) { unlocked = ids; });
        for (const Entry& a : achievements) {
            const bool got = std::find(unlocked.begin(), unlocked.end(), a.id) != unlocked.end();
            lines.push_back([got, title = a.title](eng::World& w) {
                return PhraseText::format(w, got ? "UNLOCKED   {0}" : "locked   {0}", {PhraseText::word(w, title)});
            });
        }
    }
    // Rows left over are blanked: with 10 rows and 4 lines, the last 6 become empty. Lines beyond
    // the last row are not shown.
    for (size_t i = 0; i < rows.size(); ++i)
        if (eng::Text* t = rows[i].get())
            PhraseText::show(*t, i < lines.size() ? lines[i] : [](eng::World&) { return std::string(); });
}

}  // namespace yb
