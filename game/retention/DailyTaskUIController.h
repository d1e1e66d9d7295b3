#pragma once
// DailyTaskUIController: the tasks screen. It lists the current task day's tasks with the list
// layout; reopened after the day has moved on it shows the new day.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Resources.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class TaskModel;
class TaskModelUI;

class DailyTaskUIController : public eng::Component {
public:
    std::vector<TaskModel>* taskModels = nullptr;  // the current day's, kept by the task manager
    std::vector<eng::Ref<TaskModelUI>> taskModelsUIList;
    eng::Ref<eng::Text> dayCount;
    bool isInitialised = false;
    eng::Template taskItemTemplate;
    eng::Ref<eng::GameObject> scroller;  // the list container

    void initializeModels();
    void UpdateUIDetails();

    void awake() override;
    void start() override;
    void onEnable() override;

private:
    void takeCurrentDay();
};

}  // namespace yb
