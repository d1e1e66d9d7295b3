#pragma once
// RetentionServices: the retention screens' way to what lies outside them: the wallet's
// refresh event, the sound player, the menu's screen switch, the ads manager and the toast
// line. Each call skips its part when the run lacks the piece it needs.
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace yb {

class RetentionServices {
public:
    // Raises UIUpdate: shown balances refresh after a change of the wallet.
    static void updateStoreUI(eng::World& world);
    static void playClick(eng::World& world);
    static void playClaimSound(eng::World& world);
    // The menu scene's screen switch (0 the main menu).
    static void setScreen(eng::World& world, int id);
    static void reportScreen(eng::World& world, std::string_view screenName, std::string_view placement);
    static void showToast(eng::World& world, std::string_view text);
    // The reward pop-up of the daily systems: `picture` with `amount`, shown.
    static void showRewardPopup(eng::World& world, eng::GameObject* popup, const std::string& picture, int rewardType,
                                int rewardCount, int amount);
};

}  // namespace yb
