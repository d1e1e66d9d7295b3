#pragma once
// HealthBar: a bar of the fight HUD. The player's bar follows the player; the enemy bar shows
// the enemy last hit, with his name, and hides 2 s after showing one at zero.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class Slider;
class GameObject;
}  // namespace eng

namespace yb {

class HealthBar : public eng::Component {
public:
    static constexpr float HideDelay = 2.0f;  // s after an enemy bar showed 0 %

    eng::Ref<eng::Text> nameField;
    eng::Ref<eng::Slider> HpSlider;
    bool isPlayer = false;

    void UpdateHealth(float percentage, eng::GameObject* unit);
    void HideOnDestroy();

    void onEnable() override;
    void onDisable() override;
    void start() override;

protected:
    void registerCalls() override;

private:
    void showSlider(bool on);
    int listener_ = 0;
};

}  // namespace yb
