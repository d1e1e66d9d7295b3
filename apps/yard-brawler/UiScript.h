#pragma once
// UiScript: drives the menus from a text file, one command a line, through the same pointer
// and key events a person makes (--ui-script FILE). Commands:
//   wait S            let S seconds of the World's clock pass
//   press TEXT        click the topmost shown, interactable button whose action string, label
//                     or object name is TEXT (any case), once it keeps still (a button sliding
//                     in is waited for, up to 3 s)
//   key NAME          press and release a key (Escape, Return, Left, Z, PadA, ...)
//   scroll N NAME     turn the mouse wheel N notches (positive: up the list) over the centre
//                     of the shown object called NAME
//   expect TEXT       a shown text contains TEXT
//   expect-screen N   the menu's active screen is N
//   dump              print the shown texts and buttons
//   screenshot FILE   save a PNG of the window (skipped without a window)
// Blank lines and lines starting with # are skipped; TEXT may stand in double quotes. A step
// that cannot be done or an expectation that fails names its line and ends the run with 3.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace app {

class UiScript {
public:
    static constexpr int FailedExitCode = 3;
    enum class Status { Running, Passed, Failed };
    // Saves a PNG of what the window shows; false when it could not.
    using Screenshot = std::function<bool(const std::string& path)>;

    // Reads the script; nullopt with `error` set when the file cannot be read.
    static std::optional<UiScript> load(const std::string& path, std::string& error);
    static UiScript fromText(const std::string& text);

    // Runs the commands that are due; called before every frame of the World. `shot` is empty
    // without a window.
    Status step(eng::World& world, const Screenshot& shot = {});
    // The game quit: a pass when it came from the last line, else a failure of the next line.
    Status onQuit();
    Status status() const { return status_; }
    int exitCode() const { return status_ == Status::Failed ? FailedExitCode : 0; }
    // Every line the run printed (also written to standard output).
    const std::vector<std::string>& output() const { return output_; }

private:
    struct Line {
        int number;
        std::string command;
        std::string argument;
    };
    enum class Phase { Next, Waiting, Releasing, Settling, Pressing };

    bool run(eng::World& world, const Line& line, const Screenshot& shot);  // false: stop for this frame
    bool press(eng::World& world, const Line& line);
    bool key(eng::World& world, const Line& line);
    bool scroll(eng::World& world, const Line& line);
    void dump(eng::World& world);
    void fail(const Line& line, const std::string& why);
    void print(const std::string& text);

    std::vector<Line> lines_;
    size_t next_ = 0;
    Phase phase_ = Phase::Next;
    double waitUntil_ = 0.0;
    int settleFrames_ = 0;
    double pressUntil_ = -1.0;          // while a press waits for its button to be ready
    eng::Vec4 pressPixels_{-1.0f};      // where the button was the frame before
    Status status_ = Status::Running;
    std::vector<std::string> output_;
};

}  // namespace app
