#pragma once
// DailyBonusController: the prize wheel. A spin picks a slice by weight, turns the wheel five
// to eight whole turns plus that slice's angle, slowing as it nears the end and ticking once
// per slice, then plays the end sound and hands the prize to the spin screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/retention/BonusItem.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace yb {

class DailyLoginUIController;

class DailyBonusController : public eng::Component {
public:
    static constexpr int MinTurns = 5;
    static constexpr int MaxTurns = 8;
    static constexpr float TurnSpeed = 2.0f;
    static constexpr float StepSeconds = 0.02f;  // game seconds between turning steps
    // Share of the remaining turn covered per second: a spin of five to eight turns comes to
    // rest in about six seconds.
    static constexpr float SlowDownPerSecond = 1.5f;

    std::vector<BonusItem> BonusItems;
    eng::Ref<eng::GameObject> Arrow;  // the turning part of the wheel
    eng::Ref<eng::AudioSource> SpineSound;
    eng::Ref<eng::AudioSource> ChoiceEndedSound;
    eng::Ref<DailyLoginUIController> spinScreen;  // found in the scene when not set
    int BonusGanado = 0;
    bool isRegularSpin = false;
    int id = 0;

    // Starts a spin; false (nothing turns) when the wheel's weights are broken.
    bool ChoiceRandom(bool isRegular);
    bool isTurning() const { return turning_; }
    // The wheel's rotation about its face, degrees.
    float wheelAngle() const;

    // A spin cut short by leaving the screen lands at once, so its prize is never lost.
    void onDisable() override;

private:
    eng::Routine turn(float speed);
    void turnWheel(float degrees);
    void endAction();

    bool turning_ = false;
    float current_ = 0.0f;  // degrees turned so far, counted from the wheel's start
    float target_ = 0.0f;
};

}  // namespace yb
