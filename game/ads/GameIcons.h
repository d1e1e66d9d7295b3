#pragma once
// GameIcons: one entry of the cross-promotion catalogue, a page the menus advertise.
#include <string>

namespace yb {

struct GameIcons {
    std::string name;
    std::string urlLink;  // the page opened when its icon is pressed
    std::string icon;     // sprite name of its picture
};

}  // namespace yb
