/*
 * Plays a menu script against the running World, with one step() before each frame. fromText cuts
 * the text into commands; step runs them in order until one needs frames to pass, and notes in
 * phase_ what the next call has to do first. Checks and dumps go through within one frame, while
 * wait, press, key and scroll end the step so that the World can move on or take in the scripted
 * input. The first failure prints its reason and fixes the status, after which step and onQuit
 * change nothing.
 */
#include "UiScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "UiScriptWidgets.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/PlainFile.h"
#include "engine/ui/Text.h"
#include "game/ui/UIScreensHandler.h"

namespace app {

namespace {

constexpr int KeySettleFrames = 2;    // the key goes down at one sampling and up at the next
constexpr int PressSettleFrames = 1;  // the frame after the release has run the click
constexpr int ScrollSettleFrames = 1;  // the wheel turns at the next sampling
constexpr double PressPatience = 3.0;  // s of the World's clock a press waits for its button

// tolower is undefined for negative values, so each byte goes through unsigned char first. In the
// C locale just A to Z change, and the bytes of UTF-8 letters stay as they are.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The carriage return counts as blank, so scripts with Windows line ends work.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string unquote(std::string s) {
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one. Blanks inside the quotes survive, since trimming came before.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// x and y are a corner of the rectangle, z and w its width and height.
std::string rectText(const eng::Vec4& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z), static_cast<double>(p.w));
    return buf;
}

// `wanted` must already be in lower case; only the button's own texts are lowered here.
bool names(const ShownButton& b, const std::string& wanted) {
    if (lower(b.name) == wanted || lower(b.label) == wanted) return true;
    return std::any_of(b.actions.begin(), b.actions.end(), [&](const std::string& a) { return lower(a) == wanted; });
}

}  // namespace

UiScript UiScript::fromText(const std::string& text) {
    UiScript script;
    std::istringstream in(text);
    std::string raw;
    // Counts skipped lines too, so the number in a failure message is the line's number in the
    // script file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find_first_of(" \t");
        // Example: the line `Press "New Game"` becomes the command press with the argument New
        // Game. Without a blank the whole line is the command and the argument is empty.
        Line l{number, lower(line.substr(0, space)), space == std::string::npos ? "" : unquote(trim(line.substr(space)))};
        script.lines_.push_back(std::move(l));
    }
    return script;
}

std::optional<UiScript> UiScript::load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = eng::readPlainFile(path);
    if (!text) {
        error = "cannot read the UI script " + path;
        return std::nullopt;
    }
    return fromText(*text);
}

void UiScript::print(const std::string& text) {
    output_.push_back(text);
    std::printf("%s\n", text.c_str());
    // Flushed line by line, so the log is complete up to the last command even if the program ends
    // abruptly.
    std::fflush(stdout);
}

void UiScript::fail(const Line& line, const std::string& why) {
    print("ui-script: line " + std::to_string(line.number) + " (" + line.command + " " + line.argument + ") failed: " + why);
    std::fprintf(stderr, "ui-script: line %d failed: %s\n", line.number, why.c_str());
    status_ = Status::Failed;
}

UiScript::Status UiScript::step(eng::World& world, const Screenshot& shot) {
    if (status_ != Status::Running) return status_;
    const double now = world.time().unscaledTime();
    switch (phase_) {
        case Phase::Waiting:
            // The small tolerance absorbs rounding: sixty steps of 1/60 s may add up to just under
            // 1 s, which would otherwise cost one more frame.
            if (now + 1e-6 < waitUntil_) return status_;
            break;
        case Phase::Releasing:
            // The button went down in an earlier call, so the World has had one frame with it
            // held; the click then needs the frames counted below.
            eng::Input::of(world).scripted().mouseUp();
            phase_ = Phase::Settling;
            settleFrames_ = PressSettleFrames;
            return status_;
        case Phase::Settling:
            // With a count of 2, two calls return here and the third goes on to the next line.
            if (settleFrames_-- > 0) return status_;
            break;
        // next_ already points past the press, so one step back runs it again.
        case Phase::Pressing: --next_; break;  // the same press again
        case Phase::Next: break;
    }
    // Cleared before the loop; a command that needs more frames sets its own phase again.
    phase_ = Phase::Next;
    while (next_ < lines_.size()) {
        // next_ moves on before the line runs. While the last line is still settling, none is
        // left, and that is how onQuit tells a quit it caused from an early one.
        const Line& line = lines_[next_++];
        if (!run(world, line, shot)) return status_;
        if (status_ != Status::Running) return status_;
    }
    status_ = Status::Passed;
    print("ui-script: all lines passed");
    return status_;
}

