#pragma once
// GamesServiceView: the desktop's view of the games service: the leaderboard's best scores or
// the service achievements with the unlocked ones marked. It fills itself from the service each
// time it opens and closes itself on "Close" or the back key (Escape, a pad's B), which it
// answers alone while it is open.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class GamesServiceView : public eng::Component {
public:
    struct Entry {
        std::string id;
        std::string title;
    };
    bool leaderboard = false;            // else the achievements
    std::string leaderboardId;
    std::vector<Entry> achievements;     // every service achievement, by index
    std::vector<eng::Ref<eng::Text>> rows;
    eng::Ref<eng::Text> player;

    void Close();
    void onEnable() override;
    void onDisable() override;
    void update() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
