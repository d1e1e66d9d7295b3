#pragma once
// Text: a line or block of text drawn inside its rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// Where the text sits inside its rectangle.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels do not swallow the clicks of their buttons
    explicit Text(std::string s) : Text() { text = std::move(s); }

    std::string text;
    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    float lineSpacing = 1.0f;
};

}  // namespace eng
