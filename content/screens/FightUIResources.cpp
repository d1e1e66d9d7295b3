// The pop-ups the save-me panel brings up, and the count-down's beep.
#include <cmath>

#include "content/screens/FightUI.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "game/fighting/effects/TimeToLive.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
constexpr float ToastSeconds = 1.5f;
constexpr float ToastRise = 80.0f;  // canvas units
constexpr float BeepSeconds = 0.18f;
constexpr float BeepHz = 880.0f;
constexpr float Pi = 3.14159265f;

// Covers the panel it is attached under; its button closes it again.
void buildNotEnoughCash(eng::GameObject& root) {
    eng::World& world = root.world();
    auto* r = root.addComponent<eng::RectTransform>();
    r->stretchToFill();
    image(*r, eng::Vec4(0.0f, 0.0f, 0.0f, 0.85f));
    label(*rect(world, "Text", &root, Centre, {0, 40}, {560, 50}), "Not enough cash!", 34, Gold);
    auto* ok = button(world, "Ok", &root, Centre, {0, -50}, {200, 60}, "OK", ButtonGrey);
    eng::Ref<eng::GameObject> self = &root;
    ok->onClick.addListener([self] {
        if (self) self->world().destroy(self.get());
    });
}

// A line that rises and fades where the player touched, then removes itself.
void buildShortText(eng::GameObject& root) {
    eng::World& world = root.world();
    auto* r = root.addComponent<eng::RectTransform>();
    r->sizeDelta = {520, 44};
    auto* text = label(*r, "", 28, Gold);
    text->raycastTarget = false;
    root.addComponent<TimeToLive>(ToastSeconds);
    auto& tweens = eng::Tweens::of(world);
    // Rises from wherever the panel places it, so the move is relative.
    eng::Ref<eng::RectTransform> rise = r;
    tweens.value(0.0f, ToastRise, ToastSeconds, [rise, last = 0.0f](float v) mutable {
        if (rise) rise->anchoredPosition.y += v - last;
        last = v;
    }).setEase(eng::Ease::OutQuad).setTarget(*r);
    tweens.fade(*text, 0.0f, ToastSeconds).setEase(eng::Ease::InQuad);
}

void beep(float* out, size_t frames, int sampleRate) {
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float envelope = 1.0f - t / BeepSeconds;
        out[i] = 0.5f * envelope * std::sin(2.0f * Pi * BeepHz * t);
    }
}
}  // namespace

void registerFightUIResources(eng::World& world) {
    auto& resources = world.resources();
    if (!resources.hasTemplate("NotEnoughCashUI")) resources.registerTemplate("NotEnoughCashUI", buildNotEnoughCash);
    if (!resources.hasTemplate("NotEnoughAnimatedText")) resources.registerTemplate("NotEnoughAnimatedText", buildShortText);
    auto& audio = eng::AudioSystem::of(world);
    if (!audio.clip("CountdownBeep")) audio.registerClip("CountdownBeep", BeepSeconds, beep);
}

}  // namespace yb::content
