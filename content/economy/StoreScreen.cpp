/*
 * Builds the store's widgets and hands StoreUIController the parts that change: the builders make
 * cards, labels and buttons, save references in the controller's fields and wire clicks to its
 * methods by name. buildStoreScreen is the shared path. It adds the controller first, since the
 * builders write into it, then makes the header, the tabs and the sub-screens, whose objects sit
 * in tables indexed by the controller's screen ids. Amounts start as "0" because no live stock is
 * read here. buildStoreScene runs this path at once on its own canvas, while registerFightStore
 * leaves it in a template that runs when it is instantiated.
 */
#include "content/economy/StoreScreen.h"

#include <string>

#include "content/economy/Catalogues.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/StoreManager.h"
#include "game/ui/FightConsumables.h"
#include "game/ui/MainMenuLocalization.h"
#include "game/ui/StoreUIController.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
const eng::Vec2 Top{0.5f, 1.0f};
const eng::Vec2 Bottom{0.5f, 0.0f};
const eng::Vec4 Backdrop{0.05f, 0.07f, 0.12f, 0.97f};
const eng::Vec4 Card{0.14f, 0.18f, 0.3f, 1.0f};
const eng::Vec4 Highlight{1.0f, 0.78f, 0.2f, 1.0f};
const eng::Vec4 MediRed{0.8f, 0.2f, 0.22f, 1.0f};
const eng::Vec4 MissileOrange{0.9f, 0.5f, 0.12f, 1.0f};
const eng::Vec4 AirBlue{0.25f, 0.5f, 0.9f, 1.0f};
const eng::Vec4 Steel{0.6f, 0.66f, 0.74f, 1.0f};
// Screens that have a tab. CoinsShortScreen is built as well but has none, so it is not counted
// here.
constexpr int TabCount = 6;
// The chosen offer's large card, kept clear of the tabs above and the buy button below.
const eng::Vec2 PreviewPos{400, 28};
// Centred at x 400, y 28, the card spans 230 to 570 across and -130 to 186 upwards. The buy
// button's top edge is at -138, which leaves 8 units between them.
const eng::Vec2 PreviewSize{340, 316};
constexpr int StoreCanvasOrder = 30;  // above the fight's own screens
constexpr float BottomButtonY = 76.0f;  // above the menu's banner strip at the window's foot
// Paired by index with the ids in buildTabs, so both lists must be reordered together.
const char* const TabNames[TabCount] = {"COUNTER", "MEDI PACKS", "ARMOUR", "MISSILES", "AIR STRIKES", "?"};

eng::GameObject* obj(eng::RectTransform* r) { return &r->gameObject(); }

