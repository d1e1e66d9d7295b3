/*
 * Checks by its characters alone whether an address is http or https, in upper or lower case.
 */
#include "engine/services/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace eng {

bool UrlOpener::isWebAddress(std::string_view url) {
    auto startsWithNoCase = [&](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char p, char c) { return p == std::tolower(static_cast<unsigned char>(c)); });
    };
    if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace eng
