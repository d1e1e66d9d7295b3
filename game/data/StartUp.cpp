/*
 * Works through a list of files one at a time, comparing each stored copy's version with the
 * hosted one, and decides what the action button does next. chkFile picks the file at the counter
 * and starts a routine for it; the version check, the update and the skip call chkFile again to
 * move on. The routines share fileName, fileURL and counter, so they rely on one file being
 * handled at a time. Once the list is used up, the button's action becomes "next", which loads the
 * next scene.
 */
#include "game/data/StartUp.h"

#include <charconv>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/DataFolder.h"
#include "engine/services/WebRequest.h"
#include "engine/services/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataSettings.h"
#include "game/data/MissionReader.h"
#include "game/data/ZRMap.h"

namespace yb {

namespace {

constexpr int NextSceneBuildIndex = 1;

std::string percent(float progress) { return ZRMap::TextOf(ZRValue(progress * 100.0f)); }

// The version of a hosted version file: the integer text of the first child of the document's
// last child. Nothing when the file is not XML or the text is not an integer.
std::optional<int32_t> versionIn(const std::string& text, std::string& why) {
    eng::XmlDocument doc;
    if (!doc.parse(text)) {
        why = "not an XML document (" + doc.error() + ")";
        return std::nullopt;
    }
    // Taking the last child passes over nodes ahead of it, such as an XML declaration or a
    // comment.
    std::string digits = doc.lastChild().firstChild().innerText();
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!digits.empty() && space(digits.back())) digits.pop_back();
    size_t first = 0;
    while (first < digits.size() && space(digits[first])) ++first;
    // from_chars accepts neither leading spaces nor a plus sign, so both are stepped over first: "
    // +12" reads as 12.
    if (first < digits.size() && digits[first] == '+') ++first;
    int32_t v = 0;
    const char* begin = digits.data() + first;
    const char* end = digits.data() + digits.size();
    auto [stop, ec] = std::from_chars(begin, end, v);
    // The number must use up the whole text: "12a" and "1.5" stop early and are refused, as are
    // empty text and values beyond 32 bits.
    if (begin == end || ec != std::errc() || stop != end) {
        why = "the version '" + digits + "' is not an integer";
        return std::nullopt;
    }
    return v;
}

}  // namespace

void StartUp::registerCalls() { bind("BtnAction", &StartUp::BtnAction); }

void StartUp::start() {
    chkFile();
    world().time().setTimeScale(1.0f);
}

void StartUp::update() {
    if (eng::Input::of(world()).getKeyUp(eng::KeyCode::Escape)) world().app().quit();
}

// The counter has already moved past the file being handled, so it serves as a 1-based number: the
// first of three files shows "1/3".
std::string StartUp::step() const { return std::to_string(counter) + "/" + std::to_string(files.size()); }

void StartUp::chkFile() {
    if (counter < static_cast<int32_t>(files.size())) {
        fileName = files[static_cast<size_t>(counter)];
        // The two lists are matched by position; a file without a partner in url gets an empty
        // address.
        fileURL = counter < static_cast<int32_t>(url.size()) ? url[static_cast<size_t>(counter)] : std::string();
        checkFileExists(fileName);
        // Raised only after the routine has been started, so a routine must wait a frame before it
        // calls chkFile or shows step().
        ++counter;
        action = "refresh";
        world().log().info("started ");
        return;
    }
    action = "next";
}

void StartUp::checkFileExists(const std::string& file) {
    // An empty path means the name was refused; the skip keeps one bad name from stopping the rest
    // of the list.
    if (getPath(file).empty()) {
        startRoutine(skipFile());
        return;
    }
    const bool present = eng::DataFolder::of(world()).exists(file + ".xml");
    if (present) startRoutine(validateVersion(fileURL));
    else startRoutine(download(fileURL));
    world().log().info(file + (present ? " exists" : " does not exist"));
}

// Also leaves its result in filePath, which is cleared when the name does not resolve inside the
// data folder.
std::string StartUp::getPath(const std::string& name) {
    auto path = eng::DataFolder::of(world()).resolve(name);
    if (!path) {
        world().log().warning("StartUp :: the file name '" + name + "' would leave the data folder; it is skipped");
        filePath.clear();
        return filePath;
    }
    filePath = path->string();
    return filePath;
}

