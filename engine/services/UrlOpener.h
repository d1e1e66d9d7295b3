#pragma once
// UrlOpener: opening an address in the store or the browser. Only web addresses (http and
// https) are opened; anything else is refused.
#include <string>
#include <string_view>

namespace eng {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was refused or could not be handed over.
    virtual bool open(const std::string& url) = 0;
    // An http or https address without spaces or control characters.
    static bool isWebAddress(std::string_view url);
};

}  // namespace eng
