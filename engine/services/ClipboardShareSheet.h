#pragma once
// ClipboardShareSheet: sharing on the desktop. The headline and the link go to the clipboard
// (through the window's clipboard, handed in), and the answer says so.
#include <functional>

#include "engine/services/ShareSheet.h"

namespace eng {

class ClipboardShareSheet : public ShareSheet {
public:
    using Clipboard = std::function<bool(const std::string& text)>;
    explicit ClipboardShareSheet(Clipboard clipboard) : clipboard_(std::move(clipboard)) {}

    std::string share(const std::string& headline, const std::string& subject, const std::string& text) override;
    // What goes to the clipboard: the headline, then the text on a line of its own.
    static std::string clipboardText(const std::string& headline, const std::string& text);

private:
    Clipboard clipboard_;
};

}  // namespace eng
