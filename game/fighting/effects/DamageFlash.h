#pragma once
// DamageFlash: the whole picture glows red for a moment whenever the player loses health, so a
// blow taken reads at a glance even in a crowd. It fades on real time, so slow motion does not
// hold it on screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng { class Image; }

namespace yb {

class DamageFlash : public eng::Component {
public:
    eng::Ref<eng::Image> image;  // a full-screen picture; its colour's alpha is driven here
    float peakAlpha = 0.4f;
    float duration = 0.35f;      // s of real time from the blow to clear

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Starts a flash at full strength (also what a lost health point does).
    void Flash();

private:
    void healthChanged(float percentage, eng::GameObject* unit);
    void show(float alpha);

    int listener_ = 0;
    float lastPercentage_ = 1.0f;
    float left_ = 0.0f;  // s of the flash still to run
};

}  // namespace yb
