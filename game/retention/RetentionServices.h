#pragma once
// RetentionServices: the retention screens' way to what lies above or beside them: the wallet's
// refresh event, the menu's sounds, screen switch, toast line, reward pop-up and list layout,
// and the ads manager. The menu scene plugs those in (retention does not include the menu's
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
    static std::vector<eng::GameObject*> buildColumn(eng::World& world, eng::GameObject* list, int count,
                                                     const eng::Template& entry);
};

}  // namespace yb
