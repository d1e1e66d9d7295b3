#include "game/level/typewriter.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelServices.h"

namespace yb {

void typewriter::awake() {
    if (!LevelServices::hasSoundPlayer(world())) playSound = false;
}

void typewriter::onEnable() {
    txt = getComponent<eng::Text>();
    if (!txt) return;
    txt->setEnabled(false);
    typing_ = false;
    // Until the routine has read the text, the wait ahead is the delay and one letter per character.
    doneAt_ = world().time().time() + delay + LetterSeconds * static_cast<float>(txt->text.size());
    startRoutine(typeRoutine());
}

bool typewriter::typedOutFor(float seconds) const { return world().time().time() >= doneAt_ + seconds; }

eng::Routine typewriter::typeRoutine() {
    co_await eng::wait(delay);
    if (!txt) co_return;
    story = txt->text;
    typing_ = true;
    txt->text.clear();
    txt->setEnabled(true);
    doneAt_ = world().time().time() + LetterSeconds * static_cast<float>(story.size());
    for (char letter : story) {
        if (!txt) co_return;
        txt->text += letter;
        if (playSound) LevelServices::play(world(), LevelSound::Typewriter);
        co_await eng::wait(LetterSeconds);
    }
    doneAt_ = world().time().time();
}

void typewriter::onDisable() {
    // Before the first letter the text is still whole; putting `story` back then would wipe it.
    if (shouldStoreLocal && typing_ && txt) txt->text = story;
    typing_ = false;
}

}  // namespace yb
