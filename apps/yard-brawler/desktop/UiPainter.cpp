#include "UiPainter.h"

#include <algorithm>
#include <cmath>

#include "FrameReport.h"
#include "Gl.h"
#include "SpritePainter.h"
#include "engine/services/Localization.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr float kPanelCorner = 16.0f;  // canvas units of a panel's rounded corner on screen
constexpr int kRadialSteps = 96;       // segments of a full radial fill
constexpr float kDisabledGrey = 0.6f;  // how far a disabled button's colour turns grey
constexpr float kHoverLift = 0.22f;    // how far a button under the mouse turns towards white
constexpr float kPressInset = 3.0f;    // canvas units a pressed button shrinks on each side
constexpr float kFocusGap = 5.0f;      // canvas units between a focused button and its frame
constexpr float kFocusWidth = 4.0f;    // canvas units of the frame's line
constexpr float kFocusPulseHz = 1.5f;
const eng::Vec4 kFocusColor{1.0f, 0.9f, 0.3f, 1.0f};
constexpr float kLineMargin = 8.0f;    // canvas units a one-line text keeps from each side
constexpr float kLineHeight = 1.17f;   // a line's height per pixel of font size

TextCache::Style styleOf(eng::FontStyle s) {
    switch (s) {
        case eng::FontStyle::Bold: return TextCache::Bold;
        case eng::FontStyle::Italic: return TextCache::Italic;
        case eng::FontStyle::BoldAndItalic: return TextCache::BoldItalic;
        case eng::FontStyle::Normal: break;
    }
    return TextCache::Regular;
}

std::string pathOf(const eng::GameObject& go) {
    const eng::Transform* parent = go.transform().parent();
    return parent ? pathOf(parent->gameObject()) + "/" + go.name() : go.name();
}

// A rectangle too low for two lines holds a caption or a label, which is drawn smaller rather
// than wrapped or run past its edges; a taller one may wrap between words.
bool isOneLine(float height, int pixelSize) { return height < 2.0f * kLineHeight * static_cast<float>(pixelSize); }

// Each smaller level averages 2x2 pixels of the one above. Done here rather than by the driver:
// software OpenGL builds a shader for its own mipmap pass, a stall of some 100 ms on first use.
void uploadWithMipmaps(int width, int height, std::vector<uint8_t> pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (width == 1 && height == 1) return;
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        std::vector<uint8_t> half(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        auto at = [&](int x, int y, int c) {  // an odd last row or column is used twice
            const size_t i = static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1);
            return static_cast<int>(pixels[i * 4 + c]);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                    at(2 * x + 1, 2 * y + 1, c);
                    half[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
                }
        pixels = std::move(half);
        width = w;
        height = h;
    }
}

}  // namespace

UiPainter::~UiPainter() {
    for (auto& [name, tex] : sprites_)
        if (tex.id) glDeleteTextures(1, &tex.id);
}

bool UiPainter::init(std::string& error, std::string& warning) {
    if (!batch_.init(error)) return false;
    text_.init(warning);
    return true;
}

