#pragma once
// EventManager: the hub's class-level events. Screens learn through them that the wallet
// changed (UIUpdate) or that the level in play ended or resumed. The listener lists live in
// World state, so they are usable without an instance.
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace yb {

// A list of parameterless callbacks raised in subscription order. A listener added during a
// raise is not called by that raise; one removed during it is not called after its removal.
class GameEvent {
public:
    using Callback = std::function<void()>;
    int add(Callback cb);
    void remove(int id);
    void raise();
    size_t size() const { return listeners_.size(); }

private:
    struct Listener {
        int id;
        Callback cb;
        bool removed = false;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int raising_ = 0;
};

class EventManager : public eng::Component {
public:
    struct Events {
        GameEvent UIUpdate;
        GameEvent gameOver;
        GameEvent gameRetried;
        GameEvent achievementUIUpdate;
        GameEvent achievementRewardClaimed;
        GameEvent bulletFiredAlert;
        GameEvent gameStarted;
    };
    static Events& events(eng::World& world) { return world.state<Events>(); }

    void UpdateStoreUI() { events(world()).UIUpdate.raise(); }
    void UpdateAchievementUI() { events(world()).achievementUIUpdate.raise(); }
    void rewardClaimed() { events(world()).achievementRewardClaimed.raise(); }
    void GameOver() { events(world()).gameOver.raise(); }
    void GameStarted() { events(world()).gameStarted.raise(); }
    void GameRetried() { events(world()).gameRetried.raise(); }
    void BulletFired() { events(world()).bulletFiredAlert.raise(); }

    void awake() override;
};

}  // namespace yb
