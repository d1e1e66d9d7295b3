#pragma once
// Share: hands the game's name and store link to the platform's share sheet.
#include <string>

#include "engine/core/Component.h"

namespace yb {

class Share : public eng::Component {
public:
    std::string title;
    std::string content;

    static void CallShare(eng::World& world, const std::string& handline, const std::string& subject, const std::string& text);
    void CallToShare();

    void start() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