void UiPainter::prepare(eng::World& world, int width, int height, FrameReport* report) {
    report_ = report;
    height_ = height;
    looks_.clear();
    for (eng::Selectable* s : world.findObjectsOfType<eng::Selectable>())
        if (const eng::Graphic* g = s->graphic()) looks_[g] = s;
    const float phase = static_cast<float>(world.time().unscaledTime()) * kFocusPulseHz * 2.0f * eng::math::Pi;
    pulse_ = 0.85f + 0.15f * std::sin(phase);

    canvases_.clear();
    for (eng::Canvas* c : world.findObjectsOfType<eng::Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases_.push_back(c);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const eng::Canvas* a, const eng::Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    batch_.begin(width, height);
    mask_.reset();
    for (eng::Canvas* c : canvases_) drawTree(c->gameObject(), c->viewport(width, height), {});
    text_.endFrame();
    report_ = nullptr;
}

void UiPainter::draw() { batch_.end(); }

// `turn` carries the turns of the ancestors, each about its own pivot (a spinning prize wheel
// takes its labels round with it).
void UiPainter::drawTree(const eng::GameObject& go, const eng::CanvasViewport& view, Batch2D::Affine turn) {
    if (!go.activeInHierarchy()) return;
    const eng::RectTransform* rt = go.getComponent<eng::RectTransform>();
    if (rt) {
        const float degrees = eng::math::eulerAngles(go.transform().localRotation()).z;
        if (degrees != 0.0f) turn = turn.turnedAbout(view.canvasToScreen(rt->canvasPivot()), degrees * eng::math::Deg2Rad);
        batch_.setTransform(turn);
        for (const auto& c : go.components()) {
            const auto* g = dynamic_cast<const eng::Graphic*>(c.get());
            if (!g || !g->shouldDraw()) continue;
            const eng::Rect cr = rt->canvasRect();
            const eng::Vec2 lo = view.canvasToScreen(cr.min());
            const PixelRect r{lo.x, lo.y, cr.width * view.scale.x, cr.height * view.scale.y};
            const float uiScale = view.scale.y;
            const eng::Selectable* look = lookOf(*g);
            if (const auto* image = dynamic_cast<const eng::Image*>(g)) {
                PixelRect shown = r;
                if (look && look->state() == eng::SelectionState::Pressed) {
                    const float in = std::min({kPressInset * uiScale, r.w * 0.25f, r.h * 0.25f});
                    shown = {r.x + in, r.y + in, r.w - 2.0f * in, r.h - 2.0f * in};
                }
                drawImage(*image, shown, tinted(*g), uiScale);
            } else if (const auto* text = dynamic_cast<const eng::Text*>(g)) {
                drawText(*text, r, tinted(*g), uiScale * rt->canvasScale().y);
            }
            if (look && look->hasFocus() && look->isInteractable()) drawFocusFrame(go, r, uiScale);
        }
    }
    // A scrolling list shows its entries only inside its visible area.
    const eng::RectMask* mask = go.getComponent<eng::RectMask>();
    const std::optional<PixelRect> outerMask = mask_;
    if (rt && mask && mask->enabled()) {
        const eng::Rect cr = rt->canvasRect();
        const eng::Vec2 lo = view.canvasToScreen(cr.min());
        const PixelRect area{lo.x, lo.y, cr.width * view.scale.x, cr.height * view.scale.y};
        mask_ = within(area);
        clipTo(nullptr);
    }
    for (const eng::Transform* child : go.transform().children()) drawTree(child->gameObject(), view, turn);
    if (rt && mask && mask->enabled()) {
        mask_ = outerMask;
        clipTo(nullptr);
    }
}

UiPainter::PixelRect UiPainter::within(const PixelRect& r) const {
    if (!mask_) return r;
    const float x0 = std::max(r.x, mask_->x), y0 = std::max(r.y, mask_->y);
    const float x1 = std::min(r.x + r.w, mask_->x + mask_->w), y1 = std::min(r.y + r.h, mask_->y + mask_->h);
    constexpr float kNothing = 0.01f;  // the batch takes an empty clip as none: keep a sliver
    return {x0, y0, std::max(kNothing, x1 - x0), std::max(kNothing, y1 - y0)};
}

void UiPainter::clipTo(const PixelRect* r) {
    if (!r && !mask_) {
        batch_.clearClip();
        return;
    }
    const PixelRect c = r ? within(*r) : *mask_;
    batch_.setClip(c.x, c.y, c.w, c.h);
}

const eng::Selectable* UiPainter::lookOf(const eng::Graphic& g) const {
    auto it = looks_.find(&g);
    return it == looks_.end() ? nullptr : it->second;
}

// The graphic's colour with its canvas groups' fade and its button's look.
eng::Vec4 UiPainter::tinted(const eng::Graphic& g) const {
    eng::Vec4 c = g.color;
    c.a = g.effectiveAlpha();
    const eng::Selectable* look = lookOf(g);
    if (!look) return c;
    const eng::SelectionState state = look->state();
    c *= look->currentTint();
    if (state == eng::SelectionState::Disabled) {  // faded and greyed
        const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        c = eng::Vec4(glm::mix(eng::Vec3(c), eng::Vec3(grey), kDisabledGrey), c.a);
    } else if (state == eng::SelectionState::Highlighted) {
        c = eng::Vec4(glm::mix(eng::Vec3(c), eng::Vec3(1.0f), kHoverLift), c.a);
    }
    return c;
}

// Four bars round the button, outside it, so the player sees where the keys are.
void UiPainter::drawFocusFrame(const eng::GameObject& go, PixelRect r, float uiScale) {
    const float gap = kFocusGap * uiScale, line = std::max(2.0f, kFocusWidth * uiScale);
    const PixelRect o{r.x - gap - line, r.y - gap - line, r.w + 2.0f * (gap + line), r.h + 2.0f * (gap + line)};
    const eng::Vec4 color{kFocusColor.r, kFocusColor.g, kFocusColor.b, kFocusColor.a * pulse_};
    batch_.setTexture(0);
    batch_.quad(o.x, o.y, o.w, line, 0.0f, 1.0f, 1.0f, 0.0f, color);
    batch_.quad(o.x, o.y + o.h - line, o.w, line, 0.0f, 1.0f, 1.0f, 0.0f, color);
    batch_.quad(o.x, o.y + line, line, o.h - 2.0f * line, 0.0f, 1.0f, 1.0f, 0.0f, color);
    batch_.quad(o.x + o.w - line, o.y + line, line, o.h - 2.0f * line, 0.0f, 1.0f, 1.0f, 0.0f, color);
    if (report_)
        report_->images.push_back({go.name(), pathOf(go), "FocusFrame", {o.x, static_cast<float>(height_) - o.y - o.h, o.w, o.h}, color, 1.0f});
}

void UiPainter::drawImage(const eng::Image& image, PixelRect r, const eng::Vec4& color, float uiScale) {
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    const SpriteTexture& tex = sprite(image.sprite);
    if (report_) {
        const float fill = image.type == eng::ImageType::Filled ? image.fillAmount() : 1.0f;
        report_->images.push_back({image.gameObject().name(), pathOf(image.gameObject()), image.sprite,
                                   {r.x, static_cast<float>(height_) - r.y - r.h, r.w, r.h}, color, fill});
    }
    if (image.preserveAspect && tex.border == 0.0f) {
        const float aspect = tex.width / tex.height;
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    if (image.type != eng::ImageType::Filled || image.fillAmount() >= 1.0f) {
        drawPicture(tex, r, color, uiScale);
        return;
    }
    const float f = image.fillAmount();
    if (f <= 0.0f) return;
    if (image.fillMethod == eng::FillMethod::Radial360) {
        drawRadial(image, tex, r, color);
        return;
    }
    // Straight fills show the whole picture through a window over the filled part.
    PixelRect clip = r;
    if (image.fillMethod == eng::FillMethod::Horizontal) {
        clip.w = r.w * f;
        if (image.fillOrigin == 1) clip.x = r.x + r.w - clip.w;
    } else {
        clip.h = r.h * f;
        if (image.fillOrigin == 1) clip.y = r.y + r.h - clip.h;
    }
    clipTo(&clip);
    drawPicture(tex, r, color, uiScale);
    clipTo(nullptr);
}

// The picture stretched over r; a nine-slice picture keeps its corners.
void UiPainter::drawPicture(const SpriteTexture& tex, PixelRect r, const eng::Vec4& color, float uiScale) {
    batch_.setTexture(tex.id);
    if (tex.border <= 0.0f) {
        batch_.quad(r.x, r.y, r.w, r.h, 0.0f, 1.0f, 1.0f, 0.0f, color);
        return;
    }
    const float b = std::min({kPanelCorner * uiScale, r.w * 0.5f, r.h * 0.5f});
    const float ub = tex.border / tex.width, vb = tex.border / tex.height;
    const float xs[4] = {r.x, r.x + b, r.x + r.w - b, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - b, r.y + r.h};
    const float us[4] = {0.0f, ub, 1.0f - ub, 1.0f};
    const float vs[4] = {1.0f, 1.0f - vb, vb, 0.0f};  // pictures are stored top row first
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            batch_.quad(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], us[i], vs[j], us[i + 1], vs[j + 1], color);
}

// A pie of the picture, from the fill origin round by the fill amount.
void UiPainter::drawRadial(const eng::Image& image, const SpriteTexture& tex, PixelRect r, const eng::Vec4& color) {
    batch_.setTexture(tex.id);
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    const float start = startAngles[std::clamp(image.fillOrigin, 0, 3)] * eng::math::Deg2Rad;
    const float sweep = image.fillAmount() * 2.0f * eng::math::Pi * (image.fillClockwise ? -1.0f : 1.0f);
    const eng::Vec2 centre(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
    auto vertexAt = [&](float angle) {
        // Where the ray from the centre leaves the rectangle.
        const eng::Vec2 d(std::cos(angle), std::sin(angle));
        const float t = std::min(std::fabs(d.x) > 1e-6f ? r.w * 0.5f / std::fabs(d.x) : 1e9f,
                                 std::fabs(d.y) > 1e-6f ? r.h * 0.5f / std::fabs(d.y) : 1e9f);
        const eng::Vec2 p = centre + d * t;
        return Batch2D::Vertex{p.x, p.y, (p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h, color.r, color.g, color.b, color.a};
    };
    const Batch2D::Vertex mid{centre.x, centre.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a};
    const int steps = std::max(1, static_cast<int>(std::ceil(kRadialSteps * image.fillAmount())));
    Batch2D::Vertex prev = vertexAt(start);
    for (int i = 1; i <= steps; ++i) {
        Batch2D::Vertex next = vertexAt(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        batch_.triangle(mid, prev, next);
        prev = next;
    }
}

void UiPainter::drawText(const eng::Text& text, PixelRect r, const eng::Vec4& color, float uiScale) {
    if (text.text.empty() || !text_.ready()) return;
    const std::string shown = eng::Localization::of(text.world()).translate(text.text);
    const int wrap = std::max(1, static_cast<int>(std::lround(r.w)));
    int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * uiScale)));
    const TextCache::Style style = styleOf(text.fontStyle);
    if (text.bestFit) size = text_.fittingSize(shown, size, style, wrap, static_cast<int>(r.h));
    else if (shown.find('\n') == std::string::npos) {
        // A rectangle for several lines may wrap between words, so each word must fit its width
        // (a single long word such as "EINSTELLUNGEN" included); a Chinese or Japanese text
        // without spaces wraps anywhere, so only its one-line rectangles need it smaller.
        const bool oneLine = isOneLine(r.h, size);
        const float room = std::max(1.0f, r.w - 2.0f * kLineMargin * uiScale);
        if (oneLine || shown.find(' ') != std::string::npos || TextCache::breaksAtSpacesOnly(shown))
            size = text_.narrowSize(shown, size, style, static_cast<int>(room), oneLine);
    }
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const auto align = static_cast<TextCache::Align>(column);
    // A turned text keeps its whole box: filtered, its samples then fall exactly where they always did.
    const TextCache::Texture* tex = text_.get(shown, size, style, wrap, align, !batch_.turned());
    if (!tex) return;
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
    if (tex->inkWidth > 0) {
        // Only the part of the box the texture holds is drawn: the rest is clear.
        const float inkX = std::round(x) + static_cast<float>(tex->inkX);
        const float inkY = std::round(y) + h - static_cast<float>(tex->inkY + tex->inkHeight);
        batch_.setTexture(tex->id, true);
        batch_.quad(inkX, inkY, static_cast<float>(tex->inkWidth), static_cast<float>(tex->inkHeight), 0.0f, 1.0f,
                    1.0f, 0.0f, color);
    }
    if (report_)
        report_->texts.push_back({text.gameObject().name(), pathOf(text.gameObject()), shown,
                                  {std::round(x), static_cast<float>(height_) - std::round(y) - h, w, h}, color,
                                  text_.missingGlyphs(shown, style)});
}

const UiPainter::SpriteTexture& UiPainter::sprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpritePicture picture = SpritePainter::paint(name);
    SpriteTexture tex;
    tex.width = static_cast<float>(picture.canvas.width());
    tex.height = static_cast<float>(picture.canvas.height());
    tex.border = picture.border;
    if (!picture.plain) {
        glGenTextures(1, &tex.id);
        glBindTexture(GL_TEXTURE_2D, tex.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        uploadWithMipmaps(picture.canvas.width(), picture.canvas.height(), picture.canvas.rgba());
    }
    return sprites_.emplace(name, tex).first->second;
}

}  // namespace app
