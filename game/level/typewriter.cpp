#include "game/level/typewriter.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/level/LevelServices.h"

namespace yb {

void typewriter::awake() {
    if (!LevelServices::hasSoundPlayer(world())) playSound = false;
}

void typewriter::onEnable() {
    txt = getComponent<eng::Text>();
    if (!txt) return;
    txt->setEnabled(false);
    typing_ = false;
    startRoutine(typeRoutine());
}

eng::Routine typewriter::typeRoutine() {
    co_await eng::wait(delay);
    if (!txt) co_return;
    story = txt->text;
    typing_ = true;
    txt->text.clear();
    txt->setEnabled(true);
    for (char letter : story) {
        if (!txt) co_return;
        txt->text += letter;
        if (playSound) LevelServices::play(world(), LevelSound::Typewriter);
        co_await eng::wait(LetterSeconds);
    }
}

void typewriter::onDisable() {
    // Before the first letter the text is still whole; putting `story` back then would wipe it.
    if (shouldStoreLocal && typing_ && txt) txt->text = story;
    typing_ = false;
}

}  // namespace yb
