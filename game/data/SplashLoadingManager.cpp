#include "game/data/SplashLoadingManager.h"

#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Slider.h"
#include "game/core/LongLivedManager.h"
#include "game/core/Timeline.h"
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
    auto request = eng::WebRequest::get(world(), std::move(address), DataSettings::of(world()).requestLimits());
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

// A newer hosted file is read, kept as the local copy and its version stored; otherwise (or
// when the newer file is unusable) the local copy is read.
void SplashLoadingManager::compareAndRead(const std::string& received) {
    const LocalCopy local = localCopy();
    std::string why;
    const std::optional<ZRMap> remote = ZRMap::ParseObject(received, why, &world().log());
    if (!remote) {
        world().log().warning("ZR :: the hosted missions file is unusable, " + why + "; the local copy is read");
        readLocal(local);
        return;
    }
    const double remoteVersion = versionOf(*remote);
    world().log().info("ver" + numberText(remoteVersion));
    const double localVersion = versionOf(ZRMap::Parse(local.text));
    if (remoteVersion > localVersion && readHosted(received, remoteVersion)) return;
    if (remoteVersion <= localVersion) {
        world().log().debug("here in " + local.text);
        world().log().debug("here in " + getPath("MissionsDownloaded"));
    }
    readLocal(local);
}

// The newer download becomes the game's missions and, once read, the local copy of later starts.
bool SplashLoadingManager::readHosted(const std::string& received, double version) {
    std::string why;
    if (!MissionReader::Instance(world()).ReadIfUsable(received, why)) {
        world().log().warning("ZR :: the hosted missions file is unusable, " + why + "; the local copy is read");
        return false;
    }
    finished_ = true;
    report("downloaded copy, version " + numberText(version));
    // Without the file the stored version would claim a copy the next start does not have.
    if (!eng::DataFolder::of(world()).write(StoredMissions, received, &why)) {
        world().log().error("ZR :: the downloaded missions file could not be kept: " + why);
        return true;
    }
    world().prefs().setFloat(VersionKey, static_cast<float>(version));
    return true;
}

// The last download kept in the data folder, else the copy shipped as the comparison base.
SplashLoadingManager::LocalCopy SplashLoadingManager::localCopy() {
    if (std::optional<std::string> stored = eng::DataFolder::of(world()).read(StoredMissions)) return {std::move(*stored), true};
    return {world().resources().loadText(LocalMissions).value_or(""), false};
}

// Reads the local copy; a damaged one gives way to the shipped missions file.
void SplashLoadingManager::readLocal(const LocalCopy& local) {
    finished_ = true;
    std::string why;
    if (MissionReader::Instance(world()).ReadIfUsable(local.text, why)) {
        report(local.stored ? "stored copy" : "shipped copy");
        return;
    }
    if (local.stored) world().log().warning("ZR :: the stored missions file is unusable, " + why + "; the shipped one is read");
    readResource(ShippedMissions);
}

void SplashLoadingManager::fallBackToShipped() {
    if (eng::DataFolder::of(world()).exists(StoredMissions)) {
        readLocal(localCopy());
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
    if (!MissionReader::Instance(world()).ReadFromResources(*text)) return false;
    report("shipped copy");
    return true;
}

// One timeline line says which missions file the run plays with.
void SplashLoadingManager::report(const std::string& source) {
    const size_t missions = MissionReader::Instance(world()).missionsList.size();
    Timeline::of(world()).add("missions file read: " + source + ", " + std::to_string(missions) + " missions");
}

void SplashLoadingManager::openMenu() { MainMenuLoader::open(world(), MainMenuLoader::MenuAlias); }

void SplashLoadingManager::setSlider(float value) {
    if (loadingSlider) loadingSlider->setValue(value);
}

}  // namespace yb