// Only a count of exactly 1 takes the singular: 1 gives "1 PACK", while 0 and 5 give "0 PACKS" and
// "5 PACKS".
std::string countCaption(int32_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Each sub-screen fills the area between the tabs and the bottom buttons.
eng::GameObject* subScreen(eng::World& world, eng::GameObject* root, const char* name) {
    auto* r = rect(world, name, root, Centre, {0, -20}, {1180, 440});
    // All sub-screens fill the same rectangle, so each starts hidden; otherwise their contents
    // would lie on top of one another.
    obj(r)->setActive(false);
    return obj(r);
}

void buildHeader(eng::World& world, eng::GameObject* root, StoreUIController& store) {
    label(*rect(world, "Title", root, Top, {0, -46}, {600, 64}), "STORE", 52, Gold)->fontStyle = eng::FontStyle::Bold;
    image(*rect(world, "CoinIcon", root, {1, 1}, {-330, -46}, {36, 36}), Ink, "Coin")->raycastTarget = false;
    // Positions are centres measured from the top right corner. This text spans -310 to -200 and
    // the cash icon begins at -193, so a total has 110 units of room.
    store.totalCoins = label(*rect(world, "Coins", root, {1, 1}, {-255, -46}, {110, 40}), "0", 28, Ink, eng::TextAnchor::MiddleLeft);
    image(*rect(world, "CashIcon", root, {1, 1}, {-175, -46}, {36, 36}), Ink, "Cash")->raycastTarget = false;
    store.totalCash = label(*rect(world, "Cash", root, {1, 1}, {-100, -46}, {110, 40}), "0", 28, Ink, eng::TextAnchor::MiddleLeft);
}

void buildTabs(eng::World& world, eng::GameObject* root, StoreUIController& store) {
    const int ids[TabCount] = {StoreUIController::CounterScreen, StoreUIController::MediScreen, StoreUIController::ArmourScreen,
                               StoreUIController::MissileScreen, StoreUIController::AirStrikeScreen, StoreUIController::InfoScreen};
    // Slots are indexed by screen id, not by tab position, so they must exist before the loop
    // writes to them. A slot whose screen has no tab keeps an empty reference, and an id of 8 or
    // more would write past the end.
    store.selectedPanel.assign(8, {});
    for (int i = 0; i < TabCount; ++i) {
        // Tab centres run from -500 to 500 in steps of 200. Tabs 186 wide leave gaps of 14; the
        // last one, "?", is narrower.
        const float x = -500.0f + 200.0f * static_cast<float>(i);
        auto* b = button(world, std::string("Tab") + TabNames[i], root, Top, {x, -118}, {i == 5 ? 70.0f : 186.0f, 50}, TabNames[i], ButtonGrey);
        // The handler is named by a string here and on the other buttons, so renaming a controller
        // method means changing these strings too.
        b->onClick.addCall(store, "MainScreenitemClicked", eng::CallArg(ids[i]));
        auto* mark = rect(world, "Selected", &b->gameObject(), Bottom, {0, -4}, {i == 5 ? 70.0f : 186.0f, 6});
        image(*mark, Highlight)->raycastTarget = false;
        store.selectedPanel[static_cast<size_t>(ids[i])] = obj(mark);
    }
}

// Builds one card of the counter and returns only its count text, the part that changes later. The
// name serves as both the object's name and the visible caption.
eng::Text* stockBox(eng::World& world, eng::GameObject* screen, const char* name, const char* sprite, const eng::Vec4& tint,
                    float x, const char* key) {
    auto* box = rect(world, name, screen, Centre, {x, 40}, {250, 260});
    image(*box, Card, "Panel");
    image(*rect(world, "Picture", obj(box), Centre, {0, 50}, {110, 110}), tint, sprite)->raycastTarget = false;
    label(*rect(world, "Name", obj(box), Centre, {0, -30}, {240, 34}), name, 24);
    label(*rect(world, "Key", obj(box), Centre, {0, -100}, {240, 28}), key, 18, Steel);
    return label(*rect(world, "Count", obj(box), Centre, {0, -65}, {240, 36}), "0", 30, Gold);
}

void buildCounter(eng::World& world, eng::GameObject* screen, StoreUIController& store) {
    // Centres are 280 apart and boxes 250 wide, which leaves gaps of 30. The outer edges at -545
    // and 545 stay inside the 1180 wide sub-screen.
    store.mediPackTotalCount = stockBox(world, screen, "MEDI PACKS", "HealthPack", MediRed, -420, "fight key 1");
    store.missilePackTotalCount = stockBox(world, screen, "MISSILES", "PowerMissile", MissileOrange, -140, "fight key 2");
    store.airStrikePackTotalCount = stockBox(world, screen, "AIR STRIKES", "StrikeDown", AirBlue, 140, "fight key 3");
    // Armour passes a short description of its effect where the other boxes pass their key.
    store.armourWornText = stockBox(world, screen, "ARMOUR", "ArmourShield", Steel, 420, "takes half of each hit");
}

// An offer card: a button that chooses it, its highlight, and a large picture shown when chosen.
void offerCard(eng::World& world, eng::GameObject* screen, eng::GameObject* preview, StoreUIController& store, const char* call,
               int i, float x, const std::string& caption, const char* sprite, const eng::Vec4& tint,
               std::vector<eng::Ref<eng::GameObject>>& big, std::vector<eng::Ref<eng::GameObject>>& selected) {
    auto* card = rect(world, "Offer" + std::to_string(i), screen, Centre, {x, 60}, {170, 190});
    image(*card, Card, "Panel");
    // The whole card is the button, and i is what the handler receives. Raycasts are off for the
    // picture so that it does not catch the pointer in front of the card.
    card->gameObject().addComponent<eng::Button>()->onClick.addCall(store, call, eng::CallArg(i));
    image(*rect(world, "Picture", obj(card), Centre, {0, 25}, {90, 90}), tint, sprite)->raycastTarget = false;
    label(*rect(world, "Caption", obj(card), Centre, {0, -60}, {160, 30}), caption, 22);
    auto* mark = rect(world, "Selected", obj(card), Bottom, {0, -8}, {170, 8});
    image(*mark, Highlight)->raycastTarget = false;
    // Both lists grow by one entry per call, so an entry's position equals i only while the cards
    // are built in order from 0 into lists that began empty.
    selected.push_back(obj(mark));
    // The large pictures of one sub-screen all take the same place on the preview and are left
    // active here, so whoever holds the list has to show one and hide the rest.
    auto* picture = rect(world, "Big" + std::to_string(i), preview, Centre, {0, 40}, {160, 160});
    image(*picture, tint, sprite)->raycastTarget = false;
    label(*rect(world, "Caption", obj(picture), Bottom, {0, -24}, {260, 34}), caption, 26, Gold);
    big.push_back(obj(picture));
}

// The arrows enclose the row of cards: the left one spans -590 to -530, the right one 140 to 200.
// Cards are 170 wide and start at centre -380 in steps of 185, so three end at 75 and fit, while a
// fourth would span 90 to 260 and reach under the right arrow.
void arrows(eng::World& world, eng::GameObject* screen, StoreUIController& store, const char* left, const char* right, float y) {
    actionButton(world, "Left", screen, Centre, {-560, y}, {60, 80}, "<", ButtonGrey, store, left);
    actionButton(world, "Right", screen, Centre, {170, y}, {60, 80}, ">", ButtonGrey, store, right);
}

void buildMedi(eng::World& world, eng::GameObject* screen, StoreUIController& store, const StoreManager& prices) {
    // Made before the cards, because offerCard hangs each large picture on it.
    auto* preview = rect(world, "Preview", screen, Centre, PreviewPos, PreviewSize);
    image(*preview, Card, "Panel");
    // One card per entry of the offer table; an empty table leaves the preview without pictures.
    for (int i = 0; i < static_cast<int>(prices.mediPackItemCount.size()); ++i)
        offerCard(world, screen, obj(preview), store, "MediPackClicked", i, -380.0f + 185.0f * static_cast<float>(i),
                  countCaption(prices.mediPackItemCount[static_cast<size_t>(i)], "PACK", "PACKS"), "HealthPack", MediRed,
                  store.mediItemsBig, store.mediSelectedItem);
    arrows(world, screen, store, "MediPackLeftClicked", "MediPackRightClicked", 60);
    label(*rect(world, "Heals", screen, Centre, {-195, -80}, {600, 30}), "Each pack restores half of your health in a fight.", 20, Steel);
    image(*rect(world, "CashIcon", screen, Centre, {-330, -150}, {36, 36}), Ink, "Cash")->raycastTarget = false;
    // Price and quantity are single texts for the whole sub-screen, so they describe the chosen
    // offer, not each card.
    store.mediPackSingleCost = label(*rect(world, "Price", screen, Centre, {-250, -150}, {120, 40}), "0", 30, Gold);
    store.mediPackSingleValue = label(*rect(world, "Quantity", screen, Centre, {-130, -150}, {120, 40}), "x0", 30);
    // No index is passed, so the purchase depends on the choice the controller got from a card or
    // an arrow.
    actionButton(world, "Buy", screen, Centre, {400, -170}, {220, 64}, "BUY", ButtonGreen, store, "MediPackBuyClicked");
    label(*rect(world, "OwnedName", screen, Centre, {100, -150}, {120, 40}), "owned", 22, Steel);
    store.mediPackOwned = label(*rect(world, "Owned", screen, Centre, {190, -150}, {80, 40}), "0", 30, Gold);
}

void buildArmour(eng::World& world, eng::GameObject* screen, StoreUIController& store, const StoreManager& prices) {
    auto* preview = rect(world, "Preview", screen, Centre, PreviewPos, PreviewSize);
    image(*preview, Card, "Panel");
    const int shown = StoreUIController::ArmourArrowPacks;
    // Stops at the shorter of the two limits: packs beyond ArmourArrowPacks get no card, and a
    // shorter table is not read past its end.
    for (int i = 0; i < shown && i < static_cast<int>(prices.armourPackItemCount.size()); ++i) {
        const float x = -380.0f + 185.0f * static_cast<float>(i);
        offerCard(world, screen, obj(preview), store, "ArmourPackClicked", i, x,
                  "ARMOUR " + std::to_string(prices.armourPackItemCount[static_cast<size_t>(i)]), "ArmourShield", Steel,
                  store.armourItemsBig, store.armourSelectedItem);
        // The card's own equip button: chooses the pack and wears it (owned packs only).
        auto* b = button(world, "Equip", screen, Centre, {x, -80}, {150, 44}, "WEAR", ButtonGreen);
        // Both handlers get the card's own index: pressing WEAR on card 1 sends 1 to
        // ArmourPackClicked and then 1 to ArmourPackBuyClicked. Choosing is added first so that
        // the selection matches the pack being worn.
        b->onClick.addCall(store, "ArmourPackClicked", eng::CallArg(i));
        b->onClick.addCall(store, "ArmourPackBuyClicked", eng::CallArg(i));
        // Starts hidden, since ownership is not known while building.
        b->gameObject().setActive(false);
        // The button has just been deactivated, so the search for its caption passes true to
        // include inactive objects. The pair is stored at the card's index.
        store.armourEquipBtns.push_back({b->gameObject().getComponent<eng::Image>(),
                                         b->gameObject().getComponentInChildren<eng::Text>(true)});
    }
    arrows(world, screen, store, "ArmourPackLeftClicked", "ArmourRightClicked", 60);
    image(*rect(world, "CashIcon", screen, Centre, {-330, -150}, {36, 36}), Ink, "Cash")->raycastTarget = false;
    store.armourPackSingleCost = label(*rect(world, "Price", screen, Centre, {-250, -150}, {120, 40}), "0", 30, Gold);
    label(*rect(world, "ValueName", screen, Centre, {-110, -150}, {120, 40}), "armour", 22, Steel);
    store.armourSingleValue = label(*rect(world, "Value", screen, Centre, {-20, -150}, {90, 40}), "0", 30);
    // Acts on the chosen pack and so passes no index, unlike the WEAR buttons on the cards.
    auto* equip = button(world, "EquipChosen", screen, Centre, {400, -170}, {220, 64}, "BUY", ButtonGreen);
    equip->onClick.addCall(store, "BuyChosenArmour");
    // Image and caption are kept together so that the button's colour and wording can change with
    // the chosen pack.
    store.armourEquipBtnNew = {equip->gameObject().getComponent<eng::Image>(), equip->gameObject().getComponentInChildren<eng::Text>(true)};
}

// Shared layout for goods paid in coins. Each card carries its own buy button with its index, so
// there is no choosing step, preview or arrows. `call` names the handler for all the cards, and
// `stock` is the controller's field that receives the owned count's text.
void buildCoinOffers(eng::World& world, eng::GameObject* screen, StoreUIController& store, const char* call,
                     const std::vector<int32_t>& prices, const std::vector<int32_t>& counts, const char* one, const char* what,
                     const char* sprite, const eng::Vec4& tint, const char* effect, eng::Ref<eng::Text>& stock) {
    // An offer needs both a price and a count, so the loop ends with the shorter table.
    for (int i = 0; i < static_cast<int>(prices.size()) && i < static_cast<int>(counts.size()); ++i) {
        // Centres fall at -380, -80 and 220. The third card ends at 350, just before the owned
        // column that starts at 380, so the row has room for three.
        auto* card = rect(world, std::string("Offer") + std::to_string(i), screen, Centre, {-380.0f + 300.0f * i, 50}, {260, 250});
        image(*card, Card, "Panel");
        image(*rect(world, "Picture", obj(card), Centre, {0, 50}, {100, 100}), tint, sprite)->raycastTarget = false;
        label(*rect(world, "Caption", obj(card), Centre, {0, -20}, {250, 34}), countCaption(counts[static_cast<size_t>(i)], one, what), 26);
        // The price is the button's caption and uses the same singular rule: 1 gives "1 coin". It
        // is fixed when the screen is built.
        auto* b = button(world, "Buy", obj(card), Centre, {0, -85}, {200, 56}, countCaption(prices[static_cast<size_t>(i)], "coin", "coins"), ButtonGreen);
        b->onClick.addCall(store, call, eng::CallArg(i));
    }
    label(*rect(world, "Effect", screen, Centre, {-80, -130}, {900, 30}), effect, 20, Steel);
    label(*rect(world, "OwnedName", screen, Centre, {480, 50}, {200, 34}), "OWNED", 24, Steel);
    stock = label(*rect(world, "Owned", screen, Centre, {480, 0}, {200, 60}), "0", 48, Gold);
}

void buildInfo(eng::World& world, eng::GameObject* screen) {
    // Fixed text: a change to the keys, effects or currencies elsewhere has to be repeated here by
    // hand.
    const char* lines[] = {
        "MEDI PACK (key 1, pad LB): restores half of your health.",
        "MISSILE (key 2, pad left stick): strikes the nearest enemy of the wave hard.",
        "AIR STRIKE (key 3, pad right stick): hits every enemy of the wave at once.",
        "ARMOUR: the worn pack takes half of each hit until its armour value is used up.",
        "Medi packs and armour cost cash; missiles and air strikes cost coins.",
    };
    // The rows sit at 140, 80, 20, -40 and -100. The bound is written out, so another line in the
    // array also needs a higher bound.
    for (int i = 0; i < 5; ++i)
        label(*rect(world, "Line", screen, Centre, {0, 140.0f - 60.0f * i}, {1100, 40}), lines[i], 24);
}

void buildCoinsShort(eng::World& world, eng::GameObject* screen, StoreUIController& store) {
    label(*rect(world, "Title", screen, Centre, {0, 80}, {900, 60}), "Not enough coins", 40, Gold);
    label(*rect(world, "Hint", screen, Centre, {0, 10}, {1000, 40}), "Daily spins, the bonus calendar and tasks pay coins.", 24);
    // Uses the same handler as the main back button, so a change to BackClicked affects both.
    actionButton(world, "Ok", screen, Centre, {0, -90}, {200, 60}, "OK", ButtonGrey, store, "BackClicked");
}
}  // namespace

