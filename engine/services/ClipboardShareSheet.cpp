/*
 * Shares by handing one joined text to the clipboard callback and returning a message for the
 * outcome.
 */
#include "engine/services/ClipboardShareSheet.h"

namespace eng {

std::string ClipboardShareSheet::clipboardText(const std::string& headline, const std::string& text) {
    if (headline.empty()) return text;
    return headline + "\n" + text;
}

std::string ClipboardShareSheet::share(const std::string& headline, const std::string&, const std::string& text) {
    // Tested before the call, since an empty std::function throws when called.
    if (!clipboard_ || !clipboard_(clipboardText(headline, text))) return "Could not copy the link";
    return "Link copied to the clipboard";
}

}  // namespace eng
