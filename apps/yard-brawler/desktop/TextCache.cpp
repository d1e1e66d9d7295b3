#include "TextCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "FontLocator.h"
#include "Gl.h"

namespace app {

namespace {

constexpr int kKeepFrames = 120;   // frames a text texture survives without being drawn
constexpr int kSmallestSize = 6;   // pixels: best fit stops shrinking here
constexpr int kLargestSize = 400;  // pixels: bigger requests are clamped
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
constexpr const char* kCjkFontFile = "DroidSansFallbackFull.ttf";
constexpr char32_t kFirstCjkCodepoint = 0x2E80;  // CJK radicals; kana, ideographs and Hangul lie above
constexpr int kTtfStyles[] = {TTF_STYLE_NORMAL, TTF_STYLE_BOLD, TTF_STYLE_ITALIC, TTF_STYLE_BOLD | TTF_STYLE_ITALIC};

// DejaVu has no glyphs from the CJK blocks on: such a text is drawn with the fallback face.
bool needsCjkFont(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0xE0 || i + 2 >= text.size()) continue;
        const char32_t cp = b >= 0xF0 ? 0x10000
                                      : (static_cast<char32_t>(b & 0x0F) << 12) |
                                            (static_cast<char32_t>(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6);
        if (cp >= kFirstCjkCodepoint) return true;
    }
    return false;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, tex] : textures_) glDeleteTextures(1, &tex.id);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

bool TextCache::init(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
        return false;
    }
    started_ = true;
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
    if (auto cjk = findDejaVuFont(kCjkFontFile)) cjkFile_ = cjk->string();
    return true;
}

TTF_Font* TextCache::font(int pixelSize, Style style, bool cjk) {
    cjk = cjk && !cjkFile_.empty();
    auto key = std::make_pair(pixelSize, static_cast<int>(style) + (cjk ? StyleCount : 0));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(cjk ? cjkFile_.c_str() : fontFiles_[style].c_str(), pixelSize);
    if (f && (cjk || !styleFromFile_[style])) TTF_SetFontStyle(f, kTtfStyles[style]);
    fonts_[key] = f;
    return f;
}

const TextCache::Texture* TextCache::get(const std::string& text, int pixelSize, Style style, int wrapWidth,
                                         Align align) {
    if (text.empty() || !ready()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kLargestSize);
    Key key{text, pixelSize, style, std::max(wrapWidth, 0), align};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.id ? &it->second : nullptr;
    }
    Texture& tex = textures_[key];
    tex.lastUsed = frame_;
    TTF_Font* f = font(pixelSize, style, needsCjkFont(text));
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == Center ? TTF_WRAPPED_ALIGN_CENTER
                               : align == Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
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
        for (int x = 0; x < rgba->w; ++x)
            for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<uint8_t>(row[x * 4 + c] * row[x * 4 + 3] / 255);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    tex.width = rgba->w;
    tex.height = rgba->h;
    SDL_FreeSurface(rgba);
    return &tex;
}

int TextCache::fittingSize(const std::string& text, int pixelSize, Style style, int width, int height) {
    for (int size = std::min(pixelSize, kLargestSize); size > kSmallestSize; size = size * 9 / 10) {
        const Texture* t = get(text, size, style, width, Left);
        if (t && t->width <= width && t->height <= height) return size;
    }
    return kSmallestSize;
}

int TextCache::narrowSize(const std::string& text, int pixelSize, Style style, int width, bool wholeLine) {
    Key key{text, pixelSize, style, width, wholeLine ? 1 : 0};
    if (auto it = lineFits_.find(key); it != lineFits_.end()) {
        it->second.lastUsed = frame_;
        return it->second.size;
    }
    auto widest = [&](TTF_Font* f) {
        int most = 0;
        for (size_t from = 0; from <= text.size();) {
            const size_t end = wholeLine ? text.size() : std::min(text.find(' ', from), text.size());
            int w = 0, h = 0;
            if (end > from && TTF_SizeUTF8(f, text.substr(from, end - from).c_str(), &w, &h) == 0) most = std::max(most, w);
            from = end + 1;
        }
        return most;
    };
    int size = std::clamp(pixelSize, 1, kLargestSize);
    const bool cjk = needsCjkFont(text);
    for (; size > kSmallestSize; size = size * 9 / 10) {
        TTF_Font* f = font(size, style, cjk);
        if (!f || widest(f) <= width) break;
    }
    size = std::max(size, kSmallestSize);
    lineFits_[key] = {size, frame_};
    return size;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(lineFits_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace app
