/*
 * Renders texts with SDL2_ttf into OpenGL textures and keeps them for reuse, together with the
 * opened fonts and the measured sizes. init finds the font files; get then returns a cached
 * texture or renders one, in a single face for ordinary text or through renderMixed when CJK
 * characters need fallback faces. fittingSize and narrowSize search for a size that fits, the
 * first by rendering through get and the second by measuring only. Each use stamps an entry with
 * the current frame, and endFrame advances that count and drops what has been idle too long, so it
 * belongs at the end of each frame. The texture calls need the OpenGL context to be current.
 */
#include "TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "FontLocator.h"
#include "Gl.h"

namespace app {

namespace {

constexpr int kKeepFrames = 120;   // frames a text texture survives without being drawn
constexpr int kSmallestSize = 6;   // pixels: best fit stops shrinking here
constexpr int kLargestSize = 400;  // pixels: bigger requests are clamped
constexpr int kProbeSize = 16;     // pixels: any size answers whether a face has a glyph
// Indexed by Style, as is kTtfStyles, so both lists must keep the order of that enum.
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
// Faces asked in turn for a character DejaVu lacks: Droid for Chinese and Japanese, Nanum for
// the Hangul syllables Droid lacks.
constexpr const char* kFallbackFontFiles[] = {"DroidSansFallbackFull.ttf", "NanumGothic.ttf"};
constexpr char32_t kFirstCjkCodepoint = 0x2E80;  // CJK radicals; kana, ideographs and Hangul lie above
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr int kTtfStyles[] = {TTF_STYLE_NORMAL, TTF_STYLE_BOLD, TTF_STYLE_ITALIC, TTF_STYLE_BOLD | TTF_STYLE_ITALIC};

// Code points of a UTF-8 text; a broken sequence stands as U+FFFD.
std::u32string decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks a continuation byte with no lead
        // before it.
        const int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        // A stray continuation byte, or a sequence that would run past the end of the text,
        // becomes U+FFFD. Only one byte is skipped, and decoding resumes at the next.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out += extra == 0 ? static_cast<char32_t>(b) : U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out += cp;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Writes the code points from `from` up to but not including `to` as UTF-8, the reverse of decode:
// 0x4E2D becomes E4 B8 AD again. Runs use the same half-open range.
std::string encode(const std::u32string& text, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        const char32_t c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// DejaVu has no glyphs from the CJK blocks on: such a text needs the fallback face.
bool needsCjkFont(const std::string& text) {
    // The limit also takes in everything above the CJK blocks, including the U+FFFD that decode
    // puts in for a broken byte.
    for (char32_t c : decode(text))
        if (c >= kFirstCjkCodepoint) return true;
    return false;
}

// A line may break after a space or next to a CJK character (those scripts use no spaces).
bool breaksAfter(const std::u32string& t, size_t i) {
    return t[i] == U' ' || t[i] >= kFirstCjkCodepoint || (i + 1 < t.size() && t[i + 1] >= kFirstCjkCodepoint);
}

// Runs of one line drawn by the same face: the first face that has the glyph, else the first face.
struct Run {
    size_t from, to;
    TTF_Font* face;
};

// `faces` must not be empty. When no face has the character the first one is returned, so a caller
// that needs to know has to ask that face again, as missingGlyphs does.
TTF_Font* faceFor(char32_t c, const std::vector<TTF_Font*>& faces) {
    for (TTF_Font* f : faces)
        if (TTF_GlyphIsProvided32(f, c)) return f;
    return faces.front();
}

std::vector<Run> runsOf(const std::u32string& line, const std::vector<TTF_Font*>& faces) {
    std::vector<Run> runs;
    for (size_t i = 0; i < line.size(); ++i) {
        TTF_Font* face = faceFor(line[i], faces);
        // Neighbours with the same face extend the last run, so two Latin letters and one
        // ideograph give the ranges 0 to 2 and 2 to 3. Fewer runs mean fewer separate renderings.
        if (runs.empty() || runs.back().face != face) runs.push_back({i, i + 1, face});
        else runs.back().to = i + 1;
    }
    return runs;
}

// The rectangle of `rgba` with any ink (alpha above zero). Only upright texts, drawn texel for
// pixel without filtering, are trimmed, so no clear border is needed round it.
void inkOf(const SDL_Surface& rgba, TextCache::Texture& tex) {
    // Starts with an inverted, empty rectangle: the first inked pixel sets all four sides, and x1
    // still at -1 afterwards means there was no ink.
    int x0 = rgba.w, y0 = rgba.h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {
        tex.inkX = tex.inkY = tex.inkWidth = tex.inkHeight = 0;
        return;
    }
    tex.inkX = x0;
    tex.inkY = y0;
    // Both ends are inclusive, hence the 1: ink in columns 3 to 7 gives inkX 3 and a width of 5.
    tex.inkWidth = x1 + 1 - x0;
    tex.inkHeight = y1 + 1 - y0;
}

}  // namespace

TextCache::~TextCache() {
    // Entries whose rendering failed have no texture; OpenGL ignores the id 0. Fonts must be
    // closed before TTF_Quit shuts the library down.
    for (auto& [key, tex] : textures_) glDeleteTextures(1, &tex.id);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

bool TextCache::init(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return false;
    }
    // Set before the font search so that the destructor still calls TTF_Quit when that search
    // fails.
    started_ = true;
    // Only the regular face is required, because the other styles can be derived from it. Missing
    // fallback files are simply left out of the list.
    auto regular = findDejaVuFont(kFontFiles[Regular]);
    if (!regular) {
        error = "the DejaVu fonts are missing (install fonts-dejavu-core); texts are not drawn";
        return false;
    }
    // A missing style file falls back to the regular face with SDL2_ttf's synthetic style.
    for (int s = 0; s < StyleCount; ++s) {
        auto file = findDejaVuFont(kFontFiles[s]);
        fontFiles_[s] = file ? file->string() : regular->string();
        styleFromFile_[s] = file.has_value();
    }
    for (const char* name : kFallbackFontFiles)
        if (auto file = findDejaVuFont(name)) fallbackFiles_.push_back(file->string());
    return true;
}

TTF_Font* TextCache::font(int pixelSize, Style style, int fallback) {
    const bool fromFallback = fallback >= 0 && fallback < static_cast<int>(fallbackFiles_.size());
    // Fallback faces get their own block of style numbers: DejaVu keeps the plain style value,
    // fallback 0 adds StyleCount, fallback 1 adds twice that. Without the shift they would collide
    // with DejaVu at the same size.
    auto key = std::make_pair(pixelSize, static_cast<int>(style) + (fromFallback ? (fallback + 1) * StyleCount : 0));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = fromFallback ? fallbackFiles_[static_cast<size_t>(fallback)] : fontFiles_[style];
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    // A face loaded from its own style file already has the right look; setting the style on it as
    // well would embolden or slant it twice.
    if (f && (fromFallback || !styleFromFile_[style])) TTF_SetFontStyle(f, kTtfStyles[style]);
    // A failed open is stored as null too, so the file is not tried again on each call. The cache
    // owns the font until the destructor; callers must not close it.
    fonts_[key] = f;
    return f;
}

std::vector<TTF_Font*> TextCache::faces(int pixelSize, Style style) {
    std::vector<TTF_Font*> out;
    // DejaVu has to come first, since faceFor prefers earlier faces and falls back to the first.
    // Without it the list is empty, which callers must check; a fallback that fails to open is
    // just skipped.
    TTF_Font* latin = font(pixelSize, style, kLatin);
    if (!latin) return out;
    out.push_back(latin);
    for (int n = 0; n < static_cast<int>(fallbackFiles_.size()); ++n)
        if (TTF_Font* f = font(pixelSize, style, n)) out.push_back(f);
    return out;
}

const TextCache::Texture* TextCache::get(const std::string& text, int pixelSize, Style style, int wrapWidth,
                                         Align align, bool toInk) {
    if (text.empty() || !ready()) return nullptr;
    // Clamped before the key is built, so requests of 500 and 400 pixels share one texture.
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    Key key{text, pixelSize, style, std::max(wrapWidth, 0), align, toInk};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.id ? &it->second : nullptr;
    }
    // The entry is made before rendering, so a failure leaves it behind without a texture and
    // later calls return null at once instead of trying again. The returned pointer belongs to the
    // cache and lasts until endFrame drops the entry.
    Texture& tex = textures_[key];
    tex.lastUsed = frame_;
    SDL_Surface* s = nullptr;
    if (!fallbackFiles_.empty() && needsCjkFont(text)) {
        s = renderMixed(text, pixelSize, style, std::max(wrapWidth, 0), align);
    } else {
        TTF_Font* f = font(pixelSize, style, kLatin);
        if (!f) return nullptr;
        // The alignment is a setting of the font, which texts with other alignments share, so it
        // is set before each rendering.
        TTF_SetFontWrappedAlign(f, align == Center ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
        // A wrap width of 0 breaks at newlines only.
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), kWhite, static_cast<Uint32>(std::max(wrapWidth, 0)));
    }
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    glGenTextures(1, &tex.id);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The painter's textures hold premultiplied colour.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // White text at alpha 128 becomes 255 * 128 / 255 = 128 in each colour channel. Linear
        // filtering at the glyph edges would otherwise mix in colour from clear pixels.
        for (int x = 0; x < rgba->w; ++x)
            for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<uint8_t>(row[x * 4 + c] * row[x * 4 + 3] / 255);
    }
    // width and height keep the full size even when the texture is trimmed; the ink fields tell
    // which part of it was uploaded.
    tex.width = rgba->w;
    tex.height = rgba->h;
    tex.inkWidth = tex.width;
    tex.inkHeight = tex.height;
    if (toInk) inkOf(*rgba, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length lets OpenGL step over the rest of each surface row, so the ink rectangle
    // uploads straight from the larger surface. It is context state and goes back to 0 below, or
    // later uploads would read their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    const auto* first = static_cast<const uint8_t*>(rgba->pixels) + tex.inkY * rgba->pitch + tex.inkX * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex.inkWidth, tex.inkHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    return &tex;
}

