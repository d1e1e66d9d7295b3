/*
 * Builds the objects of the retention screens in code. A builder takes a root object, hangs rects,
 * pictures, texts and buttons under it, adds the component that drives them and hands that
 * component pointers to the parts it works on. registerRetentionTemplates files the builders under
 * template names, so a screen is put together when its template is instantiated. The two list
 * entries share entryParts, and the two games-service views share one builder told apart by a
 * flag. Buttons name the method they call as a string, so renaming a component's method means
 * changing the string here too.
 */
#include "content/retention/RetentionTemplates.h"

#include "content/menu/MenuWidgets.h"
#include "content/retention/RetentionContent.h"
#include "content/retention/RetentionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PhraseText.h"
#include "game/retention/AchievementModelUI.h"
#include "game/retention/GamesServiceView.h"
#include "game/retention/RateMeItem.h"
#include "game/retention/RateUsController.h"
#include "game/retention/RateUsScreen.h"
#include "game/retention/Share.h"
#include "game/retention/TaskModelUI.h"

namespace yb::content {

namespace {

using namespace menu;

// Offsets inside an entry run from its middle, so x reaches 470 either way. The claim button, 120
// wide at 405, ends at 465, which leaves 5 units of margin on the right.
const eng::Vec2 EntrySize{940.0f, 112.0f};
constexpr int ViewSortingOrder = 60;  // above the menu and its pop-ups
// Ten is what the card holds: the last row sits at 150 - 9 * 38 = -192 and ends at -210, just
// above the CLOSE button, whose top is at -225. An eleventh row would run into it.
constexpr int ViewRows = 10;

// The parts a task entry and an achievement entry share.
struct EntryParts {
    eng::Text* heading;
    eng::Text* details;
    eng::Text* steps;
    eng::Image* progress;
    eng::Text* reward;
    eng::Image* rewardPicture;
    eng::GameObject* claimed;
};

// Lays out what both entries show and returns pointers to the parts. The texts start empty because
// the wording belongs to the component the caller adds. The root gets its RectTransform before the
// children are placed against it.
EntryParts entryParts(eng::World& w, eng::GameObject& root) {
    root.addComponent<eng::RectTransform>()->sizeDelta = EntrySize;
    root.addComponent<eng::Image>()->sprite = "Panel";
    root.getComponent<eng::Image>()->color = Card;
    EntryParts p{};
    p.heading = text(w, "Heading", &root, {-250.0f, 24.0f}, {420.0f, 40.0f}, "", 28, widgets::Gold, eng::TextAnchor::MiddleLeft);
    p.details = text(w, "Details", &root, {-250.0f, -18.0f}, {420.0f, 34.0f}, "", 22, Muted, eng::TextAnchor::MiddleLeft);
    picture(w, "ProgressBack", &root, {110.0f, 0.0f}, {200.0f, 22.0f}, "BarTrack", CardDark);
    p.progress = picture(w, "Progress", &root, {110.0f, 0.0f}, {200.0f, 22.0f}, "ProgressBarFill", widgets::ButtonGreen);
    // A filled image shows a share of its full 200 units, so progress changes the fill and not the
    // rect. The track has the same place and size and is created first, which keeps it behind the
    // bar.
    p.progress->type = eng::ImageType::Filled;
    p.progress->fillMethod = eng::FillMethod::Horizontal;
    p.steps = text(w, "Steps", &root, {110.0f, 30.0f}, {200.0f, 30.0f}, "", 22);
    p.rewardPicture = picture(w, "RewardPicture", &root, {250.0f, 0.0f}, {48.0f, 48.0f}, "CashIcon");
    p.reward = text(w, "Reward", &root, {322.0f, 0.0f}, {90.0f, 40.0f}, "", 26, widgets::Gold, eng::TextAnchor::MiddleLeft);
    // The tick is handed over as an object, to be switched on or off as a whole. It shares the
    // spot at x 405 with the callers' CLAIM button, and neither is hidden here, so the entry's
    // component has to choose which one shows.
    p.claimed = &picture(w, "Claimed", &root, {405.0f, 0.0f}, {60.0f, 60.0f}, "CheckDone", widgets::ButtonGreen)->gameObject();
    return p;
}

void taskEntry(eng::GameObject& root) {
    eng::World& w = root.world();
    EntryParts p = entryParts(w, root);
    auto* ui = root.addComponent<TaskModelUI>();
    ui->heading = p.heading;
    ui->details = p.details;
    ui->stepsCount = p.steps;
    ui->progressVal = p.progress;
    ui->reward = p.reward;
    ui->rewardImage = p.rewardPicture;
    ui->claimed = p.claimed;
    // The entry takes the first two reward pictures in their order, so the list must hold at least
    // two, and reordering it changes the picture an index stands for.
    ui->rewardSprites = {RetentionContent::rewardPictures()[0], RetentionContent::rewardPictures()[1]};
    ui->claimButton = callButton(w, &root, "Claim", {405.0f, 0.0f}, {120.0f, 56.0f}, "CLAIM", widgets::ButtonGreen, *ui, "ClaimPressed");
}

// Repeats the wiring of taskEntry for another component type. A part added to EntryParts has to be
// assigned in both functions.
void achievementEntry(eng::GameObject& root) {
    eng::World& w = root.world();
    EntryParts p = entryParts(w, root);
    auto* ui = root.addComponent<AchievementModelUI>();
    ui->heading = p.heading;
    ui->details = p.details;
    ui->stepsCount = p.steps;
    ui->progressVal = p.progress;
    ui->reward = p.reward;
    ui->rewardImage = p.rewardPicture;
    ui->claimed = p.claimed;
    ui->rewardSprites = {RetentionContent::rewardPictures()[0], RetentionContent::rewardPictures()[1]};
    ui->claimButton = callButton(w, &root, "Claim", {405.0f, 0.0f}, {120.0f, 56.0f}, "CLAIM", widgets::ButtonGreen, *ui, "ClaimPressed");
}

// The prompt slides in: the question from the top, the promoted games and the answers from below.
void rateUsPrompt(eng::GameObject& root) {
    eng::World& w = root.world();
    root.addComponent<eng::RectTransform>()->stretchToFill();
    auto* shade = root.addComponent<eng::Image>();
    shade->color = widgets::Shade;
    auto* ui = root.addComponent<RateUsScreen>();
    auto* share = root.addComponent<Share>();

    // Pivots on the edges the slides are given for: the question's top, the answers' bottom.
    eng::RectTransform* top = widgets::rect(w, "Top", &root, {0.5f, 1.0f}, {40.0f, 200.0f}, {760.0f, 170.0f});
    // With the pivot on the top edge, y 200 puts the 170 high card between 30 and 200 units above
    // the screen's top, so it starts out of sight.
    top->pivot = {0.5f, 1.0f};
    widgets::image(*top, Card, "Panel");
    picture(w, "Heart", &top->gameObject(), {-300.0f, 20.0f}, {90.0f, 90.0f}, "HeartRate", widgets::ButtonRed);
    eng::GameObject* textDesc = &box(w, "TextDesc", &top->gameObject(), {40.0f, 0.0f}, {600.0f, 160.0f})->gameObject();
    ui->desc = text(w, "Desc", textDesc, {0.0f, 0.0f}, {600.0f, 120.0f}, RateUsScreen::Question, 34, widgets::Gold);

    // This card hangs from the middle of the screen: at -600 its top edge is at -515, which is out
    // of view as long as half the canvas height is less than that.
    eng::RectTransform* games = widgets::rect(w, "HotGames", &root, {0.5f, 0.5f}, {0.0f, -600.0f}, {760.0f, 170.0f});
    widgets::image(*games, CardDark, "Panel");
    text(w, "MoreLikeThis", &games->gameObject(), {0.0f, 58.0f}, {700.0f, 36.0f}, "MORE GAMES FROM US", 24, Muted);
    auto* rateMe = games->gameObject().addComponent<RateMeItem>();
    const char* captions[] = {"STREET KINGS", "ROOFTOP RUMBLE", "MORE FIGHTS"};
    // The number passed to IconClicked counts from 1 and travels as text: i = 0 gives the button
    // "Game1" at x -240 with the argument "1". Captions and numbers go by position, so reordering
    // the captions changes which number each one sends.
    for (int i = 0; i < 3; ++i)
        actionButton(w, &games->gameObject(), {-240.0f + 240.0f * static_cast<float>(i), -15.0f}, {220.0f, 70.0f}, captions[i],
                     ButtonBlue, *rateMe, "IconClicked", std::to_string(i + 1), "Game" + std::to_string(i + 1));

    eng::RectTransform* bottom = widgets::rect(w, "Bottom", &root, {0.5f, 0.0f}, {0.0f, -200.0f}, {760.0f, 110.0f});
    // The mirror of the top card: pivoted on its bottom edge at -200, the 110 high card lies from
    // 200 to 90 units below the screen's bottom.
    bottom->pivot = {0.5f, 0.0f};
    widgets::image(*bottom, Card, "Panel");
    eng::GameObject* b = &bottom->gameObject();
    callButton(w, b, "RateUs", {-260.0f, 0.0f}, {220.0f, 70.0f}, "RATE US", widgets::ButtonGreen, *ui, "RateUsPressed");
    callButton(w, b, "MoreGames", {-20.0f, 0.0f}, {220.0f, 70.0f}, "MORE GAMES", ButtonBlue, *ui, "MoreGamesPressed");
    // SHARE goes to the Share component on the same root, while the other three answers go to the
    // prompt's own screen component.
    callButton(w, b, "Share", {180.0f, 0.0f}, {150.0f, 70.0f}, "SHARE", ButtonBlue, *share, "CallToShare");
    callButton(w, b, "No", {320.0f, 0.0f}, {110.0f, 70.0f}, "NO", widgets::ButtonGrey, *ui, "NoPressed");

    ui->top = top;
    ui->bottom = bottom;
    ui->hotGames = games;
    ui->textDesc = textDesc;
}

// The flag picks the icon and the title and is passed on to the view. The board id and the
// achievement list are filled in for both kinds.
void gamesServiceView(eng::GameObject& root, bool leaderboard) {
    eng::World& w = root.world();
    root.addComponent<eng::RectTransform>();
    root.addComponent<eng::Canvas>()->sortingOrder = ViewSortingOrder;
    auto* shade = widgets::fill(w, "Shade", &root);
    widgets::image(*shade, widgets::Shade);
    auto* view = root.addComponent<GamesServiceView>();
    view->leaderboard = leaderboard;
    const GamesServiceData data = RetentionData::gamesService(w);
    view->leaderboardId = data.leaderboardId;
    for (const ServiceAchievement& a : data.achievements) view->achievements.push_back({a.id, a.title});
    eng::GameObject* card = &panel(w, "Card", &root, {0.0f, 0.0f}, {720.0f, 600.0f}, CardDark)->gameObject();
    picture(w, leaderboard ? "LeaderboardPodium" : "TrophyAchievement", card, {-300.0f, 250.0f}, {60.0f, 60.0f},
            leaderboard ? "LeaderboardPodium" : "TrophyAchievement", widgets::Gold);
    eng::Text* title = text(w, "Title", card, {0.0f, 250.0f}, {500.0f, 56.0f}, "GAMES SERVICE ACHIEVEMENTS", 30, widgets::Gold);
    // The achievements view keeps the title it was created with. The board's title is captured by
    // value because data is local to this function, while the callback may run after it has
    // returned.
    if (leaderboard)
        PhraseText::show(*title, [board = data.leaderboardTitle](eng::World& world) {
            return PhraseText::format(world, "LEADERBOARD  {0}", {PhraseText::word(world, board)});
        });
    view->player = text(w, "Player", card, {0.0f, 200.0f}, {600.0f, 34.0f}, "", 22, Muted);
    // Rows are added from the top down, 38 units apart, so rows[0] is the highest, at 150, and
    // rows[1] is at 112.
    for (int i = 0; i < ViewRows; ++i)
        view->rows.push_back(text(w, "Row " + std::to_string(i), card, {0.0f, 150.0f - 38.0f * static_cast<float>(i)},
                                  {600.0f, 36.0f}, "", 24, widgets::Ink, eng::TextAnchor::MiddleLeft));
    callButton(w, card, "Close", {0.0f, -255.0f}, {200.0f, 60.0f}, "CLOSE", widgets::ButtonGrey, *view, "Close");
}

}  // namespace

void registerRetentionTemplates(eng::World& world) {
    auto& res = world.resources();
    res.registerTemplate(RetentionContent::TaskEntryTemplate, taskEntry);
    res.registerTemplate(RetentionContent::AchievementEntryTemplate, achievementEntry);
    res.registerTemplate(RateUsController::PromptTemplate, rateUsPrompt);
    // A template builder receives just the root, so these two wrap the shared builder to supply
    // its flag.
    res.registerTemplate(RetentionContent::LeaderboardViewTemplate, [](eng::GameObject& g) { gamesServiceView(g, true); });
    res.registerTemplate(RetentionContent::AchievementsViewTemplate, [](eng::GameObject& g) { gamesServiceView(g, false); });
}

}  // namespace yb::content
