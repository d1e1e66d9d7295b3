#pragma once
// FloatingText: the short line that rises where the player last touched and fades, made from
// the template "NotEnoughAnimatedText" under the screen that has something to say. Without
// the template the line goes to the log.
#include <string_view>

namespace eng {
class GameObject;
}

namespace yb {

class FloatingText {
public:
    static constexpr const char* Template = "NotEnoughAnimatedText";

    static void show(eng::GameObject& parent, std::string_view text);
};

}  // namespace yb
