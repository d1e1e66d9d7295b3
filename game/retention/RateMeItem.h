#pragma once
// RateMeItem: a promoted game's icon; a click opens that game's store page.
#include <string>

#include "engine/core/Component.h"

namespace yb {

class RateMeItem : public eng::Component {
public:
    // "1", "2" or "3"; anything else does nothing.
    void IconClicked(const std::string& val);

protected:
    void registerCalls() override;
};

}  // namespace yb
