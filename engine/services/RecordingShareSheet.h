#pragma once
// RecordingShareSheet: the headless share facility; it keeps every request.
#include <vector>

#include "engine/services/ShareSheet.h"

namespace eng {

class RecordingShareSheet : public ShareSheet {
public:
    struct Request {
        std::string headline, subject, text;
    };
    std::vector<Request> requests;

    std::string share(const std::string& headline, const std::string& subject, const std::string& text) override {
        requests.push_back({headline, subject, text});
        return "";
    }
};

}  // namespace eng
