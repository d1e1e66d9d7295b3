#pragma once
// PopUpBaseUI: a message bar (small, medium or large) that shows a PopUpBase record, reports
// its button presses to the record's callback and hides itself after the record's stay time.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/PopUpBase.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace yb {

class PopUpBaseUI : public eng::Component {
public:
    static constexpr float HideDelaySeconds = 1.0f;  // from disableSelf to hidden

    std::shared_ptr<PopUpBase> refPopUpBase;  // the shown record, or none
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::GameObject> cancelBtn;
    eng::Ref<eng::GameObject> okBtn;

    void setBase(std::shared_ptr<PopUpBase> refBase);
    // The bar's buttons call this with their names ("Ok", "Cancel", ...).
    void ButtonAction(const std::string& btn);
    void disableSelf();
    void Disable();

    void onEnable() override;
    void onDisable() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