int TextCache::fittingSize(const std::string& text, int pixelSize, Style style, int width, int height) {
    // Whole-number steps of a tenth: 20, 18, 16, 14, 12, 10, 9, 8, 7. The last resort of 6 is
    // returned without a check, so the text may still overflow there. Each size tried leaves a
    // texture in the cache until it has been idle long enough.
    for (int size = std::min(pixelSize, kLargestSize); size > kSmallestSize; size = size * 9 / 10) {
        const Texture* t = get(text, size, style, width, Left);
        if (t && t->width <= width && t->height <= height) return size;
    }
    return kSmallestSize;
}

bool TextCache::breaksAtSpacesOnly(const std::string& text) { return !needsCjkFont(text); }

int TextCache::narrowSize(const std::string& text, int pixelSize, Style style, int width, bool wholeLine) {
    // lineFits_ is a separate map, so the alignment field can hold the wholeLine flag here without
    // clashing with texture keys.
    Key key{text, pixelSize, style, width, wholeLine ? 1 : 0, false};
    if (auto it = lineFits_.find(key); it != lineFits_.end()) {
        it->second.lastUsed = frame_;
        return it->second.size;
    }
    int size = 0;
    bool mixed = false;
    // Width of the widest word, or of the whole text when wholeLine is set. It reads `size` and
    // `mixed` by reference, so the loop below measures at the current size on each pass.
    auto widest = [&](TTF_Font* f) {
        int most = 0;
        for (size_t from = 0; from <= text.size();) {
            const size_t end = wholeLine ? text.size() : std::min(text.find(' ', from), text.size());
            int w = 0, h = 0;
            // Doubled, leading or trailing spaces give an empty word, which is stepped over.
            if (end <= from) {
                from = end + 1;
                continue;
            }
            if (mixed) w = mixedWidth(decode(text.substr(from, end - from)), size, style);
            else if (TTF_SizeUTF8(f, text.substr(from, end - from).c_str(), &w, &h) != 0) w = 0;
            most = std::max(most, w);
            from = end + 1;
        }
        return most;
    };
    size = std::clamp(pixelSize, 1, kLargestSize);
    mixed = !fallbackFiles_.empty() && needsCjkFont(text);
    for (; size > kSmallestSize; size = size * 9 / 10) {
        TTF_Font* f = font(size, style, kLatin);
        if (!f || widest(f) <= width) break;
    }
    // Matters only for requests below 6, which are raised to it; the loop itself never goes lower,
    // since 7 * 9 / 10 is 6.
    size = std::max(size, kSmallestSize);
    lineFits_[key] = {size, frame_};
    return size;
}

