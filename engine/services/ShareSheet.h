#pragma once
// ShareSheet: the platform's share facility, handed a headline, a subject and a text. It
// answers with a line to tell the player what happened ("" when the platform says it itself).
#include <string>

namespace eng {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual std::string share(const std::string& headline, const std::string& subject, const std::string& text) = 0;
};

}  // namespace eng
