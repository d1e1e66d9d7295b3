#pragma once
// UICharSelectionPortrait: one fighter on the simple selection screen: hover lights its border,
// a click selects that fighter for the fight and its portrait for the HUD.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/services/Resources.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Image;
class World;
}  // namespace eng

namespace yb {

class UICharSelectionPortrait : public eng::Component,
                                public eng::PointerEnterHandler,
                                public eng::PointerExitHandler,
                                public eng::PointerClickHandler {
public:
    eng::Template PlayerTemplate;
    eng::Ref<eng::Image> Border;
    eng::Vec4 BorderColorDefault{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Vec4 BorderColorOver{1.0f, 0.85f, 0.3f, 1.0f};
    eng::Vec4 BorderColorHighlight{1.0f, 0.55f, 0.0f, 1.0f};
    std::string PlaySFXOnClick;
    bool Selected = false;
    std::string HUDPortrait;  // picture name for the fight HUD

    void Select();
    void Deselect();
    void OnClick();
    // Every portrait of the scene back to its default border, none selected.
    static void ResetAllButtons(eng::World& world);

    void onPointerEnter(const eng::PointerEventData&) override { Select(); }
    void onPointerExit(const eng::PointerEventData&) override { Deselect(); }
    void onPointerClick(const eng::PointerEventData&) override { OnClick(); }

private:
    void setBorder(const eng::Vec4& color);
};

}  // namespace yb
