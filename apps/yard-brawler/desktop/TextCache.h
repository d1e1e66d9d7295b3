#pragma once
// Texts rendered by SDL2_ttf with the DejaVu fonts into white-on-clear textures, kept while
// they are drawn (the painter tints them). A text with Chinese, Japanese or Korean in it is laid
// out in runs, each character drawn by DejaVu when it has the glyph and by the first fallback
// face that has it otherwise, so digits and Latin letters in such a text never show as boxes. A text that has not been drawn for a while is
// dropped, so changing labels (clocks, counters) do not pile up.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace app {

class TextCache {
public:
    enum Style { Regular, Bold, Italic, BoldItalic, StyleCount };
    enum Align { Left, Center, Right };
    struct Texture {
        unsigned id = 0;
        int width = 0;   // pixels of the laid-out text, its box
        int height = 0;
        // The part of the box the texture holds, from the top left: the whole box, or just its
        // ink (empty for a text without ink). Wrapped and aligned texts
        // are as wide as their wrap, mostly clear, and software rendering pays for every clear
        // pixel drawn.
        int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
        int lastUsed = 0;
    };

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts SDL2_ttf and finds the fonts; false (texts are then skipped) when there are none.
    bool init(std::string& error);
    bool ready() const { return !fontFiles_[Regular].empty(); }

    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), its
    // lines aligned by `align`. Null for an empty text or when rendering fails. With `toInk`
    // the texture holds only the inked part of the box.
    const Texture* get(const std::string& text, int pixelSize, Style style, int wrapWidth, Align align,
                       bool toInk = false);
    // The largest size up to `pixelSize` at which the text fits `width` x `height` pixels.
    int fittingSize(const std::string& text, int pixelSize, Style style, int width, int height);
    // The largest size up to `pixelSize` at which the text is at most `width` pixels wide: the
    // whole line with `wholeLine`, else its longest word (so a caption never runs past its
    // button and no word is broken).
    int narrowSize(const std::string& text, int pixelSize, Style style, int width, bool wholeLine);
    // True when the text may only break at spaces (no CJK character, which may break anywhere).
    static bool breaksAtSpacesOnly(const std::string& text);
    // The characters of `text` no face has a glyph for (they would show as boxes), in UTF-8;
    // white space aside.
    std::string missingGlyphs(const std::string& text, Style style);
    // Drops textures not used for a while; call once per frame.
    void endFrame();

private:
    using Key = std::tuple<std::string, int, int, int, int, bool>;  // text, size, style, wrap, align, to ink
    static constexpr int kLatin = -1;  // `font`'s face: DejaVu, else the fallback of that index
    TTF_Font* font(int pixelSize, Style style, int fallback);
    // DejaVu, then the installed fallbacks, at one size; empty when DejaVu cannot be opened.
    std::vector<TTF_Font*> faces(int pixelSize, Style style);
    // Mixed-face texts: the width of one line, and the whole text drawn (lines broken at
    // `wrapWidth` pixels, 0: only at line breaks).
    int mixedWidth(const std::u32string& line, int pixelSize, Style style);
    SDL_Surface* renderMixed(const std::string& text, int pixelSize, Style style, int wrapWidth, Align align);

    std::string fontFiles_[StyleCount];
    std::vector<std::string> fallbackFiles_;  // installed faces for Chinese, Japanese and Korean, in the order asked
    bool styleFromFile_[StyleCount] = {};
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (size, style)
    std::map<Key, Texture> textures_;
    struct Fit {
        int size = 0;
        int lastUsed = 0;
    };
    std::map<Key, Fit> lineFits_;  // the key's align is the whole-line flag
    int frame_ = 0;
    bool started_ = false;
};

}  // namespace app