UiScript::Status UiScript::onQuit() {
    if (status_ != Status::Running) return status_;
    if (next_ < lines_.size()) {
        fail(lines_[next_], "the game quit before this line");
        return status_;
    }
    status_ = Status::Passed;
    print("ui-script: the game quit after the last line");
    return status_;
}

bool UiScript::run(eng::World& world, const Line& line, const Screenshot& shot) {
    const std::string& a = line.argument;
    if (line.command == "wait") {
        float seconds = 0.0f;
        auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), seconds);
        if (ec != std::errc() || p != a.data() + a.size() || seconds < 0.0f) {
            fail(line, "\"" + a + "\" is not a number of seconds");
            return false;
        }
        // Even "wait 0" ends this step, so at least one frame passes.
        waitUntil_ = world.time().unscaledTime() + seconds;
        phase_ = Phase::Waiting;
        return false;
    }
    if (line.command == "press") return press(world, line);
    if (line.command == "key") return key(world, line);
    if (line.command == "scroll") return scroll(world, line);
    if (line.command == "expect") {
        // Looks for a part of the text with exact case, unlike press, and looks only once: a text
        // that appears later needs a wait before this line.
        for (const ShownText& t : shownTexts(world))
            if (t.text->text.find(a) != std::string::npos) return true;
        fail(line, "no text on screen contains \"" + a + "\"");
        return false;
    }
    if (line.command == "expect-screen") {
        const auto* screens = world.findObjectOfType<yb::UIScreensHandler>();
        if (!screens) {
            fail(line, "no menu screens in the scene " + world.scenes().activeScene().name);
            return false;
        }
        // Compared as text, so "03" does not match screen 3.
        if (std::to_string(screens->screenId) != a) {
            fail(line, "the active screen is " + std::to_string(screens->screenId));
            return false;
        }
        return true;
    }
    if (line.command == "dump") {
        dump(world);
        return true;
    }
    if (line.command == "screenshot") {
        // Passes without a window, so the same script also runs headless.
        if (!shot) {
            print("ui-script: line " + std::to_string(line.number) + ": no window, screenshot skipped");
            return true;
        }
        if (!shot(a)) {
            fail(line, "cannot save the screenshot " + a);
            return false;
        }
        return true;
    }
    fail(line, "unknown command \"" + line.command + "\"");
    return false;
}

