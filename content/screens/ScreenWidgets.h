#pragma once
// Small builders for the widget trees of the fight screens: rectangles placed by anchors on the
// 1280x720 canvas, panels, labels, filled bars and buttons bound to a handler's action.
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class World;
class GameObject;
class RectTransform;
class Image;
class Button;
class Component;
}  // namespace eng

namespace yb::content::widgets {

// Colours of the fight screens.
inline const eng::Vec4 Ink{1.0f, 1.0f, 1.0f, 1.0f};
inline const eng::Vec4 Gold{1.0f, 0.78f, 0.2f, 1.0f};
inline const eng::Vec4 Shade{0.0f, 0.0f, 0.0f, 0.65f};
inline const eng::Vec4 PanelBlue{0.08f, 0.12f, 0.22f, 0.92f};
inline const eng::Vec4 ButtonRed{0.78f, 0.16f, 0.14f, 1.0f};
inline const eng::Vec4 ButtonGreen{0.16f, 0.62f, 0.24f, 1.0f};
inline const eng::Vec4 ButtonGrey{0.3f, 0.33f, 0.4f, 1.0f};

// A rectangle anchored at `anchor` (fractions of the parent), its centre `pos` away from it.
eng::RectTransform* rect(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 pos, eng::Vec2 size);
// A rectangle that fills its parent.
eng::RectTransform* fill(eng::World& world, std::string_view name, eng::GameObject* parent);
eng::Image* image(eng::RectTransform& r, const eng::Vec4& color, std::string sprite = "");
// A horizontal bar that fills from the left.
eng::Image* filledBar(eng::RectTransform& r, const eng::Vec4& color, float amount);
eng::Text* label(eng::RectTransform& r, std::string text, int fontSize, const eng::Vec4& color = Ink,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
// A coloured button with a centred caption; the caller binds its onClick.
eng::Button* button(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                    eng::Vec2 pos, eng::Vec2 size, std::string caption, const eng::Vec4& color);
// The same, bound to `handler`'s operation `call` with `arg` (an action string or nothing).
eng::Button* actionButton(eng::World& world, std::string_view name, eng::GameObject* parent, eng::Vec2 anchor,
                          eng::Vec2 pos, eng::Vec2 size, std::string caption, const eng::Vec4& color,
                          eng::Component& handler, std::string_view call, std::string_view arg = {});

}  // namespace yb::content::widgets
