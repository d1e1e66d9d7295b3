#pragma once
// TaskModel: one daily task: the play event (type) that advances it, its steps and reward,
// and its progress, kept under keys named after its day and id.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace yb {

class ZRMap;

class TaskModel {
public:
    std::string name;
    int32_t dayId = 0;
    int32_t id = 0;
    int32_t type = 1;
    std::string details;
    int32_t totalSteps = 0;
    int32_t currentStep = 0;
    std::vector<int32_t> rewardType;  // amounts: 0 cash, 1 coins
    bool isCompleted = false;
    bool isClaimed = false;

    TaskModel() = default;
    // Reads "name", "type", "details" and "totalSteps"; a missing map leaves the task empty.
    TaskModel(const ZRMap* map, eng::World& world);

    // Binds the task to its day and reads its stored progress.
    void initializeModel(eng::World& world, int32_t dayIdRef);
    int32_t getProgress(eng::World& world) const;
    void setProgress(eng::World& world, int32_t p);
    bool isTaskCompleted(eng::World& world) const;
    void markComplete(eng::World& world);
    bool getIsClaimed(eng::World& world) const;
    // Stores the claim and refreshes the current day's claimed state.
    void setClaimed(eng::World& world);
    void updateTaskModel(eng::World& world, int32_t reftype);

    int32_t reward(size_t kind) const { return kind < rewardType.size() ? rewardType[kind] : 0; }

private:
    std::string key(const char* what) const;
};

}  // namespace yb
