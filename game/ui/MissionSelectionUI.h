#pragma once
// MissionSelectionUI: the mission selection screen: one button per mission, a lock cover over
// every mission not yet open; choosing an open mission goes on to its level map.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace yb {

class MissionSelectionUI : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> missions;        // lock cover of mission i+1
    std::vector<eng::Ref<eng::GameObject>> selectedImages;  // highlight of mission i+1
    eng::Ref<eng::RectTransform> MissionRoot;
    eng::Ref<eng::Text> missionsText;
    std::vector<std::string> missionDetails{"Mission 1", "Mission 2", "Mission 3"};
    eng::Ref<eng::GameObject> nextBtn;
    eng::Vec3 startPos{0.0f};
    int32_t currentMissionId = 1;

    void SetMissions();
    void MissionClicked(int32_t id);
    void MissionBtnsClicked(const std::string& action);
    void NextButton();
    void setDetails();
    void setSelectedImage();
    void HideNextBtn();
    void ShowNextBtn();

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

protected:
    void registerCalls() override;

private:
    void go(int32_t screenId);
};

}  // namespace yb
