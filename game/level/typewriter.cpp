#include "game/level/typewriter.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelServices.h"

namespace yb {

namespace {
// A letter is a whole character: a byte that starts one and the continuation bytes after it.
bool continuesLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
size_t letterCount(const std::string& s) {
    size_t n = 0;
    for (char byte : s) n += continuesLetter(byte) ? 0 : 1;
    return n;
}
}  // namespace

void typewriter::awake() {
    if (!LevelServices::hasSoundPlayer(world())) playSound = false;
}

void typewriter::onEnable() {
    txt = getComponent<eng::Text>();
    if (!txt) return;
    txt->setEnabled(false);
    typing_ = false;
    // Until the routine has read the text, the wait ahead is the delay and one letter per character.
    doneAt_ = world().time().time() + delay + LetterSeconds * static_cast<float>(letterCount(txt->text));
    startRoutine(typeRoutine());
}

bool typewriter::typedOutFor(float seconds) const { return world().time().time() >= doneAt_ + seconds; }

eng::Routine typewriter::typeRoutine() {
    co_await eng::wait(delay);
    if (!txt) co_return;
    // Typed out in the shown language: a part-typed line has no phrase to be looked up by.
    story = eng::Localization::of(world()).translate(txt->text);
    typing_ = true;
    txt->text.clear();
    txt->setEnabled(true);
    doneAt_ = world().time().time() + LetterSeconds * static_cast<float>(letterCount(story));
    for (size_t at = 0; at < story.size();) {
        if (!txt) co_return;
        size_t end = at + 1;
        while (end < story.size() && continuesLetter(story[end])) ++end;
        txt->text.append(story, at, end - at);
        at = end;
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
