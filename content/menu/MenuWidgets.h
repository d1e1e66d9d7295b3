#pragma once
// The shared widget helpers of the menu screens, on the 1280x720 canvas (origin bottom-left).
// A screen is a full-canvas root with a backdrop and a title under the top bar; buttons are
// bound to a handler's operation with an action string or a number, as the scene's author
// would bind them.
#include <string>
#include <string_view>

#include "content/menu/MenuContext.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "game/ui/SlideFrom.h"

namespace eng {
class Button;
class Component;
class Dropdown;
class Image;
class RectTransform;
class Slider;
}  // namespace eng

namespace yb {
class ButtonSlideAnimation;
class UISlideAnimation;
}  // namespace yb

namespace yb::content::menu {

// Colours and sizes the screens share.
inline const eng::Vec4 Backdrop{0.06f, 0.07f, 0.11f, 1.0f};
inline const eng::Vec4 Card{0.12f, 0.16f, 0.27f, 0.96f};
inline const eng::Vec4 CardDark{0.08f, 0.1f, 0.17f, 0.96f};
inline const eng::Vec4 Accent{0.95f, 0.45f, 0.16f, 1.0f};
inline const eng::Vec4 Muted{0.72f, 0.76f, 0.84f, 1.0f};
inline const eng::Vec4 ButtonBlue{0.18f, 0.36f, 0.72f, 1.0f};
inline const eng::Vec2 Centre{0.5f, 0.5f};
inline constexpr float TopBarHeight = 84.0f;  // canvas units the top bar takes off every screen
inline constexpr int TitleSize = 44;
inline constexpr float TitleTop = 48.0f;     // canvas units from under the top bar to the title's centre
inline constexpr float TitleHeight = 64.0f;  // canvas units
inline constexpr int BodySize = 26;

// A screen root named `name`, filling the canvas, with the backdrop and `title` at its top.
eng::GameObject* screen(MenuContext& ctx, std::string_view name, std::string_view title);
// A line just under the screen's title, anchored to the top like the title, so the two never
// meet however the canvas grows on a squarer window.
eng::Text* underTitle(eng::World& world, std::string_view name, eng::GameObject* screen, std::string content, float height,
                      int fontSize, const eng::Vec4& color);
// A rectangle anchored at the parent's centre, `pos` from it.
eng::RectTransform* box(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
// A rounded panel.
eng::Image* panel(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                  const eng::Vec4& color = Card);
eng::Text* text(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                std::string content, int fontSize = BodySize, const eng::Vec4& color = widgets::Ink,
                eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// A button calling handler.call(action); the action string is also the button's name unless given.
eng::Button* actionButton(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size, std::string caption,
                          const eng::Vec4& color, eng::Component& handler, std::string_view call, std::string_view action,
                          std::string_view name = {});
// A button calling handler.call() with no argument, or with a number.
eng::Button* callButton(eng::World& world, eng::GameObject* parent, std::string_view name, eng::Vec2 pos, eng::Vec2 size,
                        std::string caption, const eng::Vec4& color, eng::Component& handler, std::string_view call);
eng::Button* numberButton(eng::World& world, eng::GameObject* parent, std::string_view name, eng::Vec2 pos,
                          eng::Vec2 size, std::string caption, const eng::Vec4& color, eng::Component& handler,
                          std::string_view call, int number);
// A picture (sprite drawn by the desktop painter) that takes no clicks.
eng::Image* picture(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                    std::string sprite, const eng::Vec4& color = widgets::Ink);
// The language dropdown: the twelve languages, each in its own tongue, in the stored order;
// a choice calls handler.call(index).
eng::Dropdown* languageDropdown(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size,
                                eng::Component& handler, std::string_view call);
// A horizontal slider with a track, a fill and a handle.
eng::Slider* slider(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size);
// A screen whose real content another part of the game brings: its title, a line saying what
// will be there, and a back button to screen `backTo` (the main menu unless given).
// Makes `go` slide in from `from` each time its screen is shown (after `after` has, if given).
UISlideAnimation* slideIn(eng::GameObject& go, SlideFrom from, float seconds, UISlideAnimation* after = nullptr);
// The constant-speed slide of a button group, replayed on every showing.
ButtonSlideAnimation* buttonSlideIn(eng::GameObject& go, SlideFrom from, ButtonSlideAnimation* after = nullptr);

eng::GameObject* placeholderScreen(MenuContext& ctx, std::string_view name, std::string_view title,
                                   std::string_view whatWillBeThere, int backTo = 0);

}  // namespace yb::content::menu