int TextCache::mixedWidth(const std::u32string& line, int pixelSize, Style style) {
    const std::vector<TTF_Font*> fs = faces(pixelSize, style);
    if (fs.empty()) return 0;
    int width = 0;
    // Adds up the runs as renderMixed places them, side by side. A run that cannot be measured
    // counts as 0.
    for (const Run& r : runsOf(line, fs)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(r.face, encode(line, r.from, r.to).c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

SDL_Surface* TextCache::renderMixed(const std::string& text, int pixelSize, Style style, int wrapWidth, Align align) {
    const std::vector<TTF_Font*> fs = faces(pixelSize, style);
    if (fs.empty()) return nullptr;
    // Greedy line breaking at the last allowed break that still fits.
    const std::u32string all = decode(text);
    std::vector<std::u32string> lines;
    // One pass for each paragraph. Using <= keeps the empty last line of a text that ends in a
    // newline.
    for (size_t start = 0; start <= all.size();) {
        size_t end = std::min(all.find(U'\n', start), all.size());
        std::u32string rest = all.substr(start, end - start);
        while (wrapWidth > 0 && rest.size() > 1 && mixedWidth(rest, pixelSize, style) > wrapWidth) {
            size_t cut = 0;
            for (size_t i = 0; i + 1 < rest.size(); ++i)
                if (breaksAfter(rest, i) && mixedWidth(rest.substr(0, i + 1), pixelSize, style) <= wrapWidth) cut = i + 1;
            // No allowed break fits, so the rest stays on one line wider than wrapWidth. Where a
            // break exists, cut is at least 1, so `rest` shrinks each round and the loop ends.
            if (cut == 0) break;
            // Trailing spaces are removed so that centred and right-aligned lines are placed by
            // their visible text.
            std::u32string head = rest.substr(0, cut);
            while (!head.empty() && head.back() == U' ') head.pop_back();
            lines.push_back(head);
            rest.erase(0, cut);
        }
        lines.push_back(rest);
        start = end + 1;
    }
    int ascent = 0, lineHeight = 0;
    for (TTF_Font* f : fs) {
        // The tallest ascent gives all runs of a line a common baseline: with ascents of 15 and
        // 17, the first face is drawn 2 pixels lower.
        ascent = std::max(ascent, TTF_FontAscent(f));
        lineHeight = std::max(lineHeight, TTF_FontLineSkip(f));
    }
    std::vector<int> widths;
    // Starts at 1 so that a text of empty lines still gets a surface with a valid width.
    int widest = 1;
    for (const auto& l : lines) widest = std::max(widest, widths.emplace_back(mixedWidth(l, pixelSize, style)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, widest, lineHeight * static_cast<int>(lines.size()), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    for (size_t n = 0; n < lines.size(); ++n) {
        const int spare = widest - widths[n];
        int x = align == Center ? spare / 2 : align == Right ? spare : 0;
        for (const Run& r : runsOf(lines[n], fs)) {
            SDL_Surface* piece = TTF_RenderUTF8_Blended(r.face, encode(lines[n], r.from, r.to).c_str(), kWhite);
            if (!piece) continue;
            // With blending off the piece's alpha is copied as it is, instead of being combined
            // with the clear surface.
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);  // runs sit side by side on a clear surface
            SDL_Rect at{x, static_cast<int>(n) * lineHeight + ascent - TTF_FontAscent(r.face), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, out, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
    }
    // The caller owns the surface; get frees it after converting it.
    return out;
}

std::string TextCache::missingGlyphs(const std::string& text, Style style) {
    const std::vector<TTF_Font*> fs = ready() ? faces(kProbeSize, style) : std::vector<TTF_Font*>{};
    // Without any face every character counts as missing.
    if (fs.empty()) return text;
    std::u32string missing;
    for (char32_t c : decode(text)) {
        if (c == U' ' || c == U'\n' || c == U'\t') continue;
        // Repeats are kept, so a character missing twice is listed twice. Spaces, newlines and
        // tabs are passed over above because they draw nothing.
        if (!TTF_GlyphIsProvided32(faceFor(c, fs), c)) missing += c;
    }
    return encode(missing, 0, missing.size());
}

void TextCache::endFrame() {
    ++frame_;
    // An entry last used in frame 10 survives frame 130 and goes in frame 131, when the difference
    // is 121.
    std::erase_if(lineFits_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        // The texture is deleted before the entry goes, since the entry holds the only id to it.
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace app
