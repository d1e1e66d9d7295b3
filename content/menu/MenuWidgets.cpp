/*
 * Builds the pieces the menu screens are made of, by passing shared sizes, anchors and colours to
 * the lower-level widgets helpers. Most pieces go through box, which places them from the parent's
 * centre; screen titles and the line under them hang from the top edge instead. Buttons and the
 * dropdown do no work themselves: they are bound to a handler component by operation name, so the
 * name has to be one the handler knows. The builders return the new component or object, which
 * callers use to adjust it or to store it in a controller. The slide helpers work on an object
 * that already exists and switch it off while they configure it.
 */
#include "content/menu/MenuWidgets.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/ButtonSlideAnimation.h"
#include "game/ui/Languages.h"
#include "game/ui/UISlideAnimation.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content::menu {

namespace {
constexpr float UnderTitleGap = 4.0f;      // canvas units between the title and the line under it
constexpr float SliderHandle = 40.0f;      // canvas units
const eng::Vec4 Track{0.22f, 0.25f, 0.33f, 1.0f};
}  // namespace

// pos is an offset from the parent's centre, so negative values go left and down.
eng::RectTransform* box(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    return widgets::rect(world, name, parent, Centre, pos, size);
}

eng::GameObject* screen(MenuContext& ctx, std::string_view name, std::string_view title) {
    eng::RectTransform* root = widgets::fill(ctx.world, name, ctx.screens);
    widgets::image(*root, Backdrop, "Solid")->raycastTarget = true;  // clicks stop at the screen on top
    eng::GameObject* go = &root->gameObject();
    // An empty title creates no object at all. Otherwise the title's centre is 84 + 48 = 132 units
    // below the canvas top.
    if (!title.empty()) {
        auto* t = widgets::rect(ctx.world, "Title", go, {0.5f, 1.0f}, {0.0f, -TopBarHeight - TitleTop}, {900.0f, TitleHeight});
        widgets::label(*t, std::string(title), TitleSize, widgets::Gold)->fontStyle = eng::FontStyle::Bold;
    }
    return go;
}

// Stacks the line below the title by adding up the distances from the canvas top. For a height of
// 36 the centre is at -84 - 48 - 32 - 4 - 18 = -186, so its upper edge is at -168, 4 units below
// the title's lower edge at -164.
eng::Text* underTitle(eng::World& world, std::string_view name, eng::GameObject* screen, std::string content, float height,
                      int fontSize, const eng::Vec4& color) {
    const float y = -TopBarHeight - TitleTop - TitleHeight * 0.5f - UnderTitleGap - height * 0.5f;
    auto* r = widgets::rect(world, name, screen, {0.5f, 1.0f}, {0.0f, y}, {900.0f, height});
    return widgets::label(*r, std::move(content), fontSize, color);
}

eng::Image* panel(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                  const eng::Vec4& color) {
    eng::Image* img = widgets::image(*box(world, name, parent, pos, size), color, "Panel");
    // A panel is decoration, so it must not take the clicks meant for what lies behind it.
    img->raycastTarget = false;
    return img;
}

eng::Text* text(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                std::string content, int fontSize, const eng::Vec4& color, eng::TextAnchor alignment) {
    return widgets::label(*box(world, name, parent, pos, size), std::move(content), fontSize, color, alignment);
}

eng::Button* actionButton(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size, std::string caption,
                          const eng::Vec4& color, eng::Component& handler, std::string_view call, std::string_view action,
                          std::string_view name) {
    // Buttons under one parent that share an action also share a name unless a name is passed,
    // which matters to code that looks objects up by name.
    return widgets::actionButton(world, name.empty() ? action : name, parent, Centre, pos, size, std::move(caption), color,
                                 handler, call, action);
}

eng::Button* callButton(eng::World& world, eng::GameObject* parent, std::string_view name, eng::Vec2 pos, eng::Vec2 size,
                        std::string caption, const eng::Vec4& color, eng::Component& handler, std::string_view call) {
    return widgets::actionButton(world, name, parent, Centre, pos, size, std::move(caption), color, handler, call);
}

// Makes a plain button first and then binds the call itself, because the number has to travel as
// an integer argument and not as an action string.
eng::Button* numberButton(eng::World& world, eng::GameObject* parent, std::string_view name, eng::Vec2 pos,
                          eng::Vec2 size, std::string caption, const eng::Vec4& color, eng::Component& handler,
                          std::string_view call, int number) {
    eng::Button* b = widgets::button(world, name, parent, Centre, pos, size, std::move(caption), color);
    b->onClick.addCall(handler, call, eng::CallArg(number));
    return b;
}