eng::Routine StartUp::validateVersion(std::string address) {
    auto request = eng::WebRequest::get(world(), std::move(address), DataSettings::of(world()).requestLimits());
    // The first line waits a frame: the list counts this file only once it has been started.
    for (co_await eng::nextFrame(); !request->isDone(); co_await eng::nextFrame())
        if (progress) progress->text = step() + " Checking Update... " + percent(request->progress()) + "%";

    if (!request->succeeded()) {
        showOffline();
        world().log().info("vdfv " + request->error());
        co_return;
    }
    std::string why;
    std::optional<int32_t> hosted = versionIn(request->text(), why);
    world().log().info("vdfv " + request->text());
    if (!hosted) {
        // A damaged hosted file cannot be judged: keep the local copy and go on with the list.
        world().log().warning("StartUp :: the version file of " + fileName + " is unusable: " + why);
        chkFile();
        co_return;
    }
    // A file with no stored version counts as 0, and only a strictly greater hosted version leads
    // to an update: with 3 stored, 3 moves on and 4 is fetched.
    const int32_t stored = world().prefs().getInt(fileName + "_version", 0);
    if (stored < *hosted) {
        // The update fetches the same address again, since the hosted file carries both the
        // version and the content to store. The list moves on from that routine, not from here.
        startRoutine(downloadingUpdate(fileURL));
        world().log().info("now " + std::to_string(*hosted) + "\tbefore " + std::to_string(stored));
        co_return;
    }
    if (progress) progress->text = step() + " Downloaded 100%";
    setBar(static_cast<float>(counter) / BarSteps);
    chkFile();
}

eng::Routine StartUp::downloadingUpdate(std::string address) {
    auto request = eng::WebRequest::get(world(), std::move(address), DataSettings::of(world()).requestLimits());
    for (co_await eng::nextFrame(); !request->isDone(); co_await eng::nextFrame()) {
        world().log().debug(percent(request->progress()));
        if (progress) progress->text = step() + " Installing Update " + percent(request->progress()) + "%";
    }

    if (!request->succeeded()) {
        showOffline();
        setBar(static_cast<float>(counter) / BarSteps);
        co_return;
    }
    if (progress) progress->text = step() + " Successfully Updated ... 100%";
    std::string why;
    std::optional<int32_t> hosted = versionIn(request->text(), why);
    // Checked again because this is a separate fetch, and the version saved must be the one in the
    // text being written.
    if (!hosted) {
        world().log().warning("StartUp :: the update of " + fileName + " is unusable and was not installed: " + why);
        chkFile();
        co_return;
    }
    // The version is saved only after the file is written; otherwise a failed write would make
    // later starts take the old copy for the new one. Either way the list goes on.
    if (eng::DataFolder::of(world()).write(fileName + ".xml", request->text()))
        world().prefs().setInt(fileName + "_version", *hosted);
    else
        world().log().error("StartUp :: could not write " + fileName + ".xml to the data folder");
    chkFile();
}

// Handles a file with no local XML copy: the text goes straight to the mission reader, with the
// shipped missions as the fallback when the fetch fails or the text cannot be read.
eng::Routine StartUp::download(std::string address) {
    auto request = eng::WebRequest::get(world(), std::move(address), DataSettings::of(world()).requestLimits());
    do {
        co_await eng::nextFrame();
    } while (!request->isDone());

    MissionReader& reader = MissionReader::Instance(world());
    auto readFallback = [&] {
        if (auto text = world().resources().loadText(FallbackMissions)) reader.ReadFromResources(*text);
    };
    if (!request->succeeded()) {
        readFallback();
        co_return;
    }
    world().log().info("vdfv " + request->text());
    eng::DataFolder folder = eng::DataFolder::of(world());
    if (folder.exists(fileName + ".txt")) world().log().info("Exist");
    // A text that breaks part-way adds no missions, so the fallback does not mix with half a file.
    // Only a text that was read reaches the write below.
    if (!reader.ReadFromResources(request->text())) {
        readFallback();
        co_return;
    }
    folder.write(fileName + ".txt", request->text());
}

void StartUp::BtnAction() {
    if (action == "next") {
        world().scenes().loadScene(NextSceneBuildIndex);
    } else if (action == "refresh") {
        // A refresh starts over from the first file, not from the one that failed.
        counter = 0;
        chkFile();
    }
}

// Callers return without calling chkFile, so the list halts here until the button is pressed.
void StartUp::showOffline() {
    if (progress) progress->text = step() + " Check your internet connection!";
    action = "refresh";
    setLabel("Refresh");
}

void StartUp::setLabel(const std::string& label) {
    if (!ActionButton) return;
    if (auto* text = ActionButton->getComponentInChildren<eng::Text>(true)) text->text = label;
}

void StartUp::setBar(float fill) {
    if (bar) bar->setFillAmount(fill);
}

eng::Routine StartUp::skipFile() {
    // Without this wait chkFile would run again before the counter had moved, pick the same
    // refused name and repeat without end.
    co_await eng::nextFrame();
    chkFile();
}

}  // namespace yb
