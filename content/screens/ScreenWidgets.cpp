/*
 * Creates UI objects and puts the engine's components on them, in small steps that build on one
 * another. rect and fill make a new object with its rectangle; image, filledBar and label dress an
 * object that already has one; button and actionButton combine these into a finished control. The
 * returned pointers let a caller go on setting properties, such as a bold font or a click handler.
 */
#include "content/screens/ScreenWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace yb::content::widgets {

namespace {
constexpr int CaptionSize = 26;  // canvas units
}  // namespace

eng::RectTransform* rect(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size) {
    auto* r = world.createObject(std::string(name), parent)->addComponent<eng::RectTransform>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and
    // sizeDelta is simply its size.
    r->setAnchors(anchor, anchor);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}

eng::RectTransform* fill(eng::World& world, std::string_view name, eng::GameObject* parent) {
    auto* r = world.createObject(std::string(name), parent)->addComponent<eng::RectTransform>();
    r->stretchToFill();
    return r;
}

eng::Image* image(eng::RectTransform& r, const eng::Vec4& color, std::string sprite) {
    auto* img = r.gameObject().addComponent<eng::Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return img;
}

eng::Image* filledBar(eng::RectTransform& r, const eng::Vec4& color, float amount) {
    auto* img = image(r, color);
    img->type = eng::ImageType::Filled;
    img->fillMethod = eng::FillMethod::Horizontal;
    img->setFillAmount(amount);
    // A bar only displays, so it must not catch the pointer in place of a control beneath it.
    img->raycastTarget = false;
    return img;
}

eng::Text* label(eng::RectTransform& r, std::string text, int fontSize, const eng::Vec4& color, eng::TextAnchor alignment) {
    auto* t = r.gameObject().addComponent<eng::Text>(std::move(text));
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

eng::Button* button(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                    eng::Vec2 pos, eng::Vec2 size, std::string caption, const eng::Vec4& color) {
    auto* r = rect(world, name, parent, anchor, pos, size);
    image(*r, color, "Button");
    auto* b = r->gameObject().addComponent<eng::Button>();
    // The caption is a child stretched over the whole button, which centres the text on it through
    // label's default alignment.
    auto* text = fill(world, "Caption", &r->gameObject());
    auto* t = label(*text, std::move(caption), CaptionSize);
    t->fontStyle = eng::FontStyle::Bold;
    return b;
}

eng::Button* actionButton(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                          eng::Vec2 pos, eng::Vec2 size, std::string caption, const eng::Vec4& color,
                          eng::Component& handler, std::string_view call, std::string_view arg) {
    auto* b = button(world, name, parent, anchor, pos, size, std::move(caption), color);
    // Without an argument the call is bound with no CallArg at all, so an empty string cannot be
    // passed on as an argument.
    if (arg.empty()) b->onClick.addCall(handler, call);
    else b->onClick.addCall(handler, call, eng::CallArg(std::string(arg)));
    return b;
}

}  // namespace yb::content::widgets
