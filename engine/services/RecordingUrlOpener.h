#pragma once
// RecordingUrlOpener: the headless link opener; it keeps the addresses it would have opened.
#include <vector>

#include "engine/services/UrlOpener.h"

namespace eng {

class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;

    bool open(const std::string& url) override {
        (isWebAddress(url) ? opened : refused).push_back(url);
        return isWebAddress(url);
    }
};

}  // namespace eng
