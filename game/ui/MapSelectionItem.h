#pragma once
// MapSelectionItem: one mission's map on the level screen. It holds the mission's stage buttons
// in stage order, gives them their lock states and reveals them one by one each time the
// screen opens.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class LevelSelectionItem;

class MapSelectionItem : public eng::Component {
public:
    static constexpr float LastWaitSeconds = 0.01f;

    int32_t missionId = 1;
    std::vector<eng::Ref<LevelSelectionItem>> levelItemInMapArray;
    float duration = 0.15f;  // seconds between two buttons of the reveal
    bool isInitialised = false;

    void UnlockLevels(int32_t count);
    void setAllUnLocked();
    void setAllLocked();
    void SetAsNormal(int32_t id);
    void SetAsSelected(int32_t id);
    void ShowMap();

    void awake() override;
    void onDisable() override;

private:
    void collectButtons();
    LevelSelectionItem* at(int32_t id);
    void hideButtons();
    eng::Routine reveal();
};

}  // namespace yb
