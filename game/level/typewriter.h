#pragma once
// typewriter: a text that types itself, one letter every 0.05 s after a short delay, with an
// optional key click per letter.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace yb {

class typewriter : public eng::Component {
public:
    static constexpr float LetterSeconds = 0.05f;

    eng::Ref<eng::Text> txt;
    std::string story;
    float delay = 0.3f;  // seconds before the first letter
    // Disabling half-way puts the whole text back at once.
    bool shouldStoreLocal = false;
    bool playSound = false;

    // True once the whole text has stood for `seconds` (at once for a text with nothing to type).
    bool typedOutFor(float seconds) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine typeRoutine();

    bool typing_ = false;  // `story` holds this pass's text
    float doneAt_ = 0.0f;  // game time the last letter went up; ahead of now while typing
};

}  // namespace yb