StoreUIController& buildStoreScreen(eng::World& world, eng::GameObject& parent, const StorePlacement& placement) {
    auto* r = fill(world, "StoreScreen", &parent);
    eng::GameObject* root = obj(r);
    image(*r, Backdrop);
    root->addComponent<eng::CanvasGroup>();
    auto* store = root->addComponent<StoreUIController>();
    // The group must already be on the object, or this lookup would not find it.
    store->cg = root->getComponent<eng::CanvasGroup>();
    store->isGamePlay = placement.inFight;
    // Read only for table sizes and captions and dropped on return; the widgets keep finished
    // strings, so later changes to a live wallet do not alter the cards.
    const StoreManager prices;  // the offer tables as the wallet is made with them

    buildHeader(world, root, *store);
    buildTabs(world, root, *store);
    // The slots must exist before `place` is called, as it stores each new sub-screen under its id
    // and returns the same object for the builder to fill.
    store->storeScreens.assign(8, {});
    auto place = [&](int id, const char* name) { return (store->storeScreens[static_cast<size_t>(id)] = subScreen(world, root, name)).get(); };
    buildCounter(world, place(StoreUIController::CounterScreen, "Counter"), *store);
    buildMedi(world, place(StoreUIController::MediScreen, "MediPacks"), *store, prices);
    buildArmour(world, place(StoreUIController::ArmourScreen, "Armour"), *store, prices);
    // The 20 here and the 12 below are only words in a label and must be kept in step with the
    // fight's damage by hand.
    buildCoinOffers(world, place(StoreUIController::MissileScreen, "Missiles"), *store, "MissilePackClicked",
                    prices.missilePackCoinPrice, prices.missilePackItemCount, "MISSILE", "MISSILES", "PowerMissile", MissileOrange,
                    "A missile strikes the nearest enemy of the wave for 20.", store->missilePackOwned);
    buildCoinOffers(world, place(StoreUIController::AirStrikeScreen, "AirStrikes"), *store, "AirStrikePackClicked",
                    prices.airStrikePackCoinPrice, prices.airStrikePackItemCount, "AIR STRIKE", "AIR STRIKES", "StrikeDown", AirBlue,
                    "An air strike hits every enemy of the wave for 12.", store->airStrikePackOwned);
    buildInfo(world, place(StoreUIController::InfoScreen, "HowItWorks"));
    buildCoinsShort(world, place(StoreUIController::CoinsShortScreen, "CoinsShort"), *store);

    // Back and Continue hang on the root instead of a sub-screen, so they stay in place when the
    // tabs switch.
    store->backBtn = &actionButton(world, "Back", root, {0, 0}, {120, BottomButtonY}, {180, 64}, "BACK", ButtonGrey, *store, "BackClicked")->gameObject();
    // The caption is chosen once, so a tree built for the menu keeps FIGHT and one built over a
    // fight keeps RESUME.
    auto* cont = actionButton(world, "Continue", root, {1, 0}, {-130, BottomButtonY}, {220, 64}, placement.inFight ? "RESUME" : "FIGHT",
                              ButtonGreen, *store, "ContinuePressed");
    store->continueBtn = &cont->gameObject();
    return *store;
}

}  // namespace yb::content

