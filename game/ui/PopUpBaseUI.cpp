/*
 * Shows one shared record at a time. setBase must come before the object is activated, since
 * onEnable reads the stay time from the record. Hiding takes two timed calls, disableSelf and then
 * Disable, and onDisable drops the record and clears the texts, so each opening needs a new
 * setBase.
 */
#include "game/ui/PopUpBaseUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace yb {

namespace {
void showLine(eng::Text* line, const std::string& text) {
    if (!line) return;
    line->gameObject().setActive(!text.empty());
    line->text = text;
}
}  // namespace

void PopUpBaseUI::registerCalls() {
    bindString("ButtonAction", &PopUpBaseUI::ButtonAction);
    bind("disableSelf", &PopUpBaseUI::disableSelf);
    bind("Disable", &PopUpBaseUI::Disable);
}

void PopUpBaseUI::setBase(std::shared_ptr<PopUpBase> refBase) {
    refPopUpBase = std::move(refBase);
    const PopUpBase empty;
    const PopUpBase& record = refPopUpBase ? *refPopUpBase : empty;
    showLine(title.get(), record.title);
    showLine(description.get(), record.description);
    // A bar without a cancel button is left alone.
    if (eng::GameObject* cancel = cancelBtn.get()) cancel->setActive(refPopUpBase && record.isCancelBtn);
}

void PopUpBaseUI::onEnable() {
    // With a stay time of 3, disableSelf runs after 3 s and Disable 1 s later; at 0 or below no
    // timer starts.
    if (!refPopUpBase || refPopUpBase->screenStayTime <= 0.0f) return;
    // A call left over from an earlier opening would otherwise cut this one short.
    cancelInvoke("disableSelf");
    invoke("disableSelf", refPopUpBase->screenStayTime);
}

void PopUpBaseUI::ButtonAction(const std::string& btn) {
    if (refPopUpBase && refPopUpBase->callback) refPopUpBase->callback(btn);
    if (btn == "Ok" || btn == "Cancel") disableSelf();
}

void PopUpBaseUI::disableSelf() { invoke("Disable", HideDelaySeconds); }

void PopUpBaseUI::Disable() { gameObject().setActive(false); }

void PopUpBaseUI::onDisable() {
    refPopUpBase.reset();
    if (eng::Text* t = title.get()) t->text.clear();
    if (eng::Text* t = description.get()) t->text.clear();
}

}  // namespace yb
