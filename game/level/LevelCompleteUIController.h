#pragma once
// LevelCompleteUIController: the "Level Complete" screen. When it opens it pays the level's
// reward into the wallet and unlocks the next level; on its first frame it reports the win to
// achievements and daily tasks; its buttons go on to the next level or back to the menu.
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/BaseUI.h"

namespace eng {
class Text;
}

namespace yb {

class LevelCompleteUIController : public BaseUI {
public:
    static constexpr int HealthPointsFactor = 3;  // points per hit point left

    eng::Ref<eng::Text> enemiesPointLbl;  // the level's cash reward
    eng::Ref<eng::Text> headShotLbl;      // pick-up points
    eng::Ref<eng::Text> healthlbl;        // health points
    eng::Ref<eng::Text> totalPoints;      // what the three above pay together
    eng::Ref<eng::Text> levelBonusLbl;    // the level's cash bonus, paid on completion
    eng::Ref<eng::Text> totalPointLbl;    // all the cash the level paid, bonus included
    eng::Ref<eng::Text> tankPointLbl, coinsEarnedLbl, choppersEarnedLbl;
    std::vector<eng::Ref<eng::GameObject>> stars;
    std::vector<eng::Ref<eng::GameObject>> rewards;
    eng::Ref<eng::GameObject> bottomBtns;
    eng::Ref<eng::GameObject> topBar;
    eng::Ref<eng::GameObject> successFullText;
    eng::Ref<eng::GameObject> completeRoot;

    void Next();
    // Shows the results once the banner has played.
    void PlayAnimation();
    void PlayStarSound();
    void ShowAd();
    // The reward step: labels, cash for the points and the level's XP.
    void calculateScores();
    // The completion step: the next level unlocks and the level's cash bonus is paid.
    void MarkComplete();

    void awake() override;
    void onEnable() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    void reportWin();

    int pointsPaid_ = 0;  // cash the reward step paid, for the grand total
};

}  // namespace yb
