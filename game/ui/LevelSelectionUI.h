#pragma once
// LevelSelectionUI: the level selection screen. One map per mission shows its stage buttons
// locked, unlocked or selected; choosing an open stage shows its briefing and cash reward from
// the level table, and next stores the choice in the hub and goes on to character selection.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class Text;
class RectTransform;
}  // namespace eng

namespace yb {

class MapSelectionItem;

class LevelSelectionUI : public eng::Component {
public:
    static constexpr float FirstMapDelaySeconds = 0.2f;
    static constexpr float BetweenMapsSeconds = 0.6f;

    int32_t unlockedLevels = 1;
    int32_t unlockedMissions = 1;
    int32_t currentMissionId = 0;
    int32_t currentLevelId = 1;
    int32_t lastMissionId = 0;
    int32_t lastLevelId = 0;
    eng::Ref<eng::Component> loadingGamePlay;  // not used by this screen's operations
    eng::Ref<eng::Text> objectives;
    eng::Ref<eng::Text> cash, gold, xps;
    eng::Ref<eng::Text> lvlNumbText;
    std::string selectedSprite = "StageTileChosen";
    std::string clearedLevel = "StageTileOpen";
    std::string lockedLvl = "StageTileShut";
    // The colours the three pictures are drawn in.
    eng::Vec4 selectedTint{1.0f, 0.72f, 0.18f, 1.0f};
    eng::Vec4 clearedTint{0.2f, 0.56f, 0.9f, 1.0f};
    eng::Vec4 lockedTint{0.28f, 0.3f, 0.36f, 1.0f};
    eng::Ref<eng::RectTransform> panelRect;  // not used by this screen's operations
    bool isInitialised = false;
    std::vector<eng::Ref<MapSelectionItem>> maps;  // element i is the map of mission i+1

    // The unlock rule: is stage s of mission m open with these copies of the progress?
    static bool isUnlocked(int32_t m, int32_t s, int32_t unlockedMissions, int32_t unlockedLevels);

    void InstantiateLevels();
    void LevelClicked(int32_t missionNumber, int32_t lvlNumb);
    void setDetails();
    void showDescription(const std::string& s);
    void NextButton();
    void startClicked();
    void BackClicked();

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    eng::Routine ShowMaps();
    MapSelectionItem* map(int32_t missionId);
    void go(int32_t screenId);
};

}  // namespace yb