eng::Dropdown* languageDropdown(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                                eng::Component& handler, std::string_view call) {
    // Twelve rows make an open list of 12 * 36 = 432 units.
    constexpr float RowHeight = 36.0f;  // canvas units: twelve rows fit under or over any place
    eng::Image* bg = widgets::image(*box(world, "Language", parent, pos, size), CardDark);
    auto* dropdown = bg->gameObject().addComponent<eng::Dropdown>();
    dropdown->captionText = text(world, "Label", &bg->gameObject(), {0.0f, 0.0f}, size, "", 24);
    dropdown->itemHeight = RowHeight;
    // Options follow the order of Languages::ownNames, and the handler receives the chosen index.
    // Reordering that table would therefore change which language an index means.
    dropdown->addOptions(std::vector<std::string>(Languages::ownNames.begin(), Languages::ownNames.end()));
    // Bound after the options are added, so filling the list cannot trigger the handler.
    dropdown->onValueChanged.addValueCall(handler, call);
    return dropdown;
}

eng::Image* picture(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                    std::string sprite, const eng::Vec4& color) {
    eng::Image* img = widgets::image(*box(world, name, parent, pos, size), color, std::move(sprite));
    img->raycastTarget = false;
    // Keeps the sprite's proportions when the box has a different shape, so icons are not
    // stretched.
    img->preserveAspect = true;
    return img;
}

// Builds the track on the root, with separate areas under it for the fill and the handle, and then
// gives both moving parts to the Slider. The Slider sits on the root beside the track image.
eng::Slider* slider(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::RectTransform* root = box(world, name, parent, pos, size);
    widgets::image(*root, Track, "SliderTrack");
    eng::GameObject* go = &root->gameObject();
    auto* fillArea = widgets::fill(world, "Fill Area", go);
    auto* fillRect = widgets::fill(world, "Fill", &fillArea->gameObject());
    // The fill and the knob ignore clicks, so they do not come between the pointer and the root
    // that holds the Slider.
    widgets::image(*fillRect, Accent, "SliderFill")->raycastTarget = false;
    auto* handleArea = widgets::fill(world, "Handle Slide Area", go);
    auto* handle = widgets::fill(world, "Handle", &handleArea->gameObject());
    // The handle is stretched over its area, so its vertical size is added to the area's height:
    // on a slider 22 high it becomes 22 + 20 = 42 and stands out above and below the track.
    handle->sizeDelta = {SliderHandle, SliderHandle * 0.5f};
    widgets::image(*handle, widgets::Ink, "Knob")->raycastTarget = false;
    auto* s = go->addComponent<eng::Slider>();
    s->fillRect = fillRect;
    s->handleRect = handle;
    return s;
}

// The slide wakes with its settings in place: the object is off while they are set.
UISlideAnimation* slideIn(eng::GameObject& go, SlideFrom from, float seconds, UISlideAnimation* after) {
    // Remembers the object's own active flag, so an object that was hidden before the call stays
    // hidden and a shown one comes back on. Setting the fields after switching it on again would
    // let the slide wake with its default values.
    const bool shown = go.activeSelf();
    go.setActive(false);
    auto* slide = go.addComponent<UISlideAnimation>();
    slide->slideFrom = from;
    slide->time = seconds;
    slide->playWhenThisEnds = after;
    go.setActive(shown);
    return slide;
}

// Uses the same off, configure, restore order as slideIn. It takes no duration, and actWhenEnabled
// must be set before the object comes back on for the first showing to slide as well.
ButtonSlideAnimation* buttonSlideIn(eng::GameObject& go, SlideFrom from, ButtonSlideAnimation* after) {
    const bool shown = go.activeSelf();
    go.setActive(false);
    auto* slide = go.addComponent<ButtonSlideAnimation>();
    slide->slideFrom = from;
    slide->actWhenEnabled = true;
    slide->playWhenThisEnds = after;
    go.setActive(shown);
    return slide;
}

// ctx.handler is dereferenced for the back button, so it must be set before this is called.
eng::GameObject* placeholderScreen(MenuContext& ctx, std::string_view name, std::string_view title,
                                   std::string_view whatWillBeThere, int backTo) {
    eng::GameObject* go = screen(ctx, name, title);
    panel(ctx.world, "Card", go, {0.0f, -10.0f}, {820.0f, 260.0f});
    eng::Text* line = text(ctx.world, "Coming", go, {0.0f, 20.0f}, {740.0f, 150.0f}, std::string(whatWillBeThere), BodySize, Muted);
    // Lets the font size adapt, since the length of the caller's line is not known here and the
    // box is fixed at 740 by 150.
    line->bestFit = true;
    numberButton(ctx.world, go, "Back", {0.0f, -90.0f}, {260.0f, 64.0f}, "BACK", widgets::ButtonGrey, *ctx.handler,
                 "setScreen", backTo);
    return go;
}

}  // namespace yb::content::menu
