#pragma once
// AchievementModel: one in-game achievement: the play event (type) that advances it, its steps
// and reward, and its progress, kept under keys named after its id.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace yb {

class ZRMap;

class AchievementModel {
public:
    std::string name;
    int32_t id = 0;
    int32_t type = 1;
    std::string details;
    int32_t totalSteps = 0;
    int32_t currentStep = 0;
    std::vector<int32_t> rewardType;  // amounts: 0 cash, 1 coins
    bool isCompleted = false;
    bool isClaimed = false;

    AchievementModel() = default;
    // Reads "name", "type", "details" and "totalSteps"; a missing map leaves it empty.
    AchievementModel(const ZRMap* map, eng::World& world);

    void initializeModel(eng::World& world);
    int32_t getProgress(eng::World& world) const;
    void setProgress(eng::World& world, int32_t p);
    bool isAchievementCompleted(eng::World& world) const;
    void markComplete(eng::World& world);
    bool getIsClaimed(eng::World& world) const;
    // Stores the claim; the screen refreshes the cached flag through getIsClaimed.
    void setClaimed(eng::World& world);
    void updateAchievementModel(eng::World& world, int32_t reftype);

    int32_t reward(size_t kind) const { return kind < rewardType.size() ? rewardType[kind] : 0; }

private:
    std::string key(const char* what) const;
};

}  // namespace yb
