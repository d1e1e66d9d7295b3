#pragma once
// UI_Screen: one named entry of the fight's screen list; shown means its root object is active.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace yb {

struct UI_Screen {
    std::string UI_Name;
    eng::Ref<eng::GameObject> UI_Gameobject;
};

}  // namespace yb
