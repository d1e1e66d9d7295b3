#pragma once
// RetentionServices: the retention screens' way to what lies above or beside them: the wallet's
// refresh event, the menu's sounds, screen switch, toast line, reward pop-up and list layout,
// the ads manager and the back key. The menu scene plugs those in (retention does not include the menu's
// code: the menu calls down into retention, not the other way); a run without them skips them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/Resources.h"

namespace yb {

class RetentionServices {
public:
    struct Hooks {
        std::function<void()> click;
        std::function<void()> claimSound;
        std::function<void(int id)> setScreen;
        std::function<void(std::string_view text)> toast;
        std::function<void(std::string_view screenName, std::string_view placement)> reportScreen;
        // Shows the daily systems' reward pop-up on `popup`.
        std::function<void(eng::GameObject& popup, const std::string& picture, int rewardType, int rewardCount)> rewardPopup;
        // Builds `count` entries of `entry` down the list container; answers them in order.
        std::function<std::vector<eng::GameObject*>(eng::GameObject& list, int count, const eng::Template& entry)> column;
        // Gives the back key to an open overlay (hold) or takes it back, so the screen
        // underneath does not answer the same press.
        std::function<void(eng::Component& overlay, bool hold)> holdBackKey;
    };
    static Hooks& hooks(eng::World& world);

    // Raises UIUpdate: shown balances refresh after a change of the wallet.
    static void updateStoreUI(eng::World& world);
    static void playClick(eng::World& world);
    static void playClaimSound(eng::World& world);
    // The menu scene's screen switch (0 the main menu).
    static void setScreen(eng::World& world, int id);
    static void reportScreen(eng::World& world, std::string_view screenName, std::string_view placement);
    static void showToast(eng::World& world, std::string_view text);
    static void showRewardPopup(eng::World& world, eng::GameObject* popup, const std::string& picture, int rewardType,
                                int rewardCount);
    static void holdBackKey(eng::World& world, eng::Component& overlay, bool hold);
    // This frame's press of the back key (Escape, a pad's B), unless another reader took it.
    static bool takeBackKey(eng::World& world);
    static std::vector<eng::GameObject*> buildColumn(eng::World& world, eng::GameObject* list, int count,
                                                     const eng::Template& entry);
};

}  // namespace yb
