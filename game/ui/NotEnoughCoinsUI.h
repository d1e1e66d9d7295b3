#pragma once
// NotEnoughCoinsUI: the store's not-enough-coins panel. OK leaves the store as its back button
// does; closing it refreshes the store's consumable counts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace yb {

class NotEnoughCoinsUI : public eng::Component {
public:
    eng::Ref<eng::Image> videoBtn;
    eng::Ref<eng::GameObject> congrats;
    // The store screen, which answers "BackClicked" and "refreshCounts"; the panel's parent when empty.
    eng::Ref<eng::Component> store;

    void OkBtnClicked();
    void WatchVideo() {}
    bool isAddAvailable() const { return true; }

    void start() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
