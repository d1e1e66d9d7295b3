#include "game/data/SplashLoadingManager.h"

#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Slider.h"
#include "game/core/LongLivedManager.h"
#include "game/data/DataSettings.h"
#include "game/data/MainMenuLoader.h"
#include "game/data/MissionReader.h"

namespace yb {

namespace {

constexpr float LocalRepoSliderValue = 0.5f;

// A version that is missing, or that does not read as a number, counts as 0.
double versionOf(const ZRMap& file) {
    try {
        return file.GetDoubleValueForKey("Version", 0.0);
    } catch (const ZRMapError&) {
        return 0.0;
    }
}

std::string numberText(double v) { return ZRMap::TextOf(ZRValue(v)); }

}  // namespace

void SplashLoadingManager::awake() {
    registered_ = registerLongLived<SplashLoadingManager>(*this, nullptr, DuplicateRemoval::AtOnce);
}

void SplashLoadingManager::start() {
    if (!registered_) return;
    if (checkFromLocalRepo && loadingSlider) loadingSlider->setValue(LocalRepoSliderValue);
    setLanguage();
    startRoutine(download(url));
}

void SplashLoadingManager::setLanguage() {
    if (!world().prefs().hasKey("Language")) world().prefs().setString("Language", "English");
}

void SplashLoadingManager::loadScene() {
    setSlider(1.0f);
    MainMenuLoader::open(world(), MainMenuLoader::MenuScene);
}

// Fetches `file` (an address) when the data folder holds no file of that name and extension.
void SplashLoadingManager::IsFileExists(const std::string& file, const std::string& extension) {
    const bool present = eng::DataFolder::of(world()).exists(file + "." + extension);
    if (!present) startRoutine(download(file));
    world().log().info(getPath(file) + "." + extension + (present ? " exists" : " does not exist"));
}

std::string SplashLoadingManager::getPath(const std::string& name) {
    world().log().debug("aaaho");
    return "jar:file://" + world().app().persistentDataPath.string() + "/MissionsMeta/" + name;
}

void SplashLoadingManager::callToCheckLocally() { readResource(ShippedMissions); }

eng::Routine SplashLoadingManager::download(std::string address) {
    auto request = eng::WebRequest::get(world(), std::move(address), DataSettings::of(world()).limits);
    request_ = request;
    do {
        setSlider(request->progress());
        co_await eng::nextFrame();
    } while (!request->isDone());
    setSlider(request->progress());
    request_.reset();

    if (!request->succeeded()) {
        world().log().warning("ZR :: missions download failed: " + request->error());
        fallBackToShipped();
        openMenu();
        co_return;
    }
    const std::string received = request->text();
    request.reset();
    world().log().debug("ZR :: " + received);
    if (checkFromLocalRepo) {
        callToCheckLocally();
        finished_ = true;
        openMenu();
        co_return;
    }
    co_await eng::wait(CompareDelaySeconds);
    compareAndRead(received);
    openMenu();
}

// A newer hosted file is read and its version stored; otherwise (or when the newer file turns
// out broken) the local copy is read.
void SplashLoadingManager::compareAndRead(const std::string& received) {
    const std::string local = world().resources().loadText(LocalMissions).value_or("");
    const double remoteVersion = versionOf(ZRMap::Parse(received));
    world().log().info("ver" + numberText(remoteVersion));
    const double localVersion = versionOf(ZRMap::Parse(local));
    MissionReader& reader = MissionReader::Instance(world());
    if (remoteVersion > localVersion) {
        if (reader.ReadFromResources(received)) {
            world().prefs().setFloat(VersionKey, static_cast<float>(remoteVersion));
            finished_ = true;
            return;
        }
        world().log().warning("ZR :: the hosted missions file could not be read; the local copy is used");
    } else {
        world().log().debug("here in " + local);
        world().log().debug("here in " + getPath("MissionsDownloaded"));
    }
    if (!reader.ReadFromResources(local)) readResource(ShippedMissions);
    finished_ = true;
}

void SplashLoadingManager::fallBackToShipped() {
    const std::string localCopy = "MissionsMeta/MissionsDownloaded.txt";
    if (eng::DataFolder::of(world()).exists(localCopy)) {
        readResource(LocalMissions);
        world().log().info("path " + getPath("MissionsDownloaded") + ".txt");
    } else {
        readResource(ShippedMissions);
        world().log().info(" not exists");
    }
    finished_ = true;
}

bool SplashLoadingManager::readResource(const char* name) {
    std::optional<std::string> text = world().resources().loadText(name);
    if (!text) {
        world().log().error(std::string("ZR :: the text resource ") + name + " is missing");
        return false;
    }
    return MissionReader::Instance(world()).ReadFromResources(*text);
}

void SplashLoadingManager::openMenu() { MainMenuLoader::open(world(), MainMenuLoader::MenuAlias); }

void SplashLoadingManager::setSlider(float value) {
    if (loadingSlider) loadingSlider->setValue(value);
}

}  // namespace yb
