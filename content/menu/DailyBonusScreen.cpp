// Screen 12, the bonus calendar: today's reward and the days after it, the collect button and
// when the next day's reward will be ready.
#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "content/retention/RetentionContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/retention/DailyBonusRewardItemUI.h"
#include "game/retention/DailyBonusUIController.h"
#include "game/ui/RewardpopupUIController.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content::menu {

namespace {
constexpr int Rows = 5;              // today and the four days after it
constexpr float RowStep = 200.0f;    // canvas units between day cards
const eng::Vec2 CardSize{180.0f, 220.0f};
}  // namespace

// The controller is added before the widgets because the cards, texts and button are all wired to
// it. The day, amount and status texts start empty, to be filled once the screen is in use.
eng::GameObject* buildDailyBonusScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "DailyBonus", "DAILY BONUS");
    auto* ui = go->addComponent<DailyBonusUIController>();
    ui->rewardImages = RetentionContent::rewardPictures();
    for (int i = 0; i < Rows; ++i) {
        // Centres the row on the screen: with five cards, i - 2 puts them at -400, -200, 0, 200
        // and 400. Cards 180 wide leave a gap of 20.
        const eng::Vec2 at{RowStep * static_cast<float>(i - Rows / 2), 40.0f};
        eng::GameObject* card = &panel(w, "Day " + std::to_string(i), go, at, CardSize, i == 0 ? Accent * eng::Vec4(0.7f, 0.7f, 0.7f, 1) : Card)->gameObject();
        auto* row = card->addComponent<DailyBonusRewardItemUI>();
        row->rewardImages = ui->rewardImages;
        row->dayText = text(w, "DayText", card, {0.0f, 80.0f}, {170.0f, 40.0f}, "", 28, i == 0 ? widgets::Gold : widgets::Ink);
        // The first picture is only a starting value, but it means that rewardPictures() must not
        // return an empty list.
        row->rewardImg = picture(w, "RewardPicture", card, {0.0f, 5.0f}, {90.0f, 90.0f}, ui->rewardImages[0]);
        row->rewardVal = text(w, "RewardAmount", card, {0.0f, -75.0f}, {170.0f, 44.0f}, "", 32, widgets::Gold);
        // Cards are added in day order, so the index in this list is the number of days from
        // today.
        ui->listOfItemUI.push_back(row);
    }
    // Sits at x = -400, right above today's card, whose top edge is at 40 + 110 = 150.
    text(w, "UpNext", go, {-RowStep * (Rows / 2), 175.0f}, {180.0f, 34.0f}, "UP NEXT", 22, Muted);
    ui->statusText = text(w, "Status", go, {0.0f, -120.0f}, {800.0f, 44.0f}, "", 28, Muted);
    ui->collectBtn = callButton(w, go, "Collect", {0.0f, -200.0f}, {320.0f, 80.0f}, "COLLECT", widgets::ButtonGreen, *ui, "CollectReward");
    // The button calls into the handler by reference, so without a handler it is left out.
    if (ctx.handler)
        numberButton(w, go, "Back", {-470.0f, -260.0f}, {220.0f, 64.0f}, "BACK", widgets::ButtonGrey, *ctx.handler, "setScreen",
                     UIScreensHandler::MainMenu);
    ui->rewardClaimUI = RetentionContent::rewardPopup(w, go);
    return go;
}

}  // namespace yb::content::menu