// A person waits for a button that slides in or is still covered: the press is tried again
// every frame until the button is shown, uncovered and still, or the patience runs out.
bool UiScript::press(eng::World& world, const Line& line) {
    const double now = world.time().unscaledTime();
    // A negative deadline marks the first try. The retries keep the deadline set here, so the
    // patience is counted once per press.
    if (pressUntil_ < 0.0) {
        pressUntil_ = now + PressPatience;
        // No shown button should have this rectangle, so the first try does not pass as still. A
        // button seen at x 100, 60, 40 and 40 is pressed on the fourth try.
        pressPixels_ = eng::Vec4(-1.0f);
    }
    std::string why;
    const ShownButton* found = nullptr;
    const std::string wanted = lower(line.argument);
    std::vector<ShownButton> buttons = shownButtons(world);
    bool anyDisabled = false;
    // Searched from the back, where the topmost button stands. A disabled match is passed over, so
    // an enabled one of the same name further down can still be taken; the flag only chooses the
    // message.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!names(*it, wanted)) continue;
        if (!it->interactable) {
            anyDisabled = true;
            continue;
        }
        found = &*it;
        break;
    }
    std::string cover;
    if (!found) why = anyDisabled ? "the button \"" + line.argument + "\" is not interactable"
                                  : "no shown button is called \"" + line.argument + "\"";
    else if (!reachableAtCentre(world, *found, cover)) why = "the button \"" + line.argument + "\" is covered by " + cover;
    else if (found->pixels != pressPixels_) why = "the button \"" + line.argument + "\" does not keep still";
    // Kept even while the button is covered, so a button that stood still underneath can be
    // pressed as soon as the cover goes.
    if (found) pressPixels_ = found->pixels;
    if (!why.empty()) {
        if (now + 1e-6 < pressUntil_) {
            phase_ = Phase::Pressing;
            return false;
        }
        // Reset here and on success, or the next press would inherit a used-up deadline.
        pressUntil_ = -1.0;
        fail(line, why);
        return false;
    }
    pressUntil_ = -1.0;
    auto& input = eng::Input::of(world).scripted();
    // Aims at the centre, the point that the cover test looked at.
    input.pointerTo({found->pixels.x + found->pixels.z * 0.5f, found->pixels.y + found->pixels.w * 0.5f});
    input.mouseDown();
    // Only the press down happens now; the next step() lets go.
    phase_ = Phase::Releasing;
    return false;
}

bool UiScript::key(eng::World& world, const Line& line) {
    // 0 stands for a name that is not known.
    const int code = keyCodeFromName(line.argument);
    if (code == 0) {
        fail(line, "unknown key \"" + line.argument + "\"");
        return false;
    }
    eng::Input::of(world).scripted().tap(static_cast<eng::KeyCode>(code));
    phase_ = Phase::Settling;
    settleFrames_ = KeySettleFrames;
    return false;
}

bool UiScript::scroll(eng::World& world, const Line& line) {
    const std::string& a = line.argument;
    const size_t space = a.find_first_of(" \t");
    const std::string count = a.substr(0, space);
    // Example: `-3 "Level List"` gives the count -3 and the name Level List. fromText left these
    // quotes alone because the argument does not begin with one. Without a name the line fails
    // below.
    const std::string name = space == std::string::npos ? "" : unquote(trim(a.substr(space)));
    float notches = 0.0f;
    auto [p, ec] = std::from_chars(count.data(), count.data() + count.size(), notches);
    if (ec != std::errc() || p != count.data() + count.size() || name.empty()) {
        fail(line, "write scroll NOTCHES NAME");
        return false;
    }
    eng::Vec4 pixels{0.0f};
    if (!shownObjectPixels(world, name, pixels)) {
        fail(line, "nothing shown is called \"" + name + "\"");
        return false;
    }
    auto& input = eng::Input::of(world).scripted();
    // The pointer is moved first, because the wheel is meant for whatever lies under it.
    input.pointerTo({pixels.x + pixels.z * 0.5f, pixels.y + pixels.w * 0.5f});
    input.scroll({0.0f, notches});
    phase_ = Phase::Settling;
    settleFrames_ = ScrollSettleFrames;
    return false;
}

void UiScript::dump(eng::World& world) {
    print("ui-script: dump of scene " + world.scenes().activeScene().name);
    for (const ShownText& t : shownTexts(world)) print("  text \"" + t.text->text + "\" " + rectText(t.pixels));
    for (const ShownButton& b : shownButtons(world)) {
        std::string actions;
        // Joins the actions with commas; press matches each action singly, not the joined text.
        for (const std::string& a : b.actions) actions += (actions.empty() ? "" : ",") + a;
        print("  button " + b.name + " label \"" + b.label + "\" action \"" + actions + "\" " +
              (b.interactable ? "interactable " : "not interactable ") + rectText(b.pixels));
    }
}

}  // namespace app