namespace yb::content {

namespace {
eng::GameObject* storeCanvas(eng::World& world, const char* name, int order) {
    eng::GameObject* canvas = world.createObject(name);
    canvas->addComponent<eng::RectTransform>()->stretchToFill();
    canvas->addComponent<eng::Canvas>()->sortingOrder = order;
    return canvas;
}
}  // namespace

void buildStoreScene(eng::World& world) {
    placeEconomyCatalogues(world);
    eng::GameObject* canvas = storeCanvas(world, "StoreCanvas", 0);
    canvas->addComponent<MainMenuLocalization>();
    // The empty placement means inFight is false, so the continue button reads FIGHT.
    buildStoreScreen(world, *canvas, {});
}

void registerFightStore(eng::World& world) {
    // Makes repeated calls harmless: the first registration stays and later ones do nothing.
    if (world.resources().hasTemplate(FightConsumables::StoreTemplate)) return;
    // The lambda captures nothing and takes the world from the canvas it is given, so it holds no
    // reference to this call's arguments.
    world.resources().registerTemplate(FightConsumables::StoreTemplate, [](eng::GameObject& canvas) {
        canvas.addComponent<eng::RectTransform>()->stretchToFill();
        canvas.addComponent<eng::Canvas>()->sortingOrder = StoreCanvasOrder;
        StoreUIController& store = buildStoreScreen(canvas.world(), canvas, {true, StoreCanvasOrder});
        // The root is the whole canvas, one level above the object with the controller, so
        // switching it covers everything in the store.
        store.storeRoot = &canvas;
        canvas.setActive(false);  // openOverFight shows it
    });
}

}  // namespace yb::content
