/*
 * Builds the first scene entirely in code. The data settings are loaded first, because the
 * downloader's file lists and the missions address are read from them. One canvas then takes the
 * backdrop, the loading screen, the list downloader and the splash, while the managers go on root
 * objects of their own. The pieces are joined by plain pointers set here: the splash is given the
 * loading screen's object as its receiver, and the downloader is given the widgets it drives.
 */
#include "content/StartupScene.h"

#include "content/DataContent.h"
#include "content/ads/AdsContent.h"
#include "content/economy/Catalogues.h"
#include "content/retention/RetentionManagers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/data/DataSettings.h"
#include "game/data/LoadingGameUI.h"
#include "game/data/SplashLoadingManager.h"
#include "game/data/SplashVideo.h"
#include "game/data/StartUp.h"
#include "game/data/URLManager.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/economy/StoreManager.h"
#include "game/level/ScoreManager.h"

namespace yb::content {

namespace {

// In seconds, handed to the video clip together with its name.
constexpr float SplashClipSeconds = 3.0f;
const eng::Vec4 Night{0.05f, 0.06f, 0.09f, 1.0f};
const eng::Vec4 Brick{0.78f, 0.27f, 0.16f, 1.0f};
const eng::Vec4 Chalk{0.93f, 0.93f, 0.90f, 1.0f};
const eng::Vec4 Shade{0.0f, 0.0f, 0.0f, 0.55f};

// A UI element under `parent`, placed by anchors (fractions of the parent) and a size.
eng::GameObject* element(eng::World& world, const char* name, eng::GameObject* parent, eng::Vec2 anchor,
                         eng::Vec2 size) {
    // Both anchors are the same point, so the element does not stretch with its parent and
    // sizeDelta is its actual size. An anchor of {0.5, 0.3} puts it halfway across and 30% of the
    // way up.
    eng::GameObject* go = world.createObject(name, parent);
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->setAnchors(anchor, anchor);
    rt->sizeDelta = size;
    return go;
}

eng::GameObject* fullScreen(eng::World& world, const char* name, eng::GameObject* parent) {
    eng::GameObject* go = world.createObject(name, parent);
    go->addComponent<eng::RectTransform>()->stretchToFill();
    return go;
}

eng::Image* image(eng::GameObject* go, const char* sprite, eng::Vec4 color) {
    auto* img = go->addComponent<eng::Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

eng::Text* label(eng::GameObject* go, const char* text, int size, eng::Vec4 color) {
    auto* t = go->addComponent<eng::Text>(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = eng::TextAnchor::MiddleCenter;
    return t;
}

// Builds two elements of equal place and size, the track first and the fill after it. For
// "LoadingBar" the track is named "LoadingBarBack". Only the fill is returned, since its amount is
// what shows progress, and it starts empty.
eng::Image* filledBar(eng::World& world, const char* name, eng::GameObject* parent, eng::Vec2 anchor, eng::Vec2 size) {
    // The joined name is a temporary that lives until the whole statement ends, so the pointer
    // from c_str() stays valid during the call.
    image(element(world, (std::string(name) + "Back").c_str(), parent, anchor, size), "BarTrack", Shade);
    eng::Image* fill = image(element(world, name, parent, anchor, size), "LoadingBarFill", Brick);
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    return fill;
}

// The returned root is the parent for the other screen pieces; the backdrop is its first child.
eng::GameObject* placeCanvas(eng::World& world) {
    eng::GameObject* root = world.createObject("StartupCanvas");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    image(fullScreen(world, "Backdrop", root), "Plain", Night);
    return root;
}

// The timed loading bar, with the list downloader's progress line and button below it.
LoadingGameUI* placeLoadingScreen(eng::World& world, eng::GameObject* canvas) {
    eng::GameObject* screen = fullScreen(world, "LoadingScreen", canvas);
    label(element(world, "Title", screen, {0.5f, 0.62f}, {900.0f, 120.0f}), "YARD BRAWLER", 72, Chalk);
    auto* ui = screen->addComponent<LoadingGameUI>();
    ui->loadingBar = filledBar(world, "LoadingBar", screen, {0.5f, 0.3f}, {720.0f, 28.0f});
    return ui;
}

// Everything the downloader shows is a child of its own object. Switching that one object off, as
// happens with an empty file list, therefore hides the text, both bars and the button together.
void placeListDownloader(eng::World& world, eng::GameObject* canvas) {
    // Needs loadDataSettings to have run, otherwise the file and address lists copied below would
    // not hold the loaded values.
    const DataSettings& settings = DataSettings::of(world);
    eng::GameObject* go = element(world, "StartUp", canvas, {0.5f, 0.16f}, {900.0f, 120.0f});
    auto* startUp = go->addComponent<StartUp>();
    startUp->files = settings.startupFiles;
    startUp->url = settings.startupUrls;
    startUp->progress = label(element(world, "Progress", go, {0.5f, 0.75f}, {900.0f, 36.0f}), "", 22, Chalk);
    startUp->bar = filledBar(world, "UpdateBar", go, {0.5f, 0.45f}, {480.0f, 10.0f});
    startUp->waitingbar = image(element(world, "WaitingBar", go, {0.9f, 0.45f}, {24.0f, 24.0f}), "LoadingRing", Chalk);
    eng::GameObject* button = element(world, "ActionButton", go, {0.5f, 0.05f}, {200.0f, 44.0f});
    image(button, "ButtonPanel", Brick);
    auto* b = button->addComponent<eng::Button>();
    // The method is named by a string, so renaming BtnAction without changing this line would
    // still compile.
    b->onClick.addCall(*startUp, "BtnAction");
    label(fullScreen(world, "Label", button), "Next", 22, Chalk);
    startUp->ActionButton = b;
    // Nothing to fetch: the button has no use, so it stays hidden.
    if (settings.startupFiles.empty()) go->setActive(false);
}

// The receiver must already exist, which is why the loading screen is built before the splash. The
// logo hangs under the video element, not under the background, so it follows whatever is done to
// the video element.
void placeSplashVideo(eng::World& world, eng::GameObject* canvas, LoadingGameUI& receiver) {
    eng::GameObject* go = fullScreen(world, "SplashVideo", canvas);
    go->addComponent<eng::CanvasGroup>();
    auto* splash = go->addComponent<SplashVideo>();
    splash->bgImage = image(fullScreen(world, "Background", go), "Black", eng::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    eng::GameObject* video = fullScreen(world, "Video", go);
    splash->image = image(video, "", Night);
    label(element(world, "Logo", video, {0.5f, 0.5f}, {1000.0f, 160.0f}), "YARD BRAWLER", 96, Brick);
    splash->videoToPlay = eng::VideoClip{"SplashClip", SplashClipSeconds};
    // The receiver is kept as a game object rather than as the component itself.
    splash->_CBReceiver = &receiver.gameObject();
}

// Another user of the loaded data settings: the address comes from them, and the local copy is
// turned off as a source.
void placeMissionsDownload(eng::World& world) {
    auto* manager = world.createObject("SplashLoadingManager")->addComponent<SplashLoadingManager>();
    manager->url = DataSettings::of(world).missionsUrl();
    manager->checkFromLocalRepo = false;
}

// Start-up leaves these behind for the rest of the run.
void placeLongLivedData(eng::World& world) {
    world.createObject("URLManager")->addComponent<URLManager>();
    world.createObject("EventManager")->addComponent<EventManager>();
    auto* table = world.createObject("ZrGameDataLoader")->addComponent<ZrGameDataLoaderInspector>();
    // The table component has to exist before it can be filled, so this comes after addComponent.
    fillLevelTable(world, *table);
}

// The wallet and the level scoring, kept for the whole run.
void placeLongLivedPlay(eng::World& world) {
    world.createObject("StoreManager")->addComponent<StoreManager>();
    world.createObject("ScoreManager")->addComponent<ScoreManager>();
    placeEconomyCatalogues(world);
}

}  // namespace

// The order matters in two places: the settings come before the downloader and the missions
// download, which read them, and the loading screen comes before the splash, which keeps a pointer
// to it.
void buildStartupScene(eng::World& world) {
    loadDataSettings(world);
    eng::GameObject* canvas = placeCanvas(world);
    LoadingGameUI* loading = placeLoadingScreen(world, canvas);
    placeListDownloader(world, canvas);
    placeSplashVideo(world, canvas, *loading);
    placeMissionsDownload(world);
    placeLongLivedData(world);
    placeLongLivedPlay(world);
    placeRetentionManagers(world);
    placeAdsAndSound(world);
}

}  // namespace yb::content
