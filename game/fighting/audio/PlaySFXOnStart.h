#pragma once
// PlaySFXOnStart: plays a named sound where its object appears (effects, props).
#include <string>

#include "engine/core/Component.h"

namespace yb {

class PlaySFXOnStart : public eng::Component {
public:
    std::string sfx;

    void start() override;
};

}  // namespace yb
