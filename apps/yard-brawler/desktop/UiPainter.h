#pragma once
// Draws every active root canvas of the World over the 3D view, from its widgets: images
// (sprite pictures drawn by code, colour, simple, nine-slice and filled), texts through
// SDL2_ttf, canvas group fades, and the looks of buttons: brighter under the mouse, darker and
// pushed in while pressed, greyed when disabled, and a pulsing frame round the one the
// keyboard or pad has in focus. Canvases draw in sorting order; inside one, elements in
// hierarchy order, later on top.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Batch2D.h"
#include "TextCache.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"

namespace eng {
class World;
class GameObject;
class Graphic;
class Image;
class Selectable;
class Text;
}  // namespace eng

namespace app {

struct FrameReport;

class UiPainter {
public:
    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // False only when drawing is impossible; missing fonts only leave texts out (see `warning`).
    bool init(std::string& error, std::string& warning);
    // Lays out the frame's canvases; with a report, notes every text and image and where.
    void prepare(eng::World& world, int width, int height, FrameReport* report = nullptr);
    // Whether the prepared frame hides the whole window (a loading screen), so the scene need not be drawn.
    bool coversWindow() const { return batch_.coversScreen(); }
    // What the prepared frame's veils (fades, the red glow of a blow) do to the scene under it.
    const Veil& sceneVeil() const { return batch_.sceneVeil(); }
    // Draws the prepared frame over what the window shows.
    void draw();

private:
    struct SpriteTexture {
        unsigned id = 0;  // 0: plain white
        float width = 1.0f, height = 1.0f;  // picture pixels
        float border = 0.0f;                // nine-slice border, picture pixels
    };
    struct PixelRect {
        float x, y, w, h;
    };

    void drawTree(const eng::GameObject& go, const eng::CanvasViewport& view, Batch2D::Affine turn);
    void drawImage(const eng::Image& image, PixelRect r, const eng::Vec4& color, float uiScale);
    void drawPicture(const SpriteTexture& tex, PixelRect r, const eng::Vec4& color, float uiScale);
    void drawRadial(const eng::Image& image, const SpriteTexture& tex, PixelRect r, const eng::Vec4& color);
    void drawText(const eng::Text& text, PixelRect r, const eng::Vec4& color, float uiScale);
    const SpriteTexture& sprite(const std::string& name);
    eng::Vec4 tinted(const eng::Graphic& g) const;
    // Clips to `r` within the scrolling list's mask in force, or to the mask alone.
    void clipTo(const PixelRect* r);
    PixelRect within(const PixelRect& r) const;  // r cut to the mask in force
    const eng::Selectable* lookOf(const eng::Graphic& g) const;
    void drawFocusFrame(const eng::GameObject& go, PixelRect r, float uiScale);

    Batch2D batch_;
    TextCache text_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_map<const eng::Graphic*, const eng::Selectable*> looks_;  // graphics that show a button's state
    float pulse_ = 1.0f;  // the focus frame's brightness this frame
    std::vector<eng::Canvas*> canvases_;
    FrameReport* report_ = nullptr;
    int height_ = 0;
    std::optional<PixelRect> mask_;  // the visible area of the scrolling list being drawn
};

}  // namespace app
