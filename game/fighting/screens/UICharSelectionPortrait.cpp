/*
 * Keeps a single portrait selected by resetting all of them before marking the clicked one, then
 * passes its fighter to CharSelection and its picture name to GlobalPlayerData. Hover only
 * recolours the border, and skips a selected portrait so that its highlight survives the pointer
 * passing over.
 */
#include "game/fighting/screens/UICharSelectionPortrait.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/fighting/screens/CharSelection.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/player/GlobalPlayerData.h"

namespace yb {

void UICharSelectionPortrait::setBorder(const eng::Vec4& color) {
    if (eng::Image* border = Border.get()) border->color = color;
}

void UICharSelectionPortrait::Select() {
    if (!Selected) setBorder(BorderColorOver);
}

void UICharSelectionPortrait::Deselect() {
    if (!Selected) setBorder(BorderColorDefault);
}

void UICharSelectionPortrait::ResetAllButtons(eng::World& world) {
    for (UICharSelectionPortrait* p : world.findObjectsOfType<UICharSelectionPortrait>()) {
        p->setBorder(p->BorderColorDefault);
        p->Selected = false;
    }
}

void UICharSelectionPortrait::OnClick() {
    // Must come before Selected is set, because the reset clears this portrait too.
    ResetAllButtons(world());
    Selected = true;
    setBorder(BorderColorHighlight);
    GlobalAudioPlayer::PlaySFX(world(), PlaySFXOnClick);
    if (auto* selection = world().findObjectOfType<CharSelection>()) selection->SelectPlayer(PlayerTemplate);
    GlobalPlayerData::of(world()).PlayerHUDPortrait = HUDPortrait;
}

}  // namespace yb
