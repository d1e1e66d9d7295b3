#pragma once
// PopUpBase: one message for a message bar: its texts, which buttons it asks for, how long the
// bar stays up and who hears its button presses.
#include <functional>
#include <string>

namespace yb {

struct PopUpBase {
    std::string name;
    std::string title;        // "" hides the title line
    std::string description;  // "" hides the body
    bool isCancelBtn = false;
    bool isOkBtn = false;      // carried, not used by the bar
    float screenStayTime = 0;  // seconds; above 0 the bar hides itself this long after it opens (plus 1 s)
    std::function<void(const std::string&)> callback;  // receives the name of every button pressed
};

}  // namespace yb
